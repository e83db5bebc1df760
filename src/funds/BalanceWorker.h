#pragma once

#include <random>

namespace lz {

class MainWindow;

inline constexpr int kShortestBalanceWaitMs = 7000;
inline constexpr int kLongestBalanceWaitMs = 19000;

// The pause before the next balance request: 7000 to 19000 ms, both included.
int NextBalanceWait(std::mt19937& random);

// Keeps 余额 and 可提现 in the status bar current: yh_gx at once, then again after each
// random pause, until the worker is asked to stop (in the program: until the process
// ends). Replies of fewer than two fields change nothing. The random source is seeded
// from the clock.
void BalanceWorker(MainWindow& window);
// The same with a random source of the caller's.
void BalanceWorker(MainWindow& window, std::mt19937 random);

}  // namespace lz
