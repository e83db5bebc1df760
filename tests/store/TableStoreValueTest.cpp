#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "StoreTestSupport.h"
#include "encoding/Gbk.h"
#include "store/DateTime.h"

namespace lz {
namespace {

namespace fs = std::filesystem;
using std::string_view;

constexpr const char* kId = "用户";

class TableStoreValues : public test::OpenStoreTest {
protected:
    // The two directories are the GBK bytes of kId in decimal, so this path fits only values
    // stored under kId.
    fs::path ValueFile(const std::string& field) const {
        return TablePath() / "211195" / "187167" / (field + ".数据");
    }

    // Writes a value and reads it back through the given pair of members. V is deduced from the
    // write method alone, so its parameter type may differ from the type read back. T comes from
    // both the read method and the value and must agree, which is why callers spell out types such
    // as std::int16_t{-12345}. The comparison is exact, for floating-point numbers too.
    template <class V, class T>
    void ExpectRoundTrip(string_view field,
                         bool (TableStore::*write)(string_view, string_view, string_view, V, std::string&),
                         bool (TableStore::*read)(string_view, string_view, string_view, T&, std::string&)
                             const,
                         const T& value) {
        SCOPED_TRACE(std::string(field));
        std::string error;
        ASSERT_TRUE((store_.*write)(kTable, kId, field, value, error)) << error;
        T back{};
        ASSERT_TRUE((store_.*read)(kTable, kId, field, back, error)) << error;
        EXPECT_EQ(back, value);
    }
};

TEST_F(TableStoreValues, EveryTypeComesBackUnchanged) {
    using S = TableStore;
    ExpectRoundTrip("short", &S::WriteShort, &S::ReadShort, std::int16_t{-12345});
    ExpectRoundTrip("shortMin", &S::WriteShort, &S::ReadShort, std::numeric_limits<std::int16_t>::min());
    ExpectRoundTrip("byte", &S::WriteByte, &S::ReadByte, std::uint8_t{255});
    ExpectRoundTrip("int", &S::WriteInt, &S::ReadInt, std::int32_t{-7});
    ExpectRoundTrip("intMin", &S::WriteInt, &S::ReadInt, std::numeric_limits<std::int32_t>::min());
    // Fits into 64 bits but has more digits than a double can hold, so a detour through double
    // would lose the final 1.
    ExpectRoundTrip("long", &S::WriteLong, &S::ReadLong, std::int64_t{-9'000'000'000'000'000'001});
    ExpectRoundTrip("float", &S::WriteFloat, &S::ReadFloat, -0.1f);
    ExpectRoundTrip("double", &S::WriteDouble, &S::ReadDouble, -2.718281828459045);
    ExpectRoundTrip("true", &S::WriteBool, &S::ReadBool, true);
    ExpectRoundTrip("false", &S::WriteBool, &S::ReadBool, false);
    ExpectRoundTrip("text", &S::WriteText, &S::ReadText, std::string("密码 Ab1!【】"));
    ExpectRoundTrip("bytes", &S::WriteBytes, &S::ReadBytes, S::Bytes{0x00, 0x80, 0xFF, 0x00});

    // 29 February 2024, 13:45:30.250: a leap day with a fraction of a second, turned into a day
    // count before it is stored.
    LocalDateTime leapDay = std::chrono::local_days{std::chrono::year{2024} / 2 / 29} +
                            std::chrono::hours{13} + std::chrono::minutes{45} +
                            std::chrono::milliseconds{30'250};
    ExpectRoundTrip("dateTime", &S::WriteDateTime, &S::ReadDateTime, ToDayCount(leapDay));
    // A negative day count is a valid date and must not be taken for an error.
    ExpectRoundTrip("dateTimeBefore1900", &S::WriteDateTime, &S::ReadDateTime, -1.25);
}

TEST_F(TableStoreValues, AValueNeverWrittenDoesNotExist) {
    std::string value = "unchanged";
    std::string error;
    EXPECT_FALSE(store_.ReadText(kTable, kId, "从未写过", value, error));
    EXPECT_EQ(error, "不存在");
    EXPECT_EQ(value, "unchanged");
}

// An empty text is an error, not a way to clear a value; DeleteValue does that. The file is
// compared directly to show that the refused writes did not truncate it.
TEST_F(TableStoreValues, EmptyTextIsRefusedAndTheStoredValueStays) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, kId, "用户", "原值", error)) << error;

