#include "ColdStart.h"

#include <sched.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "BareWindow.h"
#include "BenchWindow.h"
#include "BudgetCheck.h"
#include "CellFloor.h"
#include "Figures.h"
#include "app/PlatformChoice.h"
#include "app/ProgramStart.h"
#include "app/SingleInstance.h"
#include "beambars/BeamBarLogic.h"
#include "designdata/Bars.h"
#include "grid/Colours.h"
#include "grid/Fonts.h"
#include "grid/GridLayout.h"
#include "grid/Twips.h"
#include "numbers/NumbersAndLists.h"
#include "pages/PageFrame.h"

namespace vz::bench {

namespace {

// The start table's cells as the program first shows them, made from the beam bar
// logic and the grid layout instead of the window: the counts and diameters, the areas
// and the corner's labels in the corner's typeface. Boxes are in the page frame.
std::vector<ShownCell> startTableCells() {
    constexpr int kColumns = 11;     // the header and the ten counts of the first page
    constexpr int kKeptBelow = 615;  // the room the start page keeps below its table
    const std::vector<int> diameters = listNumbers(kBarDiameterList);
    const int rows = static_cast<int>(diameters.size()) + 1;
    const CellSize size = standardCellSize(kPageFrameHeight, kPageFrameWidth, rows, kColumns, kKeptBelow);
    const QFont font = cjkFont(QStringLiteral("宋体"), 9);
    std::vector<ShownCell> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const TwipsBox t = standardCellBox(r, c, size);
            const QRect box = twipsRect(t.left, t.top, t.width, t.height);
            const QColor fill = r == 0 || c == 0 ? colours::kHeader : QColor(Qt::white);
            if (r == 0 && c == 0) {
                cells.push_back(
                    {box, fill, Qt::black, cjkFont(QStringLiteral("黑体"), 10), QStringLiteral("φ n"), true});
                continue;
            }
            const int d = r == 0 ? 0 : numberAt(diameters, r - 1);
            const QString text = r == 0   ? QString::number(c)
                                 : c == 0 ? QString::number(d)
                                          : QString::number(beambars::area(d, c));
            cells.push_back({box, fill, Qt::black, font, text, false});
        }
    }
    return cells;
}

// Qt's own controls where the start page has its frames, result boxes and cover
// selector, set up as a plain program would: the three captioned frames, the two
// read-only boxes in the bold font and the selector with the covers, "30" shown.
void addStartControls(QWidget* frame) {
    const auto group = [frame](const char* caption, int left, int width) {
        auto* box = new QGroupBox(QString::fromUtf8(caption), frame);
        box->setGeometry(twipsRect(left, 4680, width, 615));
        return box;
    };
    const auto resultBox = [](QWidget* group, int left, int width, int height) {
        auto* box = new QLineEdit(group);
        box->setGeometry(twipsRect(left, 240, width, height));
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFont(cjkFont(QStringLiteral("宋体"), 9, true));
    };
    resultBox(group("查询结果:", 120, 1815), 120, 1530, 270);
    resultBox(group("面积合计:", 2040, 3015), 240, 2655, 280);
    auto* selector = new QComboBox(group("保护层厚度:", 5160, 1455));
    selector->setGeometry(twipsRect(120, 240, 1095, 300));
    selector->addItems(listItems(kCoverList));
    selector->setCurrentIndex(3);
}

// The bare window with one plain widget in the place of the start page, painting its
// table in the fonts the start page uses, and Qt's own controls in the place of the
// page's: what the first window costs without any of the program's own machinery.
// Without `controls`, the table alone.
std::unique_ptr<QMainWindow> makeBareWindowWithStartPage(bool controls) {
    constexpr int kFrameTop = 600;  // the page frames' place in the window, in twips
    // The window's font is the default font, as in the program: a new line edit lays
    // out its empty text in the default font before it takes its own.
    QApplication::setFont(cjkFont(QStringLiteral("宋体"), 9));
    auto window = makeBareWindow();
    const QRect frame = twipsRect(kGridMargin, kFrameTop, kPageFrameWidth, kPageFrameHeight);
    auto* floor = new CellFloor(startTableCells(), frame.size(), window.get());
    floor->move(frame.topLeft());
    if (controls) addStartControls(floor);
    return window;
}

