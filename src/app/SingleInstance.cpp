#include "app/SingleInstance.h"

#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>

namespace vz {

namespace {

const QByteArray kRaiseMessage = QByteArrayLiteral("raise\n");

// The runtime directory is private to the user; the temporary directory serves when
// there is none. The user id in the name keeps one user from blocking another.
QString SocketPath() {
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir() || !info.isWritable()) dir = QDir::tempPath();
    return dir + QStringLiteral("/varavezu-") + QString::number(getuid()) + QStringLiteral(".socket");
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), socketPath_(SocketPath()) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::claim() {
    if (askRunningInstance(300)) return false;

    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    if (!lock.tryLock(5000)) return true;  // no way to coordinate: run without the check

    // Another start may have begun listening while this one waited for the lock.
    if (askRunningInstance(1000)) return false;
    listen();
    return true;
}

bool SingleInstance::askRunningInstance(int timeoutMs) const {
    // In a shared temporary directory another user could listen under our name: only
    // a socket of our own is a running instance of ours.
    const QFileInfo file(socketPath_);
    if (file.exists() && file.ownerId() != getuid()) return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kRaiseMessage);
    socket.waitForBytesWritten(timeoutMs);
    // Wait for the running instance to close the connection, so the message is read.
    socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen() {
    // With access for the user only, the server is bound elsewhere and renamed onto
    // the path, so a socket file left by an instance that died is simply replaced; a
    // file of another user's in a shared directory is not, and the start goes on
    // without the check.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(socketPath_);
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < kRaiseMessage.size()) return;
            if (socket->read(kRaiseMessage.size()) == kRaiseMessage) emit raiseRequested();
            socket->disconnectFromServer();
        });
    }
}

}  // namespace vz
