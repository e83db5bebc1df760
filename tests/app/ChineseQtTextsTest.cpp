#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <algorithm>

#include "app/ChineseQtTexts.h"
#include "support/Modal.h"
#include "ui/MessageBox.h"
#include "ui/MessageWindow.h"

namespace lz::test {
namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::MessageBox;

// Runs under LANG=C.UTF-8 (see CMakeLists.txt): Qt would pick English texts for this locale.
TEST(ChineseQtTextsTest, EveryMessageBoxKindShowsChineseButtonsUnderAnEnglishLocale) {
    InstallChineseQtTexts(*QCoreApplication::instance());
    struct Case {
        const char* name;
        Buttons buttons;
        Icon icon;
        QStringList captions;  // in the order of the box's buttons
        Answer answer;         // of the button pressed, the first one
    };
    const Case cases[] = {
        {"message", Buttons::Ok, Icon::Question, {QStringLiteral("确定")}, Answer::Ok},
        {"exit confirmation",
         Buttons::OkCancel,
         Icon::None,
         {QStringLiteral("确定"), QStringLiteral("取消")},
         Answer::Ok},
        {"confirmation",
         Buttons::YesNo,
         Icon::None,
         {QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")},
         Answer::Yes},
    };
    MessageBox::SetTestMode(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        const auto watch = WhenModalOpens<ui::MessageWindow>([&](ui::MessageWindow* window) {
            auto* box = window->findChild<QDialogButtonBox*>();
            QList<QAbstractButton*> buttons = box->buttons();
            // Sorted as the box lays them out, which depends on the platform's button order.
            std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
                return box->buttonRole(a) < box->buttonRole(b);
            });
            for (QAbstractButton* button : buttons) shown << button->text();
            buttons.front()->click();
        });
        const Answer answer = MessageBox::Show("退出用户端", MessageBox::kDefaultTitle, c.buttons, c.icon);
        EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(),
                  c.captions.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(answer, c.answer);
    }
    MessageBox::SetTestMode(true);
}

}  // namespace
}  // namespace lz::test
