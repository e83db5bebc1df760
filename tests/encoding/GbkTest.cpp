#include <gtest/gtest.h>

#include "encoding/Gbk.h"

namespace lz {
namespace {

TEST(GbkTest, CountsChineseAsTwoBytesAndSurvivesBadInput) {
    EXPECT_EQ(GbkLength("ab"), 2);
    EXPECT_EQ(GbkLength("用户"), 4);
    EXPECT_EQ(Utf8ToGbk("用户"), std::string("\xD3\xC3\xBB\xA7"));
    EXPECT_EQ(GbkToUtf8("\xD3\xC3\xBB\xA7"), "用户");
    // A lone lead byte and a byte that starts no GBK character are replaced, not fatal.
    EXPECT_EQ(GbkToUtf8(std::string("a\x81", 2)), "a\xEF\xBF\xBD");
    EXPECT_EQ(GbkToUtf8(std::string("\xFF"
                                    "b",
                                    2)),
              "\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf8ToGbk("\u3000"), std::string("\xA1\xA1"));
}

}  // namespace
}  // namespace lz
