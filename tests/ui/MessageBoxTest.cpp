/*
 * Checks what message boxes show and answer, mostly in test mode, where a call is recorded and
 * answered from a queue instead of opening a dialog. The record and the mode are static and shared
 * by the tests, so the fixture empties the record first, and the one test that opens a real box
 * switches the mode back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/MessageBox.h"
#include "ui/Worker.h"

namespace lz::ui {
namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { MessageBox::ClearShown(); }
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
    // Starts as Ok, so Cancel can only come from the worker's call, which is over when the block
    // ends.
    Answer answer = Answer::Ok;
    {
        WorkerThread worker([&] { answer = MessageBox::Show("退出用户端", "信息：", Buttons::OkCancel, Icon::None); });
    }
    EXPECT_EQ(answer, Answer::Cancel);
    ASSERT_EQ(MessageBox::Shown().size(), 1u);
}

TEST_F(MessageBoxTest, LongTextIsShownCappedInTheRecordAndInTheRealBox) {
    const std::string refusal = "0|" + std::string(1'000'000, 'x');
    // "0|" and 1998 letters make 2000 units; the ellipsis comes on top of them.
    const std::string capped = "0|" + std::string(1998, 'x') + "…";
    MessageBox::Info(refusal);
    ASSERT_EQ(MessageBox::Shown().size(), 1u);
    EXPECT_EQ(MessageBox::Shown()[0].text, capped);

    MessageBox::SetTestMode(false);
    QString boxText;
    // Must be set before Info, which blocks until the box closes: the timer fires inside the box's
    // own event loop, reads the text and accepts it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxText = box->text();
        box->accept();
    });
    MessageBox::Info(refusal);
    MessageBox::SetTestMode(true);
    EXPECT_EQ(boxText.toStdString(), capped);
}

}  // namespace
}  // namespace lz::ui
