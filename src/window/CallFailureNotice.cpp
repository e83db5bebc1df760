#include "window/CallFailureNotice.h"

#include <QPointer>
#include <mutex>
#include <string>

#include "ui/PartedStatusBar.h"
#include "ui/WindowThread.h"
#include "window/CallFailureText.h"

namespace lz {
namespace {

// The note last sent to the window; shared with the observer, which may outlive the notice.
struct SentNote {
    std::mutex mutex;
    std::string text;
};

CallOutcomeObserver NoteObserver(ui::PartedStatusBar* bar) {
    auto sent = std::make_shared<SentNote>();
    return [bar = QPointer<ui::PartedStatusBar>(bar), sent](std::string_view method, CallFailure failure) {
        const std::string text = CallFailureText(method, failure);
        std::lock_guard lock(sent->mutex);
        if (text == sent->text) return;
        sent->text = text;
        // Posted under the lock, so that the notes reach the bar in the order they were
        // decided here. Posting only queues: nothing waits for the window thread.
        ui::PostToWindowThread([bar, text] {
            if (bar) bar->SetNote(text);
        });
    };
}

}  // namespace

CallFailureNotice::CallFailureNotice(ui::PartedStatusBar* bar) : listening_(NoteObserver(bar)) {}

}  // namespace lz
