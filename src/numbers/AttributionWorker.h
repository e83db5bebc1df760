#pragma once

namespace lz {

class TakePage;

// Fills the 归属地 column of every number that has none yet, one lookup at a time, and
// checks the list again every 500 ms. Each number is looked up once: "未知" counts as an
// answer. Runs until the worker is asked to stop (in the program: until the process ends).
void AttributionWorker(TakePage& page);

}  // namespace lz
