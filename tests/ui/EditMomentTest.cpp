#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <atomic>
#include <memory>

#include "support/WaitUntil.h"
#include "ui/EditMoment.h"
#include "ui/Worker.h"

namespace lz::ui {
namespace {

const QDateTime kMoment = QDateTime::fromSecsSinceEpoch(1'792'888'200);

TEST(EditMomentTest, MomentHoldsOnlyForTheTextItWasWrittenWith) {
    QLineEdit edit;
    SetEditTextAndMoment(&edit, "2026年10月25日2时30分", kMoment);
    EXPECT_EQ(EditTextAndMoment(&edit).text, "2026年10月25日2时30分");
    EXPECT_EQ(EditTextAndMoment(&edit).moment, kMoment);

    // Typed over: the moment no longer belongs to what the box shows.
    edit.setText("2026年10月25日2时31分");
    EXPECT_EQ(EditTextAndMoment(&edit).moment, std::nullopt);
    // A mismatch hides the moment but does not discard it: setting the original text again brings
    // it back.
    edit.setText("2026年10月25日2时30分");
    EXPECT_EQ(EditTextAndMoment(&edit).moment, kMoment);

    // Cleared together.
    SetEditTextAndMoment(&edit, "", std::nullopt);
    EXPECT_EQ(EditTextAndMoment(&edit).text, "");
    EXPECT_EQ(EditTextAndMoment(&edit).moment, std::nullopt);
}

TEST(EditMomentTest, WorkerReadsTextAndMomentFromTheWindowThread) {
    auto edit = std::make_unique<QLineEdit>();
    SetEditTextAndMoment(edit.get(), "x", kMoment);
    TextAndMoment read;
    std::atomic<bool> done{false};
    {
        WorkerThread worker([&] {
            read = EditTextAndMoment(edit.get());
            done = true;
        });
        ASSERT_TRUE(test::WaitUntil([&] { return done.load(); }));
    }
    EXPECT_EQ(read.text, "x");
    EXPECT_EQ(read.moment, kMoment);

    edit.reset();
    EXPECT_EQ(EditTextAndMoment(edit.get()).text, "");
}

}  // namespace
}  // namespace lz::ui
