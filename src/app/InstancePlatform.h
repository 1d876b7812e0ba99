#pragma once
// What the single-instance check needs of the platform: where the user's running
// instance is found, the lock that serialises the check-and-listen, the connection to a
// running instance and the listening with access for the user alone; and the mark of a
// running program that an installer looks for. Each platform has
// its own (InstancePlatformPosix.cpp, InstancePlatformWindows.cpp); the user is in every
// name, so that one user can neither raise nor block another's window.

#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <memory>

namespace vz {

struct InstanceAddress {
    QString serverName;  // for QLocalServer and QLocalSocket
    QString lockPath;
};

InstanceAddress userInstanceAddress();

// True when the server name is held by another user: then it is no instance of ours.
bool heldByAnotherUser(const QString& serverName);

// A connection to the instance listening on the name; null when none listens there.
std::unique_ptr<QLocalSocket> connectToInstance(const QString& serverName, int timeoutMs);

// Listens on the name with access for the user alone, in the place of anything a dead
// instance left there. False when the name cannot be had (a file of another user's holds
// it, say): then the program runs without the check.
bool listenPrivately(QLocalServer& server, const QString& serverName);

// Takes away what listening left under the name, once the server has closed.
void removeServerName(const QString& serverName);

// The lock at a path, held while it lives; a second process waits for it.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
};

// The lock, taken within the time; null when it could not be (it cannot be made there,
// or another process held it all that time).
std::unique_ptr<InstanceLock> takeInstanceLock(const QString& path, int timeoutMs);

// Held by every process of the program while it lives: its files are in use until it
// ends, so the Windows installer and uninstaller look for the mark and change no file
// while it exists.
class RunningMark {
public:
    virtual ~RunningMark() = default;
};

// The mark, or null where nothing looks for one (or it cannot be made).
std::unique_ptr<RunningMark> markProgramRunning();

}  // namespace vz
