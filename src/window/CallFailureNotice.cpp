#include "window/CallFailureNotice.h"

#include <QPointer>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ui/PartedStatusBar.h"
#include "ui/WindowThread.h"
#include "window/CallFailureText.h"

namespace lz {
namespace {

// The workflows whose last call got no answer, in the order they began to fail, each with
// what its last call met; and the note last sent to the window. Shared with the observer,
// which may outlive the notice.
struct FailingWorkflows {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> failures;  // workflow, its failure text
    std::string sent;

    // Only an answer to a call of the same workflow ends its failure: a loop that answers
    // every few seconds says nothing about another one that keeps timing out.
    void Note(std::string_view method, CallFailure failure) {
        const std::string workflow = CallWorkflow(method);
        const std::string text = CallFailureText(method, failure);
        auto it = failures.begin();
        while (it != failures.end() && it->first != workflow) ++it;
        if (text.empty()) {
            if (it != failures.end()) failures.erase(it);
        } else if (it != failures.end()) {
            it->second = text;
        } else {
            failures.emplace_back(workflow, text);
        }
    }

    std::string Text() const {
        std::string text;
        for (const auto& failure : failures) {
            if (!text.empty()) text += "；";
            text += failure.second;
        }
        return text;
    }
};

CallOutcomeObserver NoteObserver(ui::PartedStatusBar* bar) {
    auto workflows = std::make_shared<FailingWorkflows>();
    return
        [bar = QPointer<ui::PartedStatusBar>(bar), workflows](std::string_view method, CallFailure failure) {
            std::lock_guard lock(workflows->mutex);
            workflows->Note(method, failure);
            std::string text = workflows->Text();
            if (text == workflows->sent) return;
            workflows->sent = text;
            // Posted under the lock, so that the notes reach the bar in the order they were
            // decided here. Posting only queues: nothing waits for the window thread.
            ui::PostToWindowThread([bar, text = std::move(text)] {
                if (bar) bar->SetNote(text);
            });
        };
}

}  // namespace

CallFailureNotice::CallFailureNotice(ui::PartedStatusBar* bar) : listening_(NoteObserver(bar)) {}

}  // namespace lz
