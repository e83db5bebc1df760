#pragma once

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QPointF>
#include <QWidget>
#include <QWindow>

#include "support/WaitUntil.h"

namespace lz::test {

// Input as a window system hands it over: queued in Qt's window-system queue and taken from
// there by the next event loop that accepts user input. QTest's own functions deliver at
// once, past any loop that holds input back, so they cannot show what such a loop does.
inline void QueueClickAt(QWidget* control, QPoint point, Qt::MouseButton button) {
    using Input = QWindowSystemInterface;
    QWidget* top = control->window();
    const QPointF local = control->mapTo(top, point);
    const QPointF global = control->mapToGlobal(point);
    Input::handleMouseEvent<Input::AsynchronousDelivery>(top->windowHandle(), local, global, button, button,
                                                         QEvent::MouseButtonPress);
    Input::handleMouseEvent<Input::AsynchronousDelivery>(top->windowHandle(), local, global, Qt::NoButton,
                                                         button, QEvent::MouseButtonRelease);
}

inline void QueueClick(QWidget* control) {
    QueueClickAt(control, control->rect().center(), Qt::LeftButton);
}

// A key pressed and released while `window` has the keyboard.
inline void QueueKey(QWidget* window, Qt::Key key) {
    using Input = QWindowSystemInterface;
    Input::handleKeyEvent<Input::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyPress, key,
                                                       Qt::NoModifier);
    Input::handleKeyEvent<Input::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyRelease, key,
                                                       Qt::NoModifier);
}

// A key pressed and released with modifiers held, carrying the text it types (a letter a
// menu or a message box matches against its mnemonics).
inline void QueueKeyWith(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                         const QString& text = QString()) {
    using Input = QWindowSystemInterface;
    Input::handleKeyEvent<Input::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyPress, key,
                                                       modifiers, text);
    Input::handleKeyEvent<Input::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyRelease, key,
                                                       modifiers, text);
}

// True while queued input (or any other window-system event) waits to be taken.
inline bool InputQueued() {
    return QWindowSystemInterface::windowSystemEventsQueued() > 0;
}

// Processes window events until the queue is empty, so that whatever was queued has been
// carried out (or dropped). The bound only turns a loop that never takes it into a failure.
inline void TakeQueuedInput() {
    WaitUntil([] { return !InputQueued(); });
    QCoreApplication::processEvents();
}

}  // namespace lz::test