// The kinds of start measured, by the name that --first-paint takes.
enum Kind { kApp, kBare, kStartTable, kStartPage, kKindCount };
constexpr const char* kKindNames[kKindCount] = {"app", "bare", "start-table", "start-page"};

// The times of the starts of each kind, in milliseconds, one per round.
using ColdStarts = std::array<std::vector<double>, kKindCount>;

// The environment of the measured starts: offscreen, and a runtime directory of its
// own, so that no running Varavezu answers, in memory as a desktop session's
// (/run/user/ID) is; and one CPU for every start. Qt's raster engine spreads a large
// fill over a pool of threads, and how soon those threads wake on other CPUs varied
// from start to start by more than the program's own part: the rounds' median of
// four runs on the development machine lay between 0.96 and 1.09 with the starts free
// to run anywhere, between 1.03 and 1.05 with each on the same CPU.
class StartEnvironment {
public:
    StartEnvironment()
        : runtime_(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/varavezu-bench-XXXXXX")
                                                                      : QString()),
          environment_(QProcessEnvironment::systemEnvironment()),
          cpu_(lastAllowedCpu()) {
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }

    // Sets up a start of the child in this environment.
    void prepare(QProcess& child) const {
        child.setProcessEnvironment(environment_);
        const int cpu = cpu_;
        child.setChildProcessModifier([cpu] {
            if (cpu < 0) return;
            cpu_set_t only;
            CPU_ZERO(&only);
            CPU_SET(cpu, &only);
            sched_setaffinity(0, sizeof(only), &only);
        });
    }

private:
    // The highest-numbered CPU this process may run on (-1 when that cannot be read):
    // on a machine of several, the one least likely to be taken by the system's own work.
    static int lastAllowedCpu() {
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return -1;
        for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
            if (CPU_ISSET(cpu, &allowed)) return cpu;
        }
        return -1;
    }

    QTemporaryDir runtime_;
    QProcessEnvironment environment_;
    int cpu_;
};

double startToFirstPaintMs(const QString& program, const QString& what, const StartEnvironment& environment) {
    QProcess child;
    environment.prepare(child);
    child.setProgram(program);
    child.setArguments({QStringLiteral("--first-paint"), what});
    QElapsedTimer timer;
    timer.start();
    child.start();
    while (!child.canReadLine() && child.waitForReadyRead(10000)) {
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const bool painted = child.readLine().startsWith("painted");
    child.waitForFinished(10000);
    return painted ? ms : std::numeric_limits<double>::quiet_NaN();
}

// Twenty-one starts of each, the kinds in a random order within each round.
ColdStarts measureColdStarts(const QString& program) {
    const StartEnvironment environment;
    ColdStarts starts;
    std::mt19937 order(std::random_device{}());
    std::array<int, kKindCount> turn = {kApp, kBare, kStartTable, kStartPage};
    for (int round = 0; round < 21; ++round) {
        std::shuffle(turn.begin(), turn.end(), order);
        for (const int k : turn) {
            starts[k].push_back(startToFirstPaintMs(program, QString::fromLatin1(kKindNames[k]), environment));
        }
    }
    return starts;
}

// The instructions one start runs up to its first paint, counted by valgrind's callgrind:
// the same count for the same program and inputs whatever else the machine is doing.
// NaN without valgrind or when the start failed.
double instructionsToFirstPaint(const QString& program, const QString& what) {
    const StartEnvironment environment;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) return std::nan("");
    QProcess child;
    environment.prepare(child);
    child.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"),
                           program, QStringLiteral("--first-paint"), what});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        return std::nan("");
    }
    // The summary on standard error: "==1234== Collected : 125613883".
    static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
    const QRegularExpressionMatch count = collected.match(QString::fromLocal8Bit(child.readAllStandardError()));
    return count.hasMatch() ? count.captured(1).toDouble() : std::nan("");
}

bool anyFailed(const std::vector<double>& starts) {
    return std::any_of(starts.begin(), starts.end(), [](double v) { return std::isnan(v); });
}