    EXPECT_FALSE(store_.WriteText(kTable, kId, "用户", "", error));
    EXPECT_EQ(error, "禁止空数据");
    // Cleared so that the same message can only come from the second call.
    error.clear();
    EXPECT_FALSE(store_.WriteBytes(kTable, kId, "用户", {}, error));
    EXPECT_EQ(error, "禁止空数据");
    EXPECT_EQ(test::FileBytes(ValueFile("用户")), Utf8ToGbk("原值"));
}

// Writing does not create a missing table on the way; CreateTable has to come first. The last
// check makes sure that the failed writes left no directory behind.
TEST_F(TableStoreValues, WritingIntoATableNeverCreatedFails) {
    std::string error;
    EXPECT_FALSE(store_.WriteText("没建的表", kId, "f", "v", error));
    EXPECT_EQ(error, "写入失败");
    error.clear();
    EXPECT_FALSE(store_.WriteInt("没建的表", kId, "f", 1, error));
    EXPECT_EQ(error, "写入失败");
    EXPECT_FALSE(fs::exists(TablePath().parent_path() / "没建的表"));
}

// The second delete returns false, so true means that there was a value to remove.
TEST_F(TableStoreValues, DeletedValueIsGone) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, kId, "用户", "v", error)) << error;

    EXPECT_TRUE(store_.DeleteValue(kTable, kId, "用户", error));
    std::string value;
    EXPECT_FALSE(store_.ReadText(kTable, kId, "用户", value, error));
    EXPECT_EQ(error, "不存在");
    EXPECT_FALSE(store_.DeleteValue(kTable, kId, "用户", error));
}

TEST_F(TableStoreValues, TextEndsAtItsFirstZeroByte) {
    // The length 4 counts the zero byte and the three UTF-8 bytes of 后; without it the string
    // would end before the zero and the test would check nothing.
    test::PutFileBytes(ValueFile("t"), Utf8ToGbk("前") + std::string("\0后", 4));
    std::string value;
    std::string error;
    ASSERT_TRUE(store_.ReadText(kTable, kId, "t", value, error)) << error;
    EXPECT_EQ(value, "前");
}

// An empty file is told apart from a missing one: the message is "读取失败", not "不存在", and the
// caller's variable keeps its content.
TEST_F(TableStoreValues, AnEmptyValueFileCannotBeRead) {
    test::PutFileBytes(ValueFile("empty"), "");
    std::string value = "unchanged";
    std::string error;
    EXPECT_FALSE(store_.ReadText(kTable, kId, "empty", value, error));
    EXPECT_EQ(error, "读取失败");
    EXPECT_EQ(value, "unchanged");
}

// The file records no type, only bytes. The short leaves 2 of them where ReadLong needs 8, so the
// read fails and does not fill up the rest.
TEST_F(TableStoreValues, AValueTooShortForItsTypeCannotBeRead) {
    std::string error;
    ASSERT_TRUE(store_.WriteShort(kTable, kId, "n", 7, error)) << error;
    std::int64_t value = 99;
    EXPECT_FALSE(store_.ReadLong(kTable, kId, "n", value, error));
    EXPECT_EQ(error, "读取失败");
    EXPECT_EQ(value, 99);
}

// WriteDouble can plant these values because a date-time is stored as the same eight-byte double.
// The bytes are therefore readable, and it is the range check in ReadDateTime that has to refuse
// NaN, infinity and a count far beyond any calendar date.
TEST_F(TableStoreValues, ADayCountThatIsNoDateCannotBeReadAsADateTime) {
    const double impossible[] = {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), 1e300};
    for (double days : impossible) {
        SCOPED_TRACE(days);
        std::string error;
        ASSERT_TRUE(store_.WriteDouble(kTable, kId, "d", days, error)) << error;
        double value = 7.0;
        EXPECT_FALSE(store_.ReadDateTime(kTable, kId, "d", value, error));
        EXPECT_EQ(error, "读取失败");
        EXPECT_EQ(value, 7.0);
    }
}

// What each member says to an empty id; "" means a plain false with the error untouched.
struct EmptyIdCase {
    const char* name;
    std::function<bool(TableStore&, std::string&)> call;
    std::string error;
};

