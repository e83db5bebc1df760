#pragma once

#include <time.h>

#include <QByteArray>
#include <QtGlobal>

namespace lz::test {

// Makes a time zone the local one for as long as the object lives.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone) : old_(qgetenv("TZ")), hadOld_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalTimeZone() {
        if (hadOld_) {
            qputenv("TZ", old_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    QByteArray old_;
    bool hadOld_;
};

}  // namespace lz::test
