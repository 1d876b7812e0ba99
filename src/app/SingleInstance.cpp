#include "app/SingleInstance.h"

#include <QLocalSocket>

namespace vz {

namespace {

const QByteArray kRaiseMessage = QByteArrayLiteral("raise\n");

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), address_(userInstanceAddress()) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() {
    if (!server_.isListening()) return;
    server_.close();
    removeServerName(address_.serverName);
}

bool SingleInstance::claim() {
    if (askRunningInstance(300)) return false;

    const std::unique_ptr<InstanceLock> lock = takeInstanceLock(address_.lockPath, 5000);
    if (!lock) return true;  // no way to coordinate: run without the check

    // Another start may have begun listening while this one waited for the lock.
    if (askRunningInstance(1000)) return false;
    listenPrivately(server_, address_.serverName);
    return true;
}

bool SingleInstance::askRunningInstance(int timeoutMs) const {
    if (heldByAnotherUser(address_.serverName)) return false;
    const std::unique_ptr<QLocalSocket> socket = connectToInstance(address_.serverName, timeoutMs);
    if (!socket) return false;
    socket->write(kRaiseMessage);
    socket->waitForBytesWritten(timeoutMs);
    // Wait for the running instance to close the connection, so the message is read.
    socket->waitForDisconnected(timeoutMs);
    return true;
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
