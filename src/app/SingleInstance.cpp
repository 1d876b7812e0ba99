#include "app/SingleInstance.h"

#include <QLocalSocket>
#include <QLockFile>

namespace vz {

namespace {

const QByteArray kRaiseMessage = QByteArrayLiteral("raise\n");

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), address_(UserInstanceAddress()) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::claim() {
    if (askRunningInstance(300)) return false;

    QLockFile lock(address_.lockPath);
    if (!lock.tryLock(5000)) return true;  // no way to coordinate: run without the check

    // Another start may have begun listening while this one waited for the lock.
    if (askRunningInstance(1000)) return false;
    listen();
    return true;
}

bool SingleInstance::askRunningInstance(int timeoutMs) const {
    if (HeldByAnotherUser(address_.serverName)) return false;
    QLocalSocket socket;
    socket.connectToServer(address_.serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kRaiseMessage);
    socket.waitForBytesWritten(timeoutMs);
    // Wait for the running instance to close the connection, so the message is read.
    socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen() {
    // With access for the user only, a Unix socket is bound elsewhere and renamed onto
    // the path, so a socket file left by an instance that died is simply replaced; a
    // file of another user's in a shared directory is not, and the start goes on
    // without the check.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(address_.serverName);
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
