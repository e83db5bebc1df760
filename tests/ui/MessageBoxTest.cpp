#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "support/PlatformInput.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "ui/Worker.h"

namespace lz::ui {
namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { MessageBox::ClearShown(); }

    // What a real box showed while it was open.
    struct BoxSeen {
        QRect frame;
        QRect okButton;  // in screen coordinates
        bool okInWindow = false;
        std::string text;
        bool linesFit = false;
        bool scrolls = false;
        Answer answer = Answer::Cancel;
    };

    // Shows text in a real box (OK and Cancel), looks at it once it is open and clicks its
    // OK button with the mouse.
    static BoxSeen ShowRealBox(const std::string& text) {
        BoxSeen seen;
        MessageBox::SetTestMode(false);
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.frame = box->frameGeometry();
            QPushButton* ok = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            seen.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            seen.okInWindow =
                ok->isVisible() && box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()));
            if (auto* shown = box->findChild<QTextEdit*>(QStringLiteral("messageText"))) {
                seen.text = S(shown->toPlainText());
                seen.linesFit = shown->document()->idealWidth() <= shown->viewport()->width();
                seen.scrolls = shown->verticalScrollBar()->maximum() > 0;
            }
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        seen.answer = MessageBox::Show(text, MessageBox::kDefaultTitle, Buttons::OkCancel);
        MessageBox::SetTestMode(true);
        return seen;
    }
};

TEST_F(MessageBoxTest, RecordsWhatWasShownWithDefaults) {
    MessageBox::Info("余额不足");
    auto shown = MessageBox::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "信息：");
    EXPECT_EQ(shown[0].text, "余额不足");
    EXPECT_EQ(shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(shown[0].icon, Icon::Question);
}

TEST_F(MessageBoxTest, ConfirmationAsksYesNoWithoutIcon) {
    // A queued answer serves one call: the first Confirm takes No, the second finds nothing queued
    // and gets Yes.
    MessageBox::SetNextAnswer(Answer::No);
    EXPECT_FALSE(MessageBox::Confirm("号码加黑"));
    EXPECT_TRUE(MessageBox::Confirm("号码释放"));  // unqueued: the first button
    auto shown = MessageBox::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(shown[0].icon, Icon::None);
}

TEST_F(MessageBoxTest, WorkersCanShowMessages) {
    MessageBox::SetNextAnswer(Answer::Cancel);
    Answer answer = Answer::Ok;
    {
        WorkerThread worker(
            [&] { answer = MessageBox::Show("退出用户端", "信息：", Buttons::OkCancel, Icon::None); });
    }
    EXPECT_EQ(answer, Answer::Cancel);
    ASSERT_EQ(MessageBox::Shown().size(), 1u);
}

TEST_F(MessageBoxTest, LongTextIsShownCappedInTheRecordAndInTheRealBox) {
    const std::string refusal = "0|" + std::string(1'000'000, 'x');
    const std::string capped = "0|" + std::string(1998, 'x') + "…";
    MessageBox::Info(refusal);
    ASSERT_EQ(MessageBox::Shown().size(), 1u);
    EXPECT_EQ(MessageBox::Shown()[0].text, capped);

    EXPECT_EQ(ShowRealBox(refusal).text, capped);
}

TEST_F(MessageBoxTest, RealBoxStaysOnTheScreenWithItsButtonsInReach) {
    struct Case {
        const char* name;
        std::string text;
        bool scrolls;
    };
    std::string words = "0|";
    while (words.size() < 400'000) words += "余额不足，请充值后再试 ";
    std::string lines;
    for (int line = 1; lines.size() < 10'000; ++line) lines += "第" + std::to_string(line) + "行\n";
    const Case cases[] = {
        {"a 400 KB refusal of words", words, true},
        {"a 400 KB refusal without a space", "0|" + std::string(400'000, 'W'), true},
        {"many short lines", lines, true},
        {"a short message", "余额不足", false},
        {"markup", "<b>x</b><img src=\"file:///etc/hostname\">&amp;", false},
    };
    for (const Case& c : cases) {
        const BoxSeen seen = ShowRealBox(c.text);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(area.contains(seen.frame)) << c.name;
        EXPECT_TRUE(seen.okInWindow) << c.name;
        EXPECT_TRUE(area.contains(seen.okButton)) << c.name;
        EXPECT_EQ(seen.answer, Answer::Ok) << c.name << ": the click on OK reached it";
        EXPECT_EQ(seen.text, S(ShownText(c.text))) << c.name << ": plain text, capped";
        EXPECT_TRUE(seen.linesFit) << c.name << ": no line runs past the right edge";
        EXPECT_EQ(seen.scrolls, c.scrolls) << c.name;
    }
}

struct AnswerKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    Answer answer;
};

TEST_F(MessageBoxTest, RealConfirmationAnswersByItsLettersAsPlatformBoxesDo) {
    const AnswerKey keys[] = {
        {"Y", Qt::Key_Y, Qt::NoModifier, "y", Answer::Yes},
        {"N", Qt::Key_N, Qt::NoModifier, "n", Answer::No},
        {"Alt+Y, the button's mnemonic", Qt::Key_Y, Qt::AltModifier, "y", Answer::Yes},
        {"Alt+N", Qt::Key_N, Qt::AltModifier, "n", Answer::No},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "", Answer::No},
    };
    for (const AnswerKey& key : keys) {
        MessageBox::SetTestMode(false);
        std::string description;
        bool unanswered = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            description = S(box->accessibleDescription());
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            test::QueueKeyWith(box, key.key, key.modifiers, QString::fromUtf8(key.text));
            // A box the key did not answer is closed after a while, and counts as a failure.
            QTimer::singleShot(5000, box, [&unanswered, box] {
                unanswered = true;
                box->close();
            });
        });
        const Answer answer =
            MessageBox::Show("释放号码", MessageBox::kDefaultTitle, Buttons::YesNo, Icon::None);
        MessageBox::SetTestMode(true);
        EXPECT_FALSE(unanswered) << key.name;
        EXPECT_EQ(answer, key.answer) << key.name;
        EXPECT_EQ(description, "释放号码") << key.name;
    }
}

}  // namespace
}  // namespace lz::ui