// Both NaN when a start failed, so that the budget cannot pass.
double median(std::vector<double> starts) {
    return anyFailed(starts) ? std::nan("") : medianOf(std::move(starts));
}
double least(const std::vector<double>& starts) {
    return anyFailed(starts) ? std::nan("") : fastest(starts);
}

}  // namespace

int runToFirstPaint(int argc, char** argv, const std::string& kind) {
    if (kind == "app") choosePlatform();
    QApplication app(argc, argv);
    // Only the program's start claims the instance; the bare windows have none.
    std::optional<SingleInstance> instance;
    if (kind == "app") instance.emplace();
    const std::unique_ptr<QWidget> window = instance                ? startProgram(app, *instance)
                                            : kind == "start-page"  ? makeBareWindowWithStartPage(true)
                                            : kind == "start-table" ? makeBareWindowWithStartPage(false)
                                                                    : makeBareWindow();
    if (!window) return 1;
    const PaintCount painted(*window);
    window->show();
    while (painted.paints() == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    // Ends here, so that a count of the process's instructions is one of its start alone,
    // without the teardown of the window, which differs from kind to kind.
    std::_Exit(0);
}

// The program's start against the plain start page's in each round: starts close in
// time share the machine's state of the moment, so the round's ratio is steadier than
// the ratio of the two medians, which differed by up to 0.2 between runs.
std::vector<double> roundRatios(const ColdStarts& starts) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < starts[kApp].size(); ++r) ratios.push_back(starts[kApp][r] / starts[kStartPage][r]);
    return ratios;
}

void checkColdStart(BudgetCheck& budgets, const QString& program) {
    const ColdStarts starts = measureColdStarts(program);
    std::printf(
        "cold start to the first paint, median (fastest) of %zu: Varavezu %.1f (%.1f) ms, bare window %.1f (%.1f) ms, "
        "with a plain start table %.1f (%.1f) ms, with the table and Qt's controls %.1f (%.1f) ms\n",
        starts[kApp].size(), median(starts[kApp]), least(starts[kApp]), median(starts[kBare]), least(starts[kBare]),
        median(starts[kStartTable]), least(starts[kStartTable]), median(starts[kStartPage]), least(starts[kStartPage]));
    // The program's first paint shows the start table and the page's frames, boxes and
    // selector, so its floor is the bare window that shows the same in plain Qt: one
    // widget painting the table, and Qt's own group boxes, line edits and combo box.
    // The budget is the program's own part on top of that floor: the single-instance
    // claim, the translations, the model and view of the table and its delegate, the
    // page and its menus. Qt's controls alone take 1.04 to 1.09 times the table alone on
    // the development machine: what they cost is not the program's to save.
    // Unlike the switches, the check takes medians: one lucky start of a process,
    // faster than all others by a fifth at times, would make a ratio of the fastest
    // starts a matter of chance.
    const double rounds = median(roundRatios(starts));
    budgets.ratioAtMost("cold start / bare window with start page", rounds, rounds, 1.05);
    // The program's own work apart from the machine's: the instructions of one start each,
    // the same count whatever else the machine is doing.
    const double instructions = instructionsToFirstPaint(program, QStringLiteral("app"));
    const double floorInstructions = instructionsToFirstPaint(program, QStringLiteral("start-page"));
    std::printf(
        "instructions to the first paint: Varavezu %.1f million, bare window with the plain start page %.1f "
        "million\n",
        instructions / 1e6, floorInstructions / 1e6);
    budgets.ratioAtMost("instructions to first paint / start page", instructions / floorInstructions,
                        instructions / floorInstructions, 1.05);
    const auto printAgainst = [&starts](const char* what, Kind kind, Kind floor) {
        printRatio(what, median(starts[kind]) / median(starts[floor]), least(starts[kind]) / least(starts[floor]));
    };
    printAgainst("the same, ratio of the medians", kApp, kStartPage);
    printAgainst("cold start / bare window with start table", kApp, kStartTable);
    printAgainst("cold start / bare window", kApp, kBare);
    printAgainst("start page / start table (Qt's controls)", kStartPage, kStartTable);
    printAgainst("start table / bare window", kStartTable, kBare);
}

}  // namespace vz::bench
