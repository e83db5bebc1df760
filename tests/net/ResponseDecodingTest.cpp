// Decoding helpers of the transport: UTF-8 repair and the charset of a Content-Type.
#include <gtest/gtest.h>

#include <string>

#include "net/ResponseDecoding.h"

namespace lz {
namespace {

// Two tables of inputs check two functions that turn raw response data into usable text: one
// repairs broken UTF-8, the other takes the charset out of a Content-Type value. Neither needs a
// server or keeps state between cases. The constant is U+FFFD in UTF-8, the character that stands
// in for broken bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

struct RepairCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class RepairUtf8Test : public testing::TestWithParam<RepairCase> {};

TEST_P(RepairUtf8Test, KeepsValidTextAndReplacesBrokenSequences) {
    EXPECT_EQ(RepairUtf8(GetParam().bytes), GetParam().text);
}

// The number of replacements follows from how far a sequence was valid. E4 B8 is a proper start
// with its last byte missing, so both bytes give one replacement. In E0 80 AF the second byte is
// already not allowed after E0, so each of the three bytes gives its own. The byte after a
// truncated sequence is kept, as "z" shows.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RepairUtf8Test,
    testing::Values(RepairCase{"Valid", "a上海\xF0\x9F\x98\x80", "a上海\xF0\x9F\x98\x80"},
                    RepairCase{"LoneContinuation", "a\x80z", "a" + kReplacement + "z"},
                    RepairCase{"TruncatedAtEnd", "a\xE4\xB8", "a" + kReplacement},
                    RepairCase{"TruncatedBeforeAscii", "\xE4\xB8z", kReplacement + "z"},
                    RepairCase{"Overlong", "\xC0\xAF", kReplacement + kReplacement},
                    RepairCase{"OverlongThreeBytes", "\xE0\x80\xAF",
                               kReplacement + kReplacement + kReplacement},
                    RepairCase{"Surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
                    RepairCase{"AboveUnicode", "\xF4\x90\x80\x80",
                               kReplacement + kReplacement + kReplacement + kReplacement},
                    RepairCase{"InvalidLead", "\xFF", kReplacement}, RepairCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

struct CharsetCase {
    const char* name;
    std::string contentType;
    std::string charset;
};

class DeclaredCharsetTest : public testing::TestWithParam<CharsetCase> {};

TEST_P(DeclaredCharsetTest, FindsTheCharsetParameter) {
    EXPECT_EQ(DeclaredCharset(GetParam().contentType), GetParam().charset);
}

// The parameter name matches in any case and blanks around "=" and the value are dropped, as are
// quotes, but the value keeps its capitals: " CHARSET = GBK " gives "GBK". Without a charset
// parameter the result is empty.
INSTANTIATE_TEST_SUITE_P(
    ContentTypes, DeclaredCharsetTest,
    testing::Values(CharsetCase{"Plain", "text/html; charset=utf-8", "utf-8"},
                    CharsetCase{"CapitalsAndBlanks", "text/html ;  CHARSET = GBK ", "GBK"},
                    CharsetCase{"Quoted", "text/plain; charset=\"UTF-8\"", "UTF-8"},
                    CharsetCase{"AfterOtherParameter", "text/plain; format=flowed; charset=gb2312", "gb2312"},
                    CharsetCase{"None", "text/plain", ""}, CharsetCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lz
