#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace lz::test {

// Runs act(window) once, as soon as a modal window of type W is open, so that a test can
// click a button whose handler blocks in that window's own message loop. The watch ends
// when the returned handle goes, so a window that never opened cannot trigger it later.
template <class W>
[[nodiscard]] std::unique_ptr<QTimer> WhenModalOpens(std::function<void(W*)> act) {
    auto timer = std::make_unique<QTimer>();
    QTimer* raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, [raw, act = std::move(act)] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            raw->stop();
            act(window);
        }
    });
    raw->start(5);
    return timer;
}

// Finds a control of a window by its design name.
template <class C>
C* Control(QWidget* window, const char* name) {
    return window->findChild<C*>(QString::fromUtf8(name));
}

}  // namespace lz::test
