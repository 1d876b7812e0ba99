// One instance per user, within one process: the first claim listens, a second hands
// over to it and does not run; on Linux a claim that comes while another start holds the
// lock hands over to it once it listens, the socket is the user's alone, replaces one
// that a dead instance left and goes with the instance that made it, and a link in the
// lock file's place is not followed. (tests/e2e checks the same across processes and users.)

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

#include "app/SingleInstance.h"
#include "unit/NamedCases.h"

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
#endif

using namespace vz;

namespace {

// A second start on a thread of its own, as in a process of its own: whether its claim
// let it run, and whether it listens.
struct SecondStart {
    bool runs = true;
    bool listens = true;
    const std::unique_ptr<QThread> thread{QThread::create([this] {
        SingleInstance instance;
        runs = instance.claim();
        listens = instance.isListening();
    })};
    SecondStart() { thread->start(); }
    ~SecondStart() { thread->wait(); }
};

// Each test with a runtime directory of its own, so that no other instance answers.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        kept_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", kept_); }

    QString socketPath() const { return userInstanceAddress().serverName; }

    QTemporaryDir runtime_;
    QByteArray kept_;
};

TEST_F(SingleInstanceTest, ASecondClaimHandsOverToTheFirst) {
    SingleInstance first;
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.isListening());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    // The second start waits for the first to read its request, which the first does in
    // its event loop.
    SecondStart second;
    EXPECT_TRUE(raised.wait(5000));
    ASSERT_TRUE(second.thread->wait(5000));
    EXPECT_FALSE(second.runs);
    EXPECT_FALSE(second.listens);
    EXPECT_EQ(raised.count(), 1);
}

#ifndef Q_OS_WIN

TEST_F(SingleInstanceTest, ListensOnASocketOfTheUsersAloneAndTakesItAwayAtTheEnd) {
    auto instance = std::make_unique<SingleInstance>();
    ASSERT_TRUE(instance->claim());
    struct stat file {};
    ASSERT_EQ(lstat(QFile::encodeName(socketPath()).constData(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    EXPECT_EQ(file.st_uid, getuid());
    EXPECT_EQ(file.st_mode & 077, 0u) << "mode " << std::oct << (file.st_mode & 0777);

    instance.reset();
    EXPECT_FALSE(QFile::exists(socketPath()));
    // A later start claims again.
    SingleInstance later;
    EXPECT_TRUE(later.claim());
}

// How many of this process's open files are the file at the path.
int timesOpen(const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    int times = 0;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System)) {
        if (fd.symLinkTarget() == file) ++times;
    }
    return times;
}

// The test plays a first start that holds the lock: a second start that comes then finds
// no instance, waits for the lock, and once the first has begun to listen and let the
// lock go, hands over to it instead of listening too.
TEST_F(SingleInstanceTest, AClaimWhileAnotherStartHoldsTheLockHandsOverOnceThatOneListens) {
    const InstanceAddress address = userInstanceAddress();
    std::unique_ptr<InstanceLock> firstsLock = takeInstanceLock(address.lockPath, 0);
    ASSERT_NE(firstsLock, nullptr);

    SecondStart second;
    // The second start has asked for an instance and found none once it opens the lock file.
    QElapsedTimer waited;
    waited.start();
    while (timesOpen(address.lockPath) < 2 && !second.thread->isFinished() && !waited.hasExpired(5000))
        QThread::msleep(1);
    ASSERT_EQ(timesOpen(address.lockPath), 2) << "the second start does not wait for the lock";

    QLocalServer first;
    ASSERT_TRUE(listenPrivately(first, address.serverName));
    QByteArray received;
    QObject::connect(&first, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = first.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [&received, socket] {
            received += socket->readAll();
            if (received.endsWith('\n')) socket->disconnectFromServer();
        });
    });
    firstsLock.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.thread->isFinished(); }, 5000));
    EXPECT_FALSE(second.runs);
    EXPECT_FALSE(second.listens);
    EXPECT_EQ(received, QByteArrayLiteral("raise\n"));
    first.close();
    removeServerName(address.serverName);
}

TEST_F(SingleInstanceTest, ReplacesTheSocketADeadInstanceLeft) {
    // A socket file that nothing listens on any more, as a killed instance leaves it.
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int dead = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(dead, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(dead);
    ASSERT_TRUE(QFile::exists(socketPath()));

    SingleInstance instance;
    ASSERT_TRUE(instance.claim());
    EXPECT_TRUE(instance.isListening());
    QLocalSocket client;
    client.connectToServer(socketPath());
    EXPECT_TRUE(client.waitForConnected(1000)) << client.errorString().toStdString();
}

// Without a runtime directory the lock file is kept in the temporary directory, where
// any user can leave a link in its place, pointing at a file of ours: the start opens no
// file through it, so it neither makes nor changes the file, and having no lock it runs
// without the check (a start that had locked the file through the link would listen).
struct LinkedLock {
    const char* name;
    bool targetExists;
};

void PrintTo(const LinkedLock& row, std::ostream* os) {
    *os << row.name;
}

const LinkedLock kLinkedLocks[] = {
    {"ToAMissingFile", false},
    {"ToAFileOfTheUsers", true},
};

class LinkedLockTest : public SingleInstanceTest, public ::testing::WithParamInterface<LinkedLock> {
protected:
    void SetUp() override {
        SingleInstanceTest::SetUp();
        ASSERT_TRUE(sharedTemp_.isValid());
        ASSERT_TRUE(own_.isValid());
        ASSERT_EQ(chmod(QFile::encodeName(sharedTemp_.path()).constData(), 01777), 0);
        keptTemp_ = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray());
        qputenv("TMPDIR", QFile::encodeName(sharedTemp_.path()));
    }
    void TearDown() override {
        qputenv("TMPDIR", keptTemp_);
        SingleInstanceTest::TearDown();
    }

    QTemporaryDir sharedTemp_;
    QTemporaryDir own_;
    QByteArray keptTemp_;
};

TEST_P(LinkedLockTest, IsNotFollowedAndTheStartRunsWithoutTheCheck) {
    const QString lockPath = userInstanceAddress().lockPath;
    ASSERT_TRUE(lockPath.startsWith(sharedTemp_.path() + u'/')) << lockPath.toStdString();
    const QString target = own_.filePath(QStringLiteral("notes.txt"));
    const QByteArray text = QByteArrayLiteral("the user's own\n");
    if (GetParam().targetExists) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    // A link of the user's own: the system's guard against links in a shared directory
    // (fs.protected_symlinks) lets their owner follow them, so only the program's refusal
    // stops it here.
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(lockPath).constData()), 0)
        << std::strerror(errno);

    SingleInstance instance;
    EXPECT_TRUE(instance.claim());
    EXPECT_FALSE(instance.isListening());

    EXPECT_EQ(QFile::symLinkTarget(lockPath), target);
    EXPECT_EQ(QFile::exists(target), GetParam().targetExists);
    if (GetParam().targetExists) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), text);
    }
}

INSTANTIATE_TEST_SUITE_P(LockFile, LinkedLockTest, ::testing::ValuesIn(kLinkedLocks), vz::testing::RowName());

#endif

}  // namespace
