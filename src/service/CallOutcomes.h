#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "service/Call.h"

namespace lz {

// Hears how a service call of the logged-in user ended: its method, and CallFailure::kNone
// when the server answered (a refusal text included). It runs on the thread that made the
// call (a worker, or the service thread of a window handler) with no lock of the service
// layer held, so it may hand work to the window thread.
using CallOutcomeObserver = std::function<void(std::string_view method, CallFailure failure)>;

// While an instance lives, its observer hears every outcome, beside every other live one.
// A call that ends while the instance goes may still reach the observer just after: the
// observer must own (or guard) everything it touches and never rely on its listener.
class CallOutcomeListening {
public:
    explicit CallOutcomeListening(CallOutcomeObserver observer);
    ~CallOutcomeListening();
    CallOutcomeListening(const CallOutcomeListening&) = delete;
    CallOutcomeListening& operator=(const CallOutcomeListening&) = delete;

private:
    std::shared_ptr<const CallOutcomeObserver> observer_;
};

// Tells every live observer how a call of method ended; nothing when none listens.
void ReportCallOutcome(std::string_view method, CallFailure failure);

}  // namespace lz
