#include "ui/InputFreeWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

bool IsUserInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        // The pointer crossing or hovering a control starts nothing; letting it through keeps
        // the controls' looks in step with the pointer.
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
            return false;
        default:
            return event->isInputEvent();
    }
}

QWindow* TargetWindow(QObject* receiver) {
    if (auto* window = qobject_cast<QWindow*>(receiver)) return window;
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window()->windowHandle();
    // A shortcut that belongs to an action acts for the window that has the keyboard.
    return QGuiApplication::focusWindow();
}

// Holding back input (QEventLoop::ExcludeUserInputEvents) would only postpone it: the
// platform keeps it and hands it over once the wait is over, so a click on a greyed button
// would still be carried out. Input is therefore taken in and dropped at once.
class InputDrop : public QObject {
public:
    InputDrop() {
        for (QWindow* window : QGuiApplication::allWindows()) windows_.emplace_back(window);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputDrop() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputDrop(const InputDrop&) = delete;
    InputDrop& operator=(const InputDrop&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Every event passes here first, the calls that workers and service threads post too.
        detail::SeeQueuedCalls();
        if (!IsUserInput(event)) return false;
        QWindow* target = TargetWindow(receiver);
        if (!target) return false;
        // Guarded pointers: a window that opens during the wait may take the address of one
        // that was open at its start and has gone since.
        for (const QPointer<QWindow>& window : windows_) {
            if (window == target) return true;
        }
        return false;
    }

private:
    std::vector<QPointer<QWindow>> windows_;
};

}  // namespace

void RunWithoutInput(QEventLoop& loop) {
    InputDrop drop;
    loop.exec();
}

}  // namespace lz::ui