// The answers differ by method, and the table records them one by one: among the reads listed,
// only ReadText sets a message, and WriteText has a wording of its own. WriteText and WriteBytes
// are also given empty data, so their rows show that the id is checked before the content;
// otherwise "禁止空数据" would appear.
const EmptyIdCase kEmptyIdCases[] = {
    {"ReadText",
     [](TableStore& s, std::string& e) {
         std::string v;
         return s.ReadText("t", "", "f", v, e);
     },
     "标识无效"},
    {"ReadInt",
     [](TableStore& s, std::string& e) {
         std::int32_t v;
         return s.ReadInt("t", "", "f", v, e);
     },
     ""},
    {"ReadShort",
     [](TableStore& s, std::string& e) {
         std::int16_t v;
         return s.ReadShort("t", "", "f", v, e);
     },
     ""},
    {"ReadBool",
     [](TableStore& s, std::string& e) {
         bool v;
         return s.ReadBool("t", "", "f", v, e);
     },
     ""},
    {"ReadDouble",
     [](TableStore& s, std::string& e) {
         double v;
         return s.ReadDouble("t", "", "f", v, e);
     },
     ""},
    {"ReadBytes",
     [](TableStore& s, std::string& e) {
         TableStore::Bytes v;
         return s.ReadBytes("t", "", "f", v, e);
     },
     ""},
    {"WriteText", [](TableStore& s, std::string& e) { return s.WriteText("t", "", "f", "", e); },
     "表标识无效"},
    {"WriteBytes", [](TableStore& s, std::string& e) { return s.WriteBytes("t", "", "f", {}, e); }, ""},
    {"WriteInt", [](TableStore& s, std::string& e) { return s.WriteInt("t", "", "f", 1, e); }, "标识无效"},
    {"WriteBool", [](TableStore& s, std::string& e) { return s.WriteBool("t", "", "f", true, e); },
     "标识无效"},
    {"WriteDateTime", [](TableStore& s, std::string& e) { return s.WriteDateTime("t", "", "f", 1.0, e); },
     "标识无效"},
    {"AddInt", [](TableStore& s, std::string& e) { return s.AddInt("t", "", "f", 1, e); }, "标识无效"},
    {"AddDouble", [](TableStore& s, std::string& e) { return s.AddDouble("t", "", "f", 1, e); }, "标识无效"},
    {"DeleteValue", [](TableStore& s, std::string& e) { return s.DeleteValue("t", "", "f", e); }, ""},
};

class EmptyId : public test::OpenStoreTest, public ::testing::WithParamInterface<EmptyIdCase> {};

TEST_P(EmptyId, AnswersWithItsOwnMessage) {
    // A marker that no method sets, so a method that stays silent can be told apart from one that
    // clears the error.
    std::string error = "untouched";
    EXPECT_FALSE(GetParam().call(store_, error));
    EXPECT_EQ(error, GetParam().error.empty() ? "untouched" : GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Members, EmptyId, ::testing::ValuesIn(kEmptyIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the other failing reads, this one returns false and still fills in the value. The exact
// time cannot be known, so it is bracketed by two clock readings; the bounds are inclusive because
// all three may fall on the same tick.
TEST_F(TableStoreValues, ReadDateTimeWithoutIdGivesTheCurrentTime) {
    double before = ToDayCount(CurrentLocalDateTime());
    double value = 0;
    std::string error;
    EXPECT_FALSE(store_.ReadDateTime(kTable, "", "f", value, error));
    double after = ToDayCount(CurrentLocalDateTime());
    EXPECT_EQ(error, "标识错误");
    EXPECT_GE(value, before);
    EXPECT_LE(value, after);
}

// Several arguments are wrong at once, and the message tells which check came first. A closed
// store wins over the empty id, and an empty table name wins over both the empty id and the empty
// text. RecordPath follows the same rule and returns an empty path.
TEST_F(TableStoreValues, StoreAndTableAreCheckedBeforeTheId) {
    TableStore closed;
    std::string error;
    std::string value;
    EXPECT_FALSE(closed.ReadText(kTable, "", "f", value, error));
    EXPECT_EQ(error, "库没有打开");
    EXPECT_FALSE(store_.WriteText("", "", "f", "", error));
    EXPECT_EQ(error, "表不存在");
    EXPECT_EQ(store_.RecordPath("", kId, error), "");
    EXPECT_EQ(error, "表不存在");
}

}  // namespace
}  // namespace lz
