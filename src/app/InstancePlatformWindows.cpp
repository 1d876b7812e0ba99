#include <windows.h>
// after windows.h
#include <sddl.h>

#include <QDir>
#include <QLockFile>

#include "app/InstancePlatform.h"

namespace vz {

namespace {

// The user's security identifier ("S-1-5-21-..."), which no other account shares;
// the user name when the process token cannot be read.
QString userSid() {
    QString sid = qEnvironmentVariable("USERNAME");
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(qsizetype(size), '\0');
    wchar_t* text = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

}  // namespace

// A named pipe of the session, with the user's SID in its name; the lock in the user's
// own temporary folder.
InstanceAddress userInstanceAddress() {
    const QString name = QStringLiteral("varavezu-") + userSid();
    return {name, QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".lock")};
}

// A pipe that another user made under our name does not let us in (its default access
// gives others reading only), so the connect fails and the start runs; nothing is left
// to check before it.
bool heldByAnotherUser(const QString&) {
    return false;
}

std::unique_ptr<QLocalSocket> connectToInstance(const QString& serverName, int timeoutMs) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(serverName);
    if (!socket->waitForConnected(timeoutMs)) return nullptr;
    return socket;
}

// The pipe's access list grants the user alone.
bool listenPrivately(QLocalServer& server, const QString& serverName) {
    server.setSocketOptions(QLocalServer::UserAccessOption);
    return server.listen(serverName);
}

// A pipe ends with its server.
void removeServerName(const QString&) {}

namespace {

class LockFileHeld : public InstanceLock {
public:
    explicit LockFileHeld(const QString& path) : file_(path) {}
    bool tryLock(int timeoutMs) { return file_.tryLock(timeoutMs); }

private:
    QLockFile file_;
};

}  // namespace

std::unique_ptr<InstanceLock> takeInstanceLock(const QString& path, int timeoutMs) {
    auto lock = std::make_unique<LockFileHeld>(path);
    if (!lock->tryLock(timeoutMs)) return nullptr;
    return lock;
}

namespace {

class MutexHeld : public RunningMark {
public:
    explicit MutexHeld(HANDLE mutex) : mutex_(mutex) {}
    ~MutexHeld() override { CloseHandle(mutex_); }
    MutexHeld(const MutexHeld&) = delete;
    MutexHeld& operator=(const MutexHeld&) = delete;

private:
    HANDLE mutex_;
};

}  // namespace

// A mutex of the session named after the user, which the system takes away with the
// last process that holds it, however that ends. The installer and the uninstaller
// (packaging/windows/shared.nsh) build the same name from the same SID; a mutex is
// only opened there, never owned, so whether this process owns it does not matter.
std::unique_ptr<RunningMark> markProgramRunning() {
    const QString name = QStringLiteral("Local\\varavezu-running-") + userSid();
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    if (mutex == nullptr) return nullptr;
    return std::make_unique<MutexHeld>(mutex);
}

}  // namespace vz
