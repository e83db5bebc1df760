// The store holds remembered credentials: names from outside must not lead it out of its
// root, and a failed write must not destroy the value that was there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "StoreTestSupport.h"
#include "encoding/Gbk.h"

namespace lz {
namespace {

namespace fs = std::filesystem;
using test::Tree;

const std::string kEscapingNames[] = {
    ".", "..", "../逃出", "../../..", "a/b", "a\\b", std::string("a\0b", 3), "x..y"};

class TableStoreSafety : public test::OpenStoreTest {};

// Tries each name in every position that becomes a path component: database, table and field. A
// bad database or table name gets the message for names, while a bad field looks like an ordinary
// failure: "写入失败" on writing, "不存在" on reading.
TEST_F(TableStoreSafety, NamesThatLeaveTheirDirectoryAreRefusedAndNothingIsWritten) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "id", "f", "v", error));
    // Taken after one real value exists, so the final comparison notices removed entries as well
    // as added ones.
    const auto before = Tree(dir_);

    for (const auto& name : kEscapingNames) {
        SCOPED_TRACE(testing::PrintToString(name));
        TableStore other;
        EXPECT_FALSE(other.CreateDatabase(root_, name, error));
        EXPECT_EQ(error, "0001|数据库名必须1字节以上");
        EXPECT_FALSE(other.OpenDatabase(root_, name));
        // The table directory serves as the root here, so ".." would name the database itself and
        // a wrong delete would show in the tree.
        EXPECT_FALSE(other.DeleteDatabase(root_ + "/设置/" + kTable, name));

        EXPECT_FALSE(store_.CreateTable(name, error));
        EXPECT_EQ(error, "表名不能使用特殊符号");
        EXPECT_FALSE(store_.DeleteTable(name, error));
        EXPECT_EQ(error, "表名不能使用特殊符号");
        EXPECT_FALSE(store_.WriteText(name, "id", "f", "v", error));
        EXPECT_EQ(error, "表名不能使用特殊符号");
        EXPECT_FALSE(store_.WriteInt(name, "id", "f", 1, error));
        EXPECT_EQ(error, "表名不能使用特殊符号");

        EXPECT_FALSE(store_.WriteText(kTable, "id", name, "v", error));
        EXPECT_EQ(error, "写入失败");
        EXPECT_FALSE(store_.WriteBytes(kTable, "id", name, {1}, error));
        EXPECT_EQ(error, "写入失败");
        std::string value;
        EXPECT_FALSE(store_.ReadText(kTable, "id", name, value, error));
        EXPECT_EQ(error, "不存在");
        EXPECT_FALSE(store_.DeleteValue(kTable, "id", name, error));
    }
    EXPECT_EQ(Tree(dir_), before);
}

// Ids need no such refusal because they are turned into numbers: the bytes 46 46 47 46 46 become
// 4646/4746/46, with no dot or slash left from the id.
TEST_F(TableStoreSafety, DotsInsideTheIdAreHarmless) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "../..", "f", "v", error)) << error;
    EXPECT_TRUE(fs::exists(TablePath() / "4646" / "4746" / "46" / "f.数据"));
}

// The old value is 18 GBK bytes and the new one 2, so writing over the start of the file without
// shortening it would leave a tail. The tree check rules out leftover helper files.
TEST_F(TableStoreSafety, ReplacingAValueLeavesExactlyTheNewBytes) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "id", "f", "一个很长很长的旧值", error));
    ASSERT_TRUE(store_.WriteText(kTable, "id", "f", "新", error));
    EXPECT_EQ(test::FileBytes(TablePath() / "105100" / "f.数据"), Utf8ToGbk("新"));
    EXPECT_EQ(Tree(TablePath()), (std::set<std::string>{"105100", "105100/f.数据"}));
}

// A disk that fills up in the middle of a write: the file size limit makes every write
// beyond it fail the way a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Ignored before the limit is lowered, because the signal's default action would end the
        // test process; ignored, it lets the write return an error. The destructor goes the other
        // way round and lifts the limit before it restores the handler.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard
        // limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

TEST_F(TableStoreSafety, AWriteCutShortKeepsTheWholeEarlierValue) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "id", "f", "earlier", error));
    {
        // The limit holds for the whole process, so the block ends it before the value is read
        // back. At 16 bytes the 7 bytes of "earlier" fit, while the 64 of each new value do not.
        FileSizeLimit limit(16);
        EXPECT_FALSE(store_.WriteText(kTable, "id", "f", std::string(64, 'x'), error));
        EXPECT_EQ(error, "写入失败");
        EXPECT_FALSE(store_.WriteBytes(kTable, "id", "f", TableStore::Bytes(64, 1), error));
        EXPECT_EQ(error, "写入失败");
    }
    std::string value;
    ASSERT_TRUE(store_.ReadText(kTable, "id", "f", value, error)) << error;
    EXPECT_EQ(value, "earlier");
    EXPECT_EQ(Tree(TablePath()), (std::set<std::string>{"105100", "105100/f.数据"}));
}

}  // namespace
}  // namespace lz
