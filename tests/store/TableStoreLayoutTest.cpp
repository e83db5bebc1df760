// The on-disk layout is shared with files written by earlier versions of the client, so
// it is checked byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "StoreTestSupport.h"
#include "encoding/Gbk.h"

namespace lz {
namespace {

using test::FileBytes;
using test::PermissionBits;
using test::Tree;

class TableStoreLayout : public test::OpenStoreTest {};

// The id 用户 is the GBK bytes 211 195 187 167, which gives the two directory levels, while the
// field name stays readable as the file name. The value has neither length prefix nor terminator:
// four ASCII bytes and two characters of two bytes make 8.
TEST_F(TableStoreLayout, CredentialsGoToTheIdLevelsAsBareGbkBytes) {
    const std::string password = "Ab12密码";
    std::string error;
    ASSERT_TRUE(store_.WriteText("商户信息", "用户", "用户", password, error)) << error;

    EXPECT_EQ(Tree(TablePath()),
              (std::set<std::string>{"211195", "211195/187167", "211195/187167/用户.数据"}));
    EXPECT_EQ(FileBytes(TablePath() / "211195" / "187167" / "用户.数据"), Utf8ToGbk(password));
    EXPECT_EQ(Utf8ToGbk(password).size(), 8u);
}

// An id and the directory levels expected for it; levels ends in a slash because RecordPath
// returns it that way.
struct LevelCase {
    const char* name;
    std::string id;
    std::string levels;
};

class IdLevels : public test::OpenStoreTest, public ::testing::WithParamInterface<LevelCase> {};

// Nothing is written first: the path follows from the database, the table and the id alone.
TEST_P(IdLevels, RecordPathSpellsEveryTwoGbkBytesInDecimal) {
    std::string error;
    EXPECT_EQ(store_.RecordPath(kTable, GetParam().id, error),
              TablePath().string() + "/" + GetParam().levels);
}

// Pairs are taken over bytes, not characters. In "a用" the 97 joins the first byte of 用 to make
// 97211, and the second byte, 195, is left as a level of its own. An odd last byte also stands
// alone, as 99 does for "abc". The numbers are not padded with zeros.
INSTANTIATE_TEST_SUITE_P(Ids, IdLevels,
                         ::testing::Values(LevelCase{"Chinese", "用户", "211195/187167/"},
                                           LevelCase{"OddLength", "abc", "9798/99/"},
                                           LevelCase{"OneByte", "A", "65/"},
                                           LevelCase{"LetterCaseMatters", "a", "97/"},
                                           LevelCase{"MixedWidths", "a用", "97211/195/"},
                                           // Decimal texts are joined without a separator, so these two meet.
                                           LevelCase{"BytePair1And23", std::string("\x01\x17"), "123/"},
                                           LevelCase{"BytePair12And3", std::string("\x0c\x03"), "123/"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableStoreLayout, RootEndingInSeparatorIsNotDoubled) {
    TableStore store;
    std::string error;
    store.CreateDatabase(root_ + "/", "设置", error);
    EXPECT_EQ(store.RecordPath(kTable, "abc", error), root_ + "/设置/商户信息/9798/99/");
}

// One typed write and the exact file content it must produce. A plain function pointer is enough
// for write, since the lambdas capture nothing.
struct EncodingCase {
    const char* name;
    bool (*write)(TableStore&, std::string& error);
    std::string bytes;
};

// Numbers are stored little-endian at the full width of their type: the short -2 is FE FF, the int
// -2 is FE FF FF FF, and the float 1.5 is 3FC00000 with its bytes reversed. A bool takes four
// bytes, not one. Expected values that contain zero bytes need the explicit length, because
// std::string would otherwise stop at the first zero.
const EncodingCase kEncodings[] = {
    {"ShortMinusTwo", [](TableStore& s, std::string& e) { return s.WriteShort("商户信息", "k", "v", -2, e); },
     std::string("\xFE\xFF", 2)},
    {"Byte", [](TableStore& s, std::string& e) { return s.WriteByte("商户信息", "k", "v", 0xAB, e); },
     "\xAB"},
    {"IntMinusTwo", [](TableStore& s, std::string& e) { return s.WriteInt("商户信息", "k", "v", -2, e); },
     std::string("\xFE\xFF\xFF\xFF", 4)},
    {"IntLittleEndian",
     [](TableStore& s, std::string& e) { return s.WriteInt("商户信息", "k", "v", 0x01020304, e); },
     std::string("\x04\x03\x02\x01", 4)},
    {"Long",
     [](TableStore& s, std::string& e) { return s.WriteLong("商户信息", "k", "v", 0x0102030405060708, e); },
     std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8)},
    {"FloatOneAndHalf",
     [](TableStore& s, std::string& e) { return s.WriteFloat("商户信息", "k", "v", 1.5f, e); },
     std::string("\x00\x00\xC0\x3F", 4)},
    {"DoubleOneAndHalf",
     [](TableStore& s, std::string& e) { return s.WriteDouble("商户信息", "k", "v", 1.5, e); },
     std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8)},
    {"DateTimeIsDayCountDouble",
     [](TableStore& s, std::string& e) { return s.WriteDateTime("商户信息", "k", "v", 2.5, e); },
     std::string("\x00\x00\x00\x00\x00\x00\x04\x40", 8)},
    {"TrueIsFourByteOne",
     [](TableStore& s, std::string& e) { return s.WriteBool("商户信息", "k", "v", true, e); },
     std::string("\x01\x00\x00\x00", 4)},
    {"FalseIsFourByteZero",
     [](TableStore& s, std::string& e) { return s.WriteBool("商户信息", "k", "v", false, e); },
     std::string("\x00\x00\x00\x00", 4)},
    {"BytesAsTheyAre",
     [](TableStore& s, std::string& e) {
         return s.WriteBytes("商户信息", "k", "v", {0x00, 0xFF, 0x7F}, e);
     },
     std::string("\x00\xFF\x7F", 3)},
    {"TextWithoutTerminator",
     [](TableStore& s, std::string& e) { return s.WriteText("商户信息", "k", "v", "空", e); }, "\xBF\xD5"},
};

class ValueEncoding : public test::OpenStoreTest, public ::testing::WithParamInterface<EncodingCase> {};

// Every case writes id "k", field "v". The single byte of "k" is 107, hence the directory name.
TEST_P(ValueEncoding, FileHoldsOnlyTheValueBytes) {
    std::string error;
    ASSERT_TRUE(GetParam().write(store_, error)) << error;
    EXPECT_EQ(FileBytes(TablePath() / "107" / "v.数据"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Types, ValueEncoding, ::testing::ValuesIn(kEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

// The files are put in place without the store's write methods, so a change made to both writing
// and reading would still be caught here. 9C FF FF FF read as a little-endian int is FFFFFF9C,
// which is -100.
TEST_F(TableStoreLayout, ValuesLeftByEarlierVersionsAreRead) {
    test::PutFileBytes(TablePath() / "211195" / "187167" / "用户.数据", Utf8ToGbk("旧密码"));
    test::PutFileBytes(TablePath() / "97" / "n.数据", std::string("\x9C\xFF\xFF\xFF", 4));
    std::string text;
    std::int32_t number = 0;
    std::string error;
    ASSERT_TRUE(store_.ReadText(kTable, "用户", "用户", text, error)) << error;
    ASSERT_TRUE(store_.ReadInt(kTable, "a", "n", number, error)) << error;
    EXPECT_EQ(text, "旧密码");
    EXPECT_EQ(number, -100);
}

// Checks each level separately, from the database down to the last id directory, since a single
// one with wider bits would break the rule. Directories must be exactly 0700 and value files 0600.
// The second write covers a file added to a record directory that already exists.
TEST_F(TableStoreLayout, EverythingCreatedIsPrivateToTheUser) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "用户", "用户", "secret", error)) << error;
    ASSERT_TRUE(store_.WriteInt(kTable, "用户", "次数", 3, error)) << error;

    for (const auto& directory : {std::filesystem::path(root_) / "设置", TablePath(), TablePath() / "211195",
                                  TablePath() / "211195" / "187167"}) {
        EXPECT_EQ(PermissionBits(directory), 0700u) << directory;
    }
    EXPECT_EQ(PermissionBits(TablePath() / "211195" / "187167" / "用户.数据"), 0600u);
    EXPECT_EQ(PermissionBits(TablePath() / "211195" / "187167" / "次数.数据"), 0600u);
}

}  // namespace
}  // namespace lz
