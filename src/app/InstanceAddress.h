#pragma once
// Where the running instance of this user is found: the name its local server listens
// on and the lock file that serialises the check-and-listen. Each platform has its own
// (InstanceAddressPosix.cpp, InstanceAddressWindows.cpp); the user is in both names, so
// that one user can neither raise nor block another's window.

#include <QString>

namespace vz {

struct InstanceAddress {
    QString serverName;  // for QLocalServer::listen and QLocalSocket::connectToServer
    QString lockPath;
};

InstanceAddress UserInstanceAddress();

// True when the server name is held by another user: then it is no instance of ours.
bool HeldByAnotherUser(const QString& serverName);

}  // namespace vz
