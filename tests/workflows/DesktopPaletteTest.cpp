// Every text of every window readable on the desktop's theme, light or dark: a contrast of
// at least 4.5:1 between a caption's colour and its background, both read from the palette
// the control paints with. The status bar's failure note among them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <cmath>

#include "DesktopWindows.h"
#include "ui/PartedStatusBar.h"
#include "ui/ReadableColour.h"

namespace lz {
namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a) + 0.05;
    const double y = Luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

QPalette Colours(const char* window, const char* text, const char* base) {
    QPalette palette(QColor(QString::fromLatin1(window)));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(QString::fromLatin1(text)));
    palette.setColor(QPalette::Base, QColor(QString::fromLatin1(base)));
    palette.setColor(QPalette::Button, QColor(QString::fromLatin1(window)));
    return palette;
}

struct Theme {
    const char* name;
    QPalette palette;
};

std::vector<Theme> Themes() {
    return {
        {"Qt's own light", QApplication::style()->standardPalette()},
        {"Adwaita", Colours("#f6f5f4", "#2e3436", "#ffffff")},
        {"Adwaita-dark", Colours("#353535", "#eeeeec", "#2d2d2d")},
        {"Breeze Dark", Colours("#202326", "#fcfcfc", "#141618")},
        {"high contrast", Colours("#000000", "#ffffff", "#000000")},
        {"grey", Colours("#7f7f7f", "#000000", "#9f9f9f")},
    };
}

constexpr char kNote[] = "取号：连接服务器失败";

class DesktopPaletteTest : public test::DesktopWindows {
protected:
    void SetUp() override {
        DesktopWindows::SetUp();
        saved_ = QApplication::palette();
    }
    void TearDown() override {
        DesktopWindows::TearDown();
        QApplication::setPalette(saved_);
    }

    QLabel* Note() { return Main().Design().状态条1->findChild<QLabel*>(QStringLiteral("note")); }

    // Every text control of the window whose colours read below 4.5:1.
    static std::vector<std::string> Unreadable(QWidget* window) {
        std::vector<std::string> found;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (auto* box = qobject_cast<QAbstractButton*>(control))
                text = box->text();
            // A control that cannot be used now is drawn faded on purpose.
            if (text.isEmpty() || !control->isEnabled()) continue;
            const QPalette& palette = control->palette();
            const QColor fore = palette.color(control->foregroundRole());
            const QColor back = palette.color(control->backgroundRole());
            const double ratio = Contrast(fore, back);
            if (ratio < 4.5)
                found.push_back(control->objectName().toStdString() + " \"" + text.toStdString() + "\" " +
                                fore.name().toStdString() + " on " + back.name().toStdString() + ": " +
                                std::to_string(ratio));
        }
        return found;
    }

    // The note still says "failure" by its colour where the theme leaves room for one.
    static bool Reddish(const QColor& colour) {
        const int hue = colour.toHsv().hue();
        return colour.toHsv().saturation() > 100 && (hue <= 15 || hue >= 345);
    }

    QPalette saved_;
};

TEST_F(DesktopPaletteTest, TheDesignsRedIsUnreadableOnADarkTheme) {
    // The colour the note had, on Adwaita-dark's window colour: the fault this mends.
    EXPECT_NEAR(Contrast(QColor(0xb0, 0, 0), QColor("#353535")), 1.7, 0.1);
    EXPECT_NEAR(ui::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ui::ContrastRatio(QColor(0xb0, 0, 0), QColor("#353535")), 1.7, 0.1);
}

TEST_F(DesktopPaletteTest, EveryTextReadsOnEveryTheme) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.name);
        QApplication::setPalette(theme.palette);
        for (const Shown& shown : ShowAll()) {
            SCOPED_TRACE(shown.name);
            if (shown.window == &Main()) Main().Design().状态条1->SetNote(kNote);
            for (const std::string& unreadable : Unreadable(shown.window)) ADD_FAILURE() << unreadable;
        }
        QLabel* note = Note();
        ASSERT_TRUE(note && note->isVisible());
        const QColor colour = note->palette().color(note->foregroundRole());
        EXPECT_GE(Contrast(colour, Main().Design().状态条1->palette().color(QPalette::Window)), 4.5);
        if (std::string(theme.name) != "grey") {
            EXPECT_TRUE(Reddish(colour)) << colour.name().toStdString();
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DesktopPaletteTest, TheNoteFollowsAThemeChangeWhileShown) {
    const std::vector<Theme> themes = Themes();
    QApplication::setPalette(themes[1].palette);
    ShowAll();
    Main().Design().状态条1->SetNote(kNote);
    QLabel* note = Note();
    ASSERT_TRUE(note);
    for (const Theme& theme : {themes[2], themes[1], themes[3]}) {
        SCOPED_TRACE(theme.name);
        QApplication::setPalette(theme.palette);
        QCoreApplication::processEvents();
        const QColor colour = note->palette().color(note->foregroundRole());
        EXPECT_GE(Contrast(colour, theme.palette.color(QPalette::Window)), 4.5)
            << colour.name().toStdString();
        EXPECT_TRUE(Reddish(colour)) << colour.name().toStdString();
    }
}

}  // namespace
}  // namespace lz
