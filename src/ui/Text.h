#pragma once

#include <QString>
#include <algorithm>
#include <string>

namespace lz::ui {

// The program's texts are UTF-8 std::string; widgets take QString.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string S(const QString& text) {
    return text.toStdString();
}

// How much of a server text a person is shown in a message, label, box or list cell.
// Longer texts are cut there and end in "…"; the full text stays with the code that
// needs it (code pick, clipboard, comparisons).
inline constexpr qsizetype kShownTextLength = 2000;

inline QString ShownText(const QString& text) {
    if (text.size() <= kShownTextLength) return text;
    qsizetype cut = kShownTextLength;
    if (text.at(cut - 1).isHighSurrogate()) --cut;  // never split a character in two
    return text.left(cut) + QChar(0x2026);
}
inline QString ShownText(const std::string& text) {
    if (text.size() <= static_cast<size_t>(kShownTextLength)) return Q(text);
    // Decode only a bounded prefix: a 50 MB reply must not be converted whole just to be cut.
    // 4 bytes per character is the most UTF-8 needs; a character cut at the end decodes to
    // U+FFFD, which lies past the cut.
    const size_t prefix = std::min(text.size(), static_cast<size_t>(kShownTextLength) * 4 + 4);
    return ShownText(QString::fromUtf8(text.data(), static_cast<qsizetype>(prefix)));
}

}  // namespace lz::ui
