// Every window under a desktop font larger than the design's (GNOME's 11 points, KDE's 10):
// no caption is cut. Run once at 100 % and once at 200 % (QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include "DesktopWindows.h"
#include "funds/RechargeWindow.h"
#include "ui/DesignFont.h"

namespace lz {
namespace {

class DesktopFontTest : public test::DesktopWindows, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        DesktopWindows::SetUp();
        saved_ = QApplication::font();
    }
    void TearDown() override {
        DesktopWindows::TearDown();
        QApplication::setFont(saved_);
    }

    // The desktop's font: its family (whatever the machine has), at a size in points.
    static void DesktopFont(double points) {
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }

    QFont saved_;
};

TEST_P(DesktopFontTest, NoCaptionIsCutUnderTheDesktopsFont) {
    DesktopFont(GetParam());
    ui::UseDesignFontSize(*static_cast<QApplication*>(QCoreApplication::instance()));
    for (const Shown& shown : ShowAll()) {
        SCOPED_TRACE(shown.name);
        EXPECT_EQ(shown.window->font().pixelSize(), ui::kDesignFontPixels);
        for (const std::string& cut : test::CutCaptions(shown.window)) ADD_FAILURE() << cut;
    }
}

// Qt's own default, KDE's and GNOME's.
INSTANTIATE_TEST_SUITE_P(Points, DesktopFontTest, ::testing::Values(9.0, 10.0, 11.0));

// The fault the design size mends, so that the look above is known to see it: the desktop's
// 11 points alone cut the sample trade number of 手动充值.
TEST_F(DesktopFontTest, ElevenPointsWithoutTheDesignSizeCutTheSampleTradeNumber) {
    DesktopFont(11);
    RechargeWindow window([](std::function<void()>) {});
    window.show();
    bool sampleCut = false;
    for (const std::string& cut : test::CutCaptions(&window))
        sampleCut |= cut.find("890****") != std::string::npos;
    EXPECT_TRUE(sampleCut);
}

}  // namespace
}  // namespace lz
