#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace lz::test {

// Runs act(window) as soon as a modal window of type W is open, so that a test can click
// a button whose handler blocks in that window's own message loop.
template <class W>
void WhenModalOpens(std::function<void(W*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(window);
        }
    });
    timer->start(5);
}

// Finds a control of a window by its design name.
template <class C>
C* Control(QWidget* window, const char* name) {
    return window->findChild<C*>(QString::fromUtf8(name));
}

}  // namespace lz::test
