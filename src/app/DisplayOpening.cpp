#include "app/DisplayOpening.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace lz {

std::vector<DisplayOpening::Held> DisplayOpening::held_;
QtMessageHandler DisplayOpening::previous_ = nullptr;

DisplayOpening::DisplayOpening() {
    previous_ = qInstallMessageHandler(&DisplayOpening::Handle);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(previous_);
    for (const Held& held : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        if (previous_) {
            previous_(held.type, context, held.message);
        } else {
            qt_message_output(held.type, context, held.message);
        }
    }
    held_.clear();
}

void DisplayOpening::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held_.push_back({type, QByteArray(context.category ? context.category : ""), message});
        return;
    }
    // "This application failed to start because no Qt platform plugin could be initialized."
    if (!message.contains(QLatin1String("platform plugin"))) {
        if (previous_)
            previous_(type, context, message);
        else
            qt_message_output(type, context, message);
        return;
    }
    const auto value = [](const char* name) {
        const char* text = std::getenv(name);
        return (text && *text) ? text : "unset";
    };
    std::fprintf(stderr,
                 "lanzetong: cannot open its window: no display reachable (DISPLAY %s, WAYLAND_DISPLAY %s)\n",
                 value("DISPLAY"), value("WAYLAND_DISPLAY"));
    std::fflush(stderr);
    // Nothing of the half-made application object may run on the way out.
    _exit(1);
}

}  // namespace lz
