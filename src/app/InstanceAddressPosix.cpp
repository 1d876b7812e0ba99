#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "app/InstanceAddress.h"

namespace vz {

// The runtime directory is private to the user; the temporary directory serves when
// there is none. The user id in the name keeps one user from blocking another.
InstanceAddress UserInstanceAddress() {
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir() || !info.isWritable()) dir = QDir::tempPath();
    const QString socket = dir + QStringLiteral("/varavezu-") + QString::number(getuid()) + QStringLiteral(".socket");
    return {socket, socket + QStringLiteral(".lock")};
}

// In a shared temporary directory another user could listen under our name: only a
// socket of our own is a running instance of ours.
bool HeldByAnotherUser(const QString& serverName) {
    const QFileInfo file(serverName);
    return file.exists() && file.ownerId() != getuid();
}

}  // namespace vz
