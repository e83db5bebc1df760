#pragma once

#include <QObject>
#include <string>

class QEventLoop;
class QLabel;
class QWidget;

namespace lz {

// The start-up version check's decision, which a login waits for: start-up goes on, or the
// announced update takes over from the login window.
class VersionCheckGate : public QObject {
    Q_OBJECT
public:
    // The update hides window; a login that waits says so in waitingLabel.
    VersionCheckGate(QWidget* window, QLabel* waitingLabel);

    // The version check has let start-up go on (or the program does not update itself).
    void GoOn();
    // The version check has announced a new version. A login waiting for the decision runs
    // the update itself; otherwise it runs now, or once an open dialog has closed.
    void Announce(std::string version);

    // Waits, with the window painting but taking no input, until the version check has
    // decided; runs an announced update. True when start-up goes on.
    bool WaitForVersionCheck();
    // Runs the announced update unless a dialog of the window is open (it runs once the
    // dialog has closed).
    void RunAnnouncedUpdateWhenFree();

    bool StartupGoesOn() const { return version_ == Version::GoesOn; }
    // An announced update has taken over start-up.
    bool UpdateTookOver() const { return version_ == Version::Ended; }

Q_SIGNALS:
    // The announced update has run and returned: the program is to end.
    void StartupEnded();

private:
    enum class Version { Pending, GoesOn, Ended };

    QWidget* window_;
    QLabel* waitingLabel_;
    Version version_ = Version::Pending;
    bool updateAnnounced_ = false;
    std::string announcedVersion_;
    QEventLoop* versionWait_ = nullptr;
};

}  // namespace lz
