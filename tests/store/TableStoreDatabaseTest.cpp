/*
 * Exercises how a TableStore picks a database directory and creates or deletes tables inside it.
 * The selection is state held by the store: CreateDatabase and OpenDatabase set it, later table
 * calls act on it, and Release drops it. The returned bool and the error text are checked
 * separately, because a call may return false and still have changed the selection. The first
 * tests build their own stores over a temporary root, while the fixtures based on OpenStoreTest
 * start from a store that is already open.
 */
#include <gtest/gtest.h>

#include "StoreTestSupport.h"

namespace lz {
namespace {

namespace fs = std::filesystem;

class TableStoreDatabase : public test::TempDirTest {
protected:
    std::string Root() const { return dir_.string(); }
};

// The follow-up CreateTable is the probe for the selection: "库没有打开" shows that the refused name
// left the store closed.
TEST_F(TableStoreDatabase, EmptyNameIsRefusedAndSelectsNothing) {
    TableStore store;
    std::string error;
    EXPECT_FALSE(store.CreateDatabase(Root(), "", error));
    EXPECT_EQ(error, "0001|数据库名必须1字节以上");
    EXPECT_FALSE(store.CreateTable("t", error));
    EXPECT_EQ(error, "库没有打开");
}

TEST_F(TableStoreDatabase, NewDatabaseIsADirectoryBelowTheRoot) {
    TableStore store;
    std::string error;
    EXPECT_TRUE(store.CreateDatabase(Root(), "设置", error));
    EXPECT_TRUE(fs::is_directory(fs::path(Root()) / "设置"));
}

// The missing root is not created on the way. The store is selected all the same, which shows in
// the message: CreateTable gets as far as "创建表失败" instead of stopping at "库没有打开".
TEST_F(TableStoreDatabase, WithoutItsRootADatabaseIsSelectedButNotCreated) {
    TableStore store;
    std::string error;
    EXPECT_FALSE(store.CreateDatabase(Root() + "/没有", "设置", error));
    EXPECT_FALSE(fs::exists(fs::path(Root()) / "没有"));
    EXPECT_FALSE(store.CreateTable("t", error));
    EXPECT_EQ(error, "创建表失败");
}

// False from CreateDatabase means only that nothing new was created; callers can go on and use the
// store.
TEST_F(TableStoreDatabase, ExistingDatabaseIsReportedButSelected) {
    std::string error;
    TableStore first;
    ASSERT_TRUE(first.CreateDatabase(Root(), "设置", error));

    TableStore again;
    EXPECT_FALSE(again.CreateDatabase(Root(), "设置", error));
    EXPECT_TRUE(again.CreateTable("商户信息", error)) << error;
    EXPECT_TRUE(fs::is_directory(fs::path(Root()) / "设置" / "商户信息"));
}

TEST_F(TableStoreDatabase, OpenSelectsOnlyAnExistingDatabase) {
    std::string error;
    TableStore store;
    store.CreateDatabase(Root(), "甲", error);
    // Made behind the store's back, so 甲 stays selected until OpenDatabase switches to 乙.
    fs::create_directories(fs::path(Root()) / "乙");

    // A failed open must keep the earlier selection, so the next table has to land in 甲.
    EXPECT_FALSE(store.OpenDatabase(Root(), "丙"));
    ASSERT_TRUE(store.CreateTable("留在甲", error)) << error;
    EXPECT_TRUE(fs::is_directory(fs::path(Root()) / "甲" / "留在甲"));

    EXPECT_TRUE(store.OpenDatabase(Root(), "乙"));
    ASSERT_TRUE(store.CreateTable("到了乙", error)) << error;
    EXPECT_TRUE(fs::is_directory(fs::path(Root()) / "乙" / "到了乙"));
}

TEST_F(TableStoreDatabase, DeleteRemovesEverythingAndKeepsTheSelection) {
    std::string error;
    TableStore store;
    store.CreateDatabase(Root(), "设置", error);
    store.CreateTable("t", error);
    ASSERT_TRUE(store.WriteText("t", "id", "f", "v", error)) << error;

    // The refusals come first: the successful delete after them also proves that neither one
    // removed 设置.
    EXPECT_FALSE(store.DeleteDatabase(Root(), ""));
    EXPECT_FALSE(store.DeleteDatabase(Root(), "没有"));
    EXPECT_TRUE(store.DeleteDatabase(Root(), "设置"));
    EXPECT_FALSE(fs::exists(fs::path(Root()) / "设置"));

    // Still selected: the table directory is gone, so only creating it fails.
    EXPECT_FALSE(store.CreateTable("t", error));
    EXPECT_EQ(error, "创建表失败");
}

struct TableNameCase {
    const char* name;
    std::string table;
    std::string error;
};

class CreateTableChecks : public test::OpenStoreTest, public ::testing::WithParamInterface<TableNameCase> {};

// Create and delete must refuse a bad name with the same text. The store is open here, otherwise
// "库没有打开" would hide the name check.
TEST_P(CreateTableChecks, RefusesWithItsMessage) {
    std::string error;
    EXPECT_FALSE(store_.CreateTable(GetParam().table, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_FALSE(store_.DeleteTable(GetParam().table, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Names, CreateTableChecks,
                         ::testing::Values(TableNameCase{"Empty", "", "表名长度不能低于1字节"},
                                           TableNameCase{"Bar", "a|b", "表名不能使用特殊符号"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableStoreDatabase, TableOperationsNeedAnOpenStore) {
    TableStore store;
    std::string error;
    // The empty name would earn its own message on an open store, so this shows that the open
    // check runs before the name check.
    EXPECT_FALSE(store.CreateTable("", error));
    EXPECT_EQ(error, "库没有打开");
    EXPECT_FALSE(store.DeleteTable("t", error));
    EXPECT_EQ(error, "库没有打开");
}

class TableStoreTable : public test::OpenStoreTest {};

TEST_F(TableStoreTable, CreatingTwiceLeavesTheTableUntouched) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "用户", "用户", "值", error)) << error;

    EXPECT_FALSE(store_.CreateTable(kTable, error));
    EXPECT_EQ(error, "表已存在");
    std::string value;
    EXPECT_TRUE(store_.ReadText(kTable, "用户", "用户", value, error)) << error;
    EXPECT_EQ(value, "值");
}

TEST_F(TableStoreTable, DeleteRemovesTheTableWithItsValues) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "用户", "用户", "值", error)) << error;

    EXPECT_TRUE(store_.DeleteTable(kTable, error));
    EXPECT_FALSE(fs::exists(TablePath()));
    EXPECT_FALSE(store_.DeleteTable(kTable, error));
    EXPECT_EQ(error, "表不存在");
}

// A clone starts with the same database but has a selection of its own: releasing it closes the
// clone, and the original can still create tables.
TEST_F(TableStoreTable, CloneKeepsTheSelectionAndReleaseCloses) {
    TableStore clone = store_.Clone();
    std::string error;
    EXPECT_TRUE(clone.CreateTable("另一个", error)) << error;
    EXPECT_TRUE(fs::is_directory(TablePath().parent_path() / "另一个"));

    clone.Release();
    EXPECT_FALSE(clone.CreateTable("第三个", error));
    EXPECT_EQ(error, "库没有打开");
    EXPECT_TRUE(store_.CreateTable("第三个", error)) << error;
}

}  // namespace
}  // namespace lz
