#pragma once

namespace lz {

class TakePage;

// Walks the number list again and again and asks the platform (yh_qm) for the SMS of every
// number still waiting; writes the SMS and its code, plays the chime and puts the number
// with the SMS on the clipboard. Gives a number up 600 seconds after it was taken. Runs
// until the worker is asked to stop (in the program: until the process ends).
void CodePollWorker(TakePage& page);

}  // namespace lz
