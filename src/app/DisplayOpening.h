#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace lz {

// Held while the application object connects to the window system. Qt ends a program whose
// display cannot be reached with a fatal message and an abort (a core dump over ssh); the
// client says so in one line instead and ends with status 1. Qt's warnings of the attempt
// are kept back meanwhile and passed on once the display is open.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    static std::vector<Held> held_;
    static QtMessageHandler previous_;
};

}  // namespace lz
