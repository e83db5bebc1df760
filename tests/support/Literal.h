#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <string>

namespace lz::test {

// Texts that Qt would draw as markup when a control took them for rich text: bold tags, an
// image it would try to load, and an entity it would turn into "&".
inline constexpr const char* kBoldMarkup = "<b>x</b>";
inline constexpr const char* kImageMarkup = "<img src=\"file:///etc/hostname\">";
inline constexpr const char* kEntity = "&amp;";

// A label shows a text literally when it holds the text unchanged and does not read it as
// markup.
inline ::testing::AssertionResult ShowsLiterally(const QLabel* label, const std::string& text) {
    if (!label) return ::testing::AssertionFailure() << "no label";
    if (label->text().toStdString() != text)
        return ::testing::AssertionFailure() << "holds \"" << label->text().toStdString() << "\"";
    if (label->textFormat() != Qt::PlainText)
        return ::testing::AssertionFailure() << "\"" << text << "\" may be drawn as markup";
    return ::testing::AssertionSuccess();
}

// The label inside a window or bar that shows text literally.
inline ::testing::AssertionResult ShowsLiterallyIn(const QWidget* within, const std::string& text) {
    for (const QLabel* label : within->findChildren<QLabel*>()) {
        if (label->text().toStdString() == text) return ShowsLiterally(label, text);
    }
    return ::testing::AssertionFailure() << "no label holds \"" << text << "\"";
}

}  // namespace lz::test
