#pragma once

#include <memory>

#include "service/CallOutcomes.h"

namespace lz {

namespace ui {
class PartedStatusBar;
}

// Shows in the note of the status bar each workflow whose calls get no answer from the
// server (which workflow, and how its last call failed), side by side when several fail,
// and takes a workflow off when a call of that same workflow gets an answer, from whatever
// thread the calls come. Only changes reach the window: loops that keep failing the same
// way every few seconds leave the note as it stands.
class CallFailureNotice {
public:
    // Window thread, while the bar exists; calls that end after the bar is gone are ignored.
    explicit CallFailureNotice(ui::PartedStatusBar* bar);

private:
    CallOutcomeListening listening_;
};

}  // namespace lz
