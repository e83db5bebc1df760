#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMainWindow>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include "app/PrivateDirectory.h"

namespace lz {
namespace {

constexpr char kRaiseRequest[] = "raise";
constexpr char kAnswer[] = "ok";
// How long a later start keeps trying to reach a client that holds the store: the first
// one may be between taking the lock and listening.
constexpr int kHandOverMs = 5000;
constexpr int kAnswerMs = 5000;

// The desktop's launchers give a started program a token that lets its window take the
// focus (Wayland) or end the launch feedback (X11); a later start hands its token on.
constexpr const char* kActivationToken = "XDG_ACTIVATION_TOKEN";

}  // namespace

SingleInstance::SingleInstance(const QString& storeRoot, QObject* parent)
    : QObject(parent), storeRoot_(storeRoot) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) Serve(socket);
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString& storeRoot) {
    QString root = QFileInfo(storeRoot).canonicalFilePath();
    if (root.isEmpty()) root = QFileInfo(storeRoot).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(root.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    // The runtime directory belongs to the user alone (0700), and a path there stays short
    // enough for a socket address whatever the store's path is.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/lanzetong-") +
           QString::fromLatin1(hash);
}

SingleInstance::Outcome SingleInstance::Claim() {
    if (!MakePrivateDirectories(storeRoot_.toStdString())) return Outcome::kFirst;
    lock_ = std::make_unique<QLockFile>(QDir(storeRoot_).filePath(QStringLiteral("instance.lock")));
    // Held for the whole run: only a holder that is gone makes the lock stale, never its age.
    lock_->setStaleLockTime(0);
    const QString name = ServerName(storeRoot_);
    const QDeadlineTimer deadline(kHandOverMs);
    while (true) {
        // tryLock removes the lock of a process that no longer runs.
        if (lock_->tryLock(0)) {
            // Whatever socket is left there belongs to a client that has gone.
            QLocalServer::removeServer(name);
            server_.listen(name);
            return Outcome::kFirst;
        }
        if (lock_->error() != QLockFile::LockFailedError) return Outcome::kFirst;
        if (AskRunningClient()) return Outcome::kHandedOver;
        if (deadline.hasExpired()) return Outcome::kNoAnswer;
        QThread::msleep(100);
    }
}

bool SingleInstance::AskRunningClient() {
    QLocalSocket socket;
    socket.connectToServer(ServerName(storeRoot_));
    if (!socket.waitForConnected(1000)) return false;
    socket.write(QByteArray(kRaiseRequest) + '\n' + qgetenv(kActivationToken) + '\n');
    if (!socket.waitForBytesWritten(1000)) return false;
    const QDeadlineTimer deadline(kAnswerMs);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return socket.readLine().trimmed() == kAnswer;
}

void SingleInstance::Serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // The request is two lines: what is asked, and the launcher's token (maybe empty).
        // Anything longer is not from a start of ours.
        if (socket->bytesAvailable() > 4096) {
            socket->abort();
            return;
        }
        const QList<QByteArray> lines = socket->peek(socket->bytesAvailable()).split('\n');
        if (lines.size() < 3) return;
        socket->readAll();
        if (lines[0] != kRaiseRequest) {
            socket->abort();
            return;
        }
        if (!lines[1].isEmpty()) qputenv(kActivationToken, lines[1]);
        BringClientToFront();
        socket->write(QByteArray(kAnswer) + '\n');
        socket->disconnectFromServer();
    });
}

void BringClientToFront() {
    QWidget* front = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        if (!front && qobject_cast<QMainWindow*>(window)) front = window;
    }
    if (!front) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
                front = window;
                break;
            }
        }
    }
    if (!front) return;
    front->raise();
    front->activateWindow();
}

}  // namespace lz
