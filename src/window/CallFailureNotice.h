#pragma once

#include <memory>

#include "service/CallOutcomes.h"

namespace lz {

namespace ui {
class PartedStatusBar;
}

// Shows in the note of the status bar that a service call got no answer from the server
// (which call, and how it failed), and clears it with the next call that gets one, from
// whatever thread the calls come. Only changes reach the window: loops that keep failing
// the same way every few seconds leave the one note as it stands.
class CallFailureNotice {
public:
    // Window thread, while the bar exists; calls that end after the bar is gone are ignored.
    explicit CallFailureNotice(ui::PartedStatusBar* bar);

private:
    CallOutcomeListening listening_;
};

}  // namespace lz
