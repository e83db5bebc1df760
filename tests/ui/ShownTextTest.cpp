// What a person is shown of a server text: at most 2000 UTF-16 units, then "…", never half
// a character; the code keeps the whole text.
#include <gtest/gtest.h>

#include <string>

#include "ui/Text.h"

namespace lz::ui {
namespace {

const QString kEllipsis = QString(QChar(0x2026));

std::string Repeat(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

struct ShownCase {
    const char* name;
    std::string text;
    QString shown;
};

TEST(ShownTextTest, CapsAtTwoThousandWithoutSplittingACharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
    const QString emojiQ = QString::fromUtf8(emoji.c_str());
    const ShownCase cases[] = {
        {"empty", "", ""},
        {"short", "号码已被平台回收", QStringLiteral("号码已被平台回收")},
        {"exactly the length in ASCII", std::string(2000, 'a'), QString(2000, 'a')},
        {"one past the length in ASCII", std::string(2001, 'a'), QString(2000, 'a') + kEllipsis},
        // 2000 characters of three bytes each: 6000 bytes, nothing to cut.
        {"long multi-byte text that fits", Repeat("中", 2000), QString::fromStdString(Repeat("中", 2000))},
        {"multi-byte text one past", Repeat("中", 2001),
         QString::fromStdString(Repeat("中", 2000)) + kEllipsis},
        // 2001 to 8004 bytes: decoded whole, then judged by characters.
        {"between 2001 and 8004 bytes", Repeat("中", 1500) + std::string(600, 'b'),
         QString::fromStdString(Repeat("中", 1500)) + QString(500, 'b') + kEllipsis},
        {"megabytes of multi-byte text", Repeat("短信", 500000),
         QString::fromStdString(Repeat("短信", 1000)) + kEllipsis},
        // 1999 units, then a pair whose high half would be unit 2000: the pair goes whole.
        {"surrogate pair at the cut", std::string(1999, 'a') + Repeat(emoji, 10),
         QString(1999, 'a') + kEllipsis},
        {"surrogate pairs only", Repeat(emoji, 3000),
         [&] {
             QString expected;
             for (int i = 0; i < 1000; ++i) expected += emojiQ;
             return expected + kEllipsis;
         }()},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = ShownText(c.text);
        EXPECT_EQ(shown.size(), c.shown.size());
        EXPECT_TRUE(shown == c.shown);
        EXPECT_TRUE(ShownText(QString::fromStdString(c.text)) == c.shown);
        EXPECT_FALSE(shown.isEmpty() ? false : shown.back().isHighSurrogate());
    }
}

}  // namespace
}  // namespace lz::ui
