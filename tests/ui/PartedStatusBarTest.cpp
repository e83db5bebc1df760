// The note of the status bar lies beside the parts, in the room the last part's text leaves
// free inside the window, and never hides or covers a part's text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <string>
#include <vector>

#include "ui/PartedStatusBar.h"
#include "ui/Text.h"

namespace lz::ui {
namespace {

class PartedStatusBarTest : public testing::Test {
protected:
    PartedStatusBarTest() {
        // The main window's own sizes: the parts reach past its right edge.
        window_.setFixedSize(1031, 648);
        bar_ = new PartedStatusBar({180, 150, 180, 100, 420}, &window_);
        window_.setStatusBar(bar_);
        const char* texts[] = {"用户:demo01", "余额:100.00", "可提现:80.00", "版本:1.0", "客服QQ:800012345"};
        for (int part = 0; part < 5; ++part) bar_->SetPartText(part, texts[part]);
    }

    void Show() {
        window_.show();
        QApplication::processEvents();
    }

    QLabel* Note() { return bar_->findChild<QLabel*>(QStringLiteral("note")); }
    std::vector<QLabel*> Parts() {
        std::vector<QLabel*> parts;
        for (QLabel* label : bar_->findChildren<QLabel*>()) {
            if (label != Note()) parts.push_back(label);
        }
        return parts;
    }
    std::vector<std::string> PartTexts() {
        std::vector<std::string> texts;
        for (int part = 0; part < bar_->PartCount(); ++part) texts.push_back(bar_->PartText(part));
        return texts;
    }
    // Where the text of the part furthest right ends, in the bar.
    int LastPartTextEnd() {
        QLabel* last = Parts().back();
        for (QLabel* part : Parts()) {
            if (part->x() > last->x()) last = part;
        }
        return last->x() + last->fontMetrics().horizontalAdvance(last->text());
    }

    ::testing::AssertionResult BesideTheParts() {
        const QRect note = Note()->geometry();
        if (!Note()->isVisible()) return ::testing::AssertionFailure() << "the note is hidden";
        for (QLabel* part : Parts()) {
            if (!part->isVisible()) return ::testing::AssertionFailure() << "a part is hidden";
        }
        if (note.left() <= LastPartTextEnd())
            return ::testing::AssertionFailure()
                   << "the note starts at " << note.left() << ", over the last part's text ending at "
                   << LastPartTextEnd();
        if (note.right() >= window_.width())
            return ::testing::AssertionFailure()
                   << "the note ends at " << note.right() << ", past the window";
        return ::testing::AssertionSuccess();
    }

    QMainWindow window_;
    PartedStatusBar* bar_;
};

TEST_F(PartedStatusBarTest, NoteShowsInsideTheWindowBesideEveryPart) {
    const std::vector<std::string> parts = PartTexts();
    bar_->SetNote("取号：连接服务器失败");
    Show();
    EXPECT_TRUE(BesideTheParts());
    EXPECT_EQ(S(Note()->text()), "取号：连接服务器失败");
    EXPECT_EQ(bar_->NoteText(), "取号：连接服务器失败");
    EXPECT_EQ(PartTexts(), parts);

    bar_->SetNote("余额：服务器无响应");
    EXPECT_TRUE(BesideTheParts());
    EXPECT_EQ(S(Note()->text()), "余额：服务器无响应");

    bar_->SetNote("");
    EXPECT_FALSE(Note()->isVisible());
    EXPECT_EQ(bar_->NoteText(), "");
    EXPECT_EQ(PartTexts(), parts);
}

TEST_F(PartedStatusBarTest, ANoteLongerThanTheRoomIsCutAndKeepsItsWholeText) {
    Show();
    const std::string longNote = "取号：" + std::string(300, 'x');
    bar_->SetNote(longNote);
    EXPECT_TRUE(BesideTheParts());
    EXPECT_TRUE(Note()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(bar_->NoteText(), longNote);
    EXPECT_EQ(S(Note()->toolTip()), longNote);

    // A longer last part leaves less room, and the note keeps clear of it.
    bar_->SetPartText(4, "客服QQ:" + std::string(40, '8'));
    EXPECT_TRUE(BesideTheParts());
}

}  // namespace
}  // namespace lz::ui
