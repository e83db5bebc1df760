#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "sim/Simulator.h"
#include "support/PlatformInput.h"

namespace lz::test {

// Hangs `method` on the simulator. Once its request has arrived, while the window thread
// waits for the answer, gives input through the window system, lets the waiting loop take
// it from the queue, then has the request answered. A loop that leaves input queued is
// given a second before the answer goes anyway: that bound only turns such a loop into a
// failed expectation instead of a test that never ends. The watch ends when the returned
// handle goes.
[[nodiscard]] inline std::unique_ptr<QTimer> InputWhileHeld(sim::Simulator& sim, const std::string& method,
                                                            std::function<void()> giveInput) {
    sim.SetHang(method, true);
    const size_t before = sim.Requests(method).size();
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout,
                     [&sim, method, before, giveInput = std::move(giveInput), raw = timer.get(),
                      given = std::make_shared<QElapsedTimer>()] {
                         if (!given->isValid()) {
                             if (sim.Requests(method).size() == before) return;
                             giveInput();
                             given->start();
                             return;
                         }
                         if (InputQueued() && given->elapsed() < 1000) return;
                         raw->stop();
                         sim.SetHang(method, false);
                     });
    timer->start(5);
    return timer;
}

}  // namespace lz::test
