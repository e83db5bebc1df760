#include <gtest/gtest.h>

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
        WorkerThread worker([&] { answer = MessageBox::Show("退出用户端", "信息：", Buttons::OkCancel, Icon::None); });
    }
    EXPECT_EQ(answer, Answer::Cancel);
    ASSERT_EQ(MessageBox::Shown().size(), 1u);
}

}  // namespace
}  // namespace lz::ui
