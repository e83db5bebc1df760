#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include "MainWindowFixture.h"

namespace lz::test {
namespace {

using ScreenshotTest = MainWindowFixture;

// Leaves a picture of the main window after login, catalogue listed, as a test artefact.
TEST_F(ScreenshotTest, MainWindowAfterLoginShowsChineseText) {
    AddFavourites({"1001", "1002", "1005"});
    Activate();
    Design().超级按钮_项目列表->click();
    ASSERT_GT(ui::ListRowCount(Design().超级列表框_项目列表_收短信), 2000);

    // A font with Chinese glyphs is in use, so the captions are no boxes.
    for (char32_t c : {U'澜', U'用', U'项'}) EXPECT_TRUE(QFontMetrics(Window().font()).inFontUcs4(c));

    const QImage image = Window().grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QRgb corner = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; y += 7) {
        for (int x = 0; x < image.width() && !drawn; x += 7) drawn = image.pixel(x, y) != corner;
    }
    EXPECT_TRUE(drawn);

    const QString directory = qEnvironmentVariableIsEmpty("LANZETONG_ARTIFACT_DIR")
                                  ? QDir::current().filePath(QStringLiteral("artifacts"))
                                  : qEnvironmentVariable("LANZETONG_ARTIFACT_DIR");
    ASSERT_TRUE(QDir().mkpath(directory));
    const QString file =
        QDir(directory).filePath(QStringLiteral("main-window-%1.png").arg(QGuiApplication::platformName()));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

}  // namespace
}  // namespace lz::test
