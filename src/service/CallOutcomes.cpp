#include "service/CallOutcomes.h"

#include <mutex>
#include <vector>

namespace lz {
namespace {

using Observers = std::vector<std::shared_ptr<const CallOutcomeObserver>>;

struct Registry {
    std::mutex mutex;
    Observers observers;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

CallOutcomeListening::CallOutcomeListening(CallOutcomeObserver observer)
    : observer_(std::make_shared<const CallOutcomeObserver>(std::move(observer))) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.observers.push_back(observer_);
}

CallOutcomeListening::~CallOutcomeListening() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase(registry.observers, observer_);
}

void ReportCallOutcome(std::string_view method, CallFailure failure) {
    Observers observers;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        observers = registry.observers;
    }
    // Outside the lock: an observer may wait for the window thread, and the window thread
    // may be creating or destroying a listener meanwhile.
    for (const auto& observer : observers) (*observer)(method, failure);
}

}  // namespace lz
