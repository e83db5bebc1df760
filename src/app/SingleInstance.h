#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

namespace lz {

// One client per store: two clients on one account would poll, take and release each
// other's numbers. The first start locks the store and listens on a per-user local
// socket; a later start asks it to bring its window to the front and ends. A lock whose
// process is gone (killed, crashed) does not count.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        kFirst,       // this process is the client of the store
        kHandedOver,  // the running client was asked to come to the front
        kNoAnswer,    // another process holds the store and does not answer
    };

    explicit SingleInstance(const QString& storeRoot, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the store, or hands over to the client that has it. A store that cannot be
    // locked at all (no right to create its directory) does not keep the client from
    // starting.
    Outcome Claim();

private:
    // Where the running client listens for later starts of the same store.
    static QString ServerName(const QString& storeRoot);
    void Serve(QLocalSocket* socket);
    bool AskRunningClient();

    QString storeRoot_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

// The window a user means by "the client": an open modal dialog first, else the main
// window, else any visible window of the client. Shown normal, raised and activated.
void BringClientToFront();

}  // namespace lz
