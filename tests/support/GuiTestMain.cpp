#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Accessibility.h"
#include "ui/MessageBox.h"

// GUI tests run with a real QApplication (offscreen unless a display is asked for) and
// the message-box test seam switched on, so no test ever blocks on a modal box.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lz::ui::MessageBox::SetTestMode(true);
    lz::ui::InstallAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
