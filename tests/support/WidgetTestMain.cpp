// Runs widget tests inside a QApplication on Qt's offscreen platform (unless the
// environment names another one), so no display is needed. Qt's own texts are in
// Chinese, as in the program; kept choices go to a folder of the run's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "app/QtTranslations.h"

namespace {

// Each test starts as a first run does: with no choice kept by a test before it.
class FirstRunEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varavezu"), QStringLiteral("Varavezu"))
            .clear();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Outside a login session (a build that lists the tests, a container) there is no
    // runtime directory; the tests get a private one, as a session would give them.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.emplace().isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    // The choices that pages keep between runs go to a store of the tests' own, never
    // the user's.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    vz::installQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FirstRunEachTest);
    return RUN_ALL_TESTS();
}
