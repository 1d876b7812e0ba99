// A soak test: thousands of random user actions on the real window, pointer and
// keyboard, against the test's own model of what the window should show. After every
// action each table of the page shown is read cell by cell through its model and
// compared with the model: the lit cell and headers, the marked picks, the header
// texts of the page shown, plus the rules that always hold. A run is fixed by its
// seed, which is printed at the start; to replay a run:
//   VZ_SOAK_SEED=<seed> VZ_SOAK_ACTIONS=<count> build/tests/widgets_soak_test
//
// The test's model of the window, its checks and its random user are in tests/widgets/soak/;
// here they run.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <deque>
#include <iostream>
#include <string>

#include "support/WindowDriver.h"
#include "widgets/soak/RandomUser.h"
#include "widgets/soak/SoakChecks.h"
#include "widgets/soak/SoakModel.h"

using namespace vz::test;
using namespace vz::test::soak;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr long kDefaultActions = 20000;
constexpr size_t kActionsShownOnFailure = 30;

struct Settings {
    std::uint64_t seed = kDefaultSeed;
    long actions = kDefaultActions;

    static Settings fromEnvironment() {
        Settings s;
        bool ok = false;
        const qulonglong seed = qEnvironmentVariable("VZ_SOAK_SEED").toULongLong(&ok);
        if (ok) s.seed = seed;
        const long actions = qEnvironmentVariable("VZ_SOAK_ACTIONS").toLong(&ok);
        if (ok && actions >= 0) s.actions = actions;
        return s;
    }
};

QString recent(const std::deque<QString>& actions) {
    QString text;
    for (const QString& a : actions) text += QStringLiteral("    ") + a + u'\n';
    return text;
}

TEST(SoakTest, RandomUserActionsKeepTheWindowAsItsModelSays) {
    const Settings settings = Settings::fromEnvironment();
    std::cout << "[   soak   ] seed " << settings.seed << ", " << settings.actions
              << " actions (replay: VZ_SOAK_SEED=" << settings.seed << " VZ_SOAK_ACTIONS=" << settings.actions << ")"
              << std::endl;
    RecordProperty("seed", std::to_string(settings.seed));

    auto window = openWindow();
    WindowModel model;
    const ControlNames names(*window);
    const int widgets = widgetCount(*window);
    const Broken atStart = brokenRules(*window, model, names, widgets);
    ASSERT_TRUE(atStart.isEmpty()) << "before any action: " << atStart.join(QStringLiteral("; ")).toStdString();

    RandomUser user(*window, model, names, settings.seed);
    std::deque<QString> lastActions;
    QElapsedTimer timer;
    timer.start();
    long done = 0;
    while (done < settings.actions) {
        ++done;
        lastActions.push_back(QStringLiteral("#%1 %2").arg(done).arg(user.act()));
        if (lastActions.size() > kActionsShownOnFailure) lastActions.pop_front();
        QCoreApplication::processEvents();
        const Broken broken = brokenRules(*window, model, names, widgets);
        if (!broken.isEmpty()) {
            ADD_FAILURE() << "seed " << settings.seed << ", after action " << done << ":\n  "
                          << broken.join(QStringLiteral("\n  ")).toStdString() << "\n  the last actions:\n"
                          << recent(lastActions).toStdString();
            break;
        }
    }
    std::cout << "[   soak   ] " << done << " actions in " << timer.elapsed() << " ms" << std::endl;
}

}  // namespace
