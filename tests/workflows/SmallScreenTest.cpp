// Every window on the screen the test runs on (an offscreen screen given by the test's
// environment: a 1366 x 768 laptop at 125 %, a netbook, a desktop): where the design's size
// fits the free area the window has it; where it does not, the window fits the free area, its
// status bar stays in sight, and every control can be brought into view, by the scroll bars
// and by Tab pressed on the keyboard.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QWindow>

#include "DesktopWindows.h"
#include "support/PlatformInput.h"
#include "ui/ScreenFitting.h"

namespace lz {
namespace {

bool IsControl(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
           qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
           qobject_cast<QPlainTextEdit*>(widget) ||
           (qobject_cast<QLabel*>(widget) && !static_cast<QLabel*>(widget)->text().isEmpty());
}

QScrollArea* ScrollerOf(QWidget* widget, QWidget* window) {
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (auto* scroller = qobject_cast<QScrollArea*>(up)) return scroller;
    return nullptr;
}

// The part of the control the window shows on the screen's free area, in the window's
// coordinates.
QRect ShownPart(QWidget* control, QWidget* window) {
    QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
    shown &= window->rect();
    const QRect free = window->screen()->availableGeometry();
    shown &= QRect(window->mapFromGlobal(free.topLeft()), free.size());
    if (QScrollArea* scroller = ScrollerOf(control, window))
        shown &= QRect(scroller->viewport()->mapTo(window, QPoint(0, 0)), scroller->viewport()->size());
    return shown;
}

// Whether a click in the shown part reaches the control (nothing lies over it there).
bool Reachable(QWidget* control, QWidget* window) {
    const QRect shown = ShownPart(control, window);
    if (shown.isEmpty()) return false;
    QWidget* hit = window->childAt(shown.center());
    return hit && (hit == control || control->isAncestorOf(hit));
}

class SmallScreenTest : public test::DesktopWindows {
protected:
    void SetUp() override {
        DesktopWindows::SetUp();
        ui::FitWindowsToScreen(*static_cast<QApplication*>(QCoreApplication::instance()));
    }

    static QRect FreeArea(QWidget* window) { return window->screen()->availableGeometry(); }
    static QSize Room(QWidget* window) {
        return FreeArea(window).size().shrunkBy(window->windowHandle()->frameMargins());
    }
    static bool Fits(QSize design, QSize room) {
        return design.width() <= room.width() && design.height() <= room.height();
    }
};

TEST_F(SmallScreenTest, EveryWindowFitsTheFreeAreaAndEveryControlCanBeReached) {
    const std::vector<Shown> windows = ShowAll();
    const QRect free = FreeArea(windows.front().window);
    std::cout << "screen's free area " << free.width() << "x" << free.height() << "\n";
    for (const Shown& shown : windows) {
        SCOPED_TRACE(shown.name);
        QWidget* window = shown.window;
        if (Fits(shown.design, Room(window))) {
            EXPECT_EQ(window->size(), shown.design);
        } else {
            EXPECT_TRUE(free.contains(window->frameGeometry()))
                << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        }
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!IsControl(control) || !control->isVisibleTo(window)) continue;
            // A control inside a page that is not shown is reached by choosing the page.
            if (!control->isVisible()) continue;
            if (QScrollArea* scroller = ScrollerOf(control, window))
                scroller->ensureWidgetVisible(control, 0, 0);
            EXPECT_TRUE(Reachable(control, window))
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            // At the window's foot, whatever the window's height; its parts were checked above.
            QStatusBar* bar = main->statusBar();
            EXPECT_TRUE(bar->isVisible());
            EXPECT_EQ(bar->geometry().bottom(), window->rect().bottom());
        }
    }
}

// Tab through the main window with the keyboard: every control that takes the focus is
// scrolled into view as it does.
TEST_F(SmallScreenTest, TabBringsEveryFocusedControlIntoView) {
    ShowAll();
    QWidget* window = &Main();
    window->activateWindow();
    test::TakeQueuedInput();
    std::set<QWidget*> visited;
    for (int press = 0; press < 120; ++press) {
        test::QueueKey(window, Qt::Key_Tab);
        test::TakeQueuedInput();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        visited.insert(focused);
        // Whole, or as much of it as the visible area holds.
        QSize area = window->size().boundedTo(window->screen()->availableGeometry().size());
        if (QScrollArea* scroller = ScrollerOf(focused, window))
            area = area.boundedTo(scroller->viewport()->size());
        EXPECT_EQ(ShownPart(focused, window).size(), focused->size().boundedTo(area))
            << focused->metaObject()->className() << " " << focused->objectName().toStdString();
    }
    EXPECT_GT(visited.size(), 5u);
}

}  // namespace
}  // namespace lz
