// One instance per user, within one process: the first claim listens, a second hands
// over to it and does not run; on Linux the socket is the user's alone, replaces one that a dead
// instance left and goes with the instance that made it. (tests/e2e checks the same
// across processes and users.)

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "app/SingleInstance.h"

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

using namespace vz;

namespace {

// Each test with a runtime directory of its own, so that no other instance answers.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        kept_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", kept_); }

    QString socketPath() const { return UserInstanceAddress().serverName; }

    QTemporaryDir runtime_;
    QByteArray kept_;
};

TEST_F(SingleInstanceTest, ASecondClaimHandsOverToTheFirst) {
    SingleInstance first;
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.isListening());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    // The second start on a thread of its own, as in a process of its own: it waits for
    // the first to read its request, which the first does in its event loop.
    bool secondRuns = true;
    bool secondListens = true;
    const std::unique_ptr<QThread> second(QThread::create([&] {
        SingleInstance instance;
        secondRuns = instance.claim();
        secondListens = instance.isListening();
    }));
    second->start();
    EXPECT_TRUE(raised.wait(5000));
    ASSERT_TRUE(second->wait(5000));
    EXPECT_FALSE(secondRuns);
    EXPECT_FALSE(secondListens);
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

#endif

}  // namespace
