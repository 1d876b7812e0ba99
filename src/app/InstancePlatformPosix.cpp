// The single-instance check on a Unix socket in the user's runtime directory, with the
// system's calls: a start that finds no instance (nearly every start) makes a handful of
// them, before its window is made.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <optional>

#include "app/InstancePlatform.h"

namespace vz {

namespace {

// The socket address of a path (in the file system's encoding), when the path fits into one.
std::optional<sockaddr_un> socketAddress(const QByteArray& bytes) {
    sockaddr_un address{};
    if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return address;
}

const sockaddr* asSocketAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

int newUnixSocket(int flags = 0) {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

class FlockHeld : public InstanceLock {
public:
    explicit FlockHeld(int fd) : fd_(fd) {}
    ~FlockHeld() override { ::close(fd_); }
    FlockHeld(const FlockHeld&) = delete;
    FlockHeld& operator=(const FlockHeld&) = delete;

private:
    int fd_;
};

}  // namespace

// The runtime directory is private to the user; the temporary directory serves when
// there is none. The user id in the name keeps one user from blocking another.
InstanceAddress userInstanceAddress() {
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir() || !info.isWritable()) dir = QDir::tempPath();
    const QString socket = dir + QStringLiteral("/varavezu-") + QString::number(getuid()) + QStringLiteral(".socket");
    return {socket, socket + QStringLiteral(".lock")};
}

// In a shared temporary directory another user could listen under our name: only a
// socket of our own is a running instance of ours.
bool heldByAnotherUser(const QString& serverName) {
    struct stat file {};
    return ::lstat(QFile::encodeName(serverName).constData(), &file) == 0 && file.st_uid != getuid();
}

// A local socket's connect is answered at once, so there is no time to wait for: no file,
// a file left by a dead instance and an instance too busy to take more connections all
// end the attempt at once.
std::unique_ptr<QLocalSocket> connectToInstance(const QString& serverName, int) {
    const std::optional<sockaddr_un> address = socketAddress(QFile::encodeName(serverName));
    if (!address) return nullptr;
    const int fd = newUnixSocket(SOCK_NONBLOCK);
    if (fd < 0) return nullptr;
    if (::connect(fd, asSocketAddress(*address), sizeof(*address)) != 0) {
        ::close(fd);
        return nullptr;
    }
    auto socket = std::make_unique<QLocalSocket>();
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        return nullptr;
    }
    return socket;
}

// The socket is bound under a name of this process's beside the path, made the user's
// alone before it listens (until then a connect is refused), and renamed onto the path:
// a socket left by an instance that died is replaced at once, while a file of another
// user's in a shared directory is not (the rename fails there). The caller holds the
// instance lock, so no other start renames at the same time.
bool listenPrivately(QLocalServer& server, const QString& serverName) {
    const QByteArray path = QFile::encodeName(serverName);
    const QByteArray own = path + '.' + QByteArray::number(getpid());
    const std::optional<sockaddr_un> address = socketAddress(own);
    if (!address) return false;
    const int fd = newUnixSocket();
    if (fd < 0) return false;
    ::unlink(own.constData());  // left by an earlier process of the same number
    const bool listening = ::bind(fd, asSocketAddress(*address), sizeof(*address)) == 0 &&
                           ::chmod(own.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, SOMAXCONN) == 0;
    if (listening && ::rename(own.constData(), path.constData()) == 0 && server.listen(fd)) {
        return true;
    }
    ::unlink(own.constData());
    ::close(fd);
    return false;
}

void removeServerName(const QString& serverName) {
    ::unlink(QFile::encodeName(serverName).constData());
}

// An advisory lock on the file, which the system lets go of when the process ends,
// however it ends. The file stays: removing it could let a start that waited on the old
// file and one that made a new file both hold "the" lock. A link in its place, which
// another user could leave in a shared directory, is not followed.
std::unique_ptr<InstanceLock> takeInstanceLock(const QString& path, int timeoutMs) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.hasExpired(timeoutMs)) {
            ::close(fd);
            return nullptr;
        }
        QThread::msleep(10);
    }
    return std::make_unique<FlockHeld>(fd);
}

// No installer on these systems asks whether the program runs: a package manager replaces
// a running program's files without harm.
std::unique_ptr<RunningMark> markProgramRunning() {
    return nullptr;
}

}  // namespace vz
