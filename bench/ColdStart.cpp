#include "ColdStart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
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
#include "app/MainWindow.h"
#include "app/PlatformChoice.h"
#include "app/QtTranslations.h"
#include "app/SingleInstance.h"
#include "beambars/BeamBarLogic.h"
#include "general/NumbersAndLists.h"
#include "grid/Colours.h"
#include "grid/Fonts.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "grid/Twips.h"

namespace vz::bench {

namespace {

std::unique_ptr<QWidget> StartAsMainDoes(QApplication& app, SingleInstance& instance) {
    QApplication::setApplicationName(QStringLiteral("Varavezu"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.varavezu.Varavezu"));
    InstallQtTranslations(app);
    if (!instance.claim()) return nullptr;
    UseAsDefaultFont(MainWindow::WindowFont());
    auto window = std::make_unique<MainWindow>();
    QObject::connect(&instance, &SingleInstance::raiseRequested, window.get(), &MainWindow::bringToFront);
    return window;
}

// The start table's cells as the program first shows them, made from the beam bar
// logic and the grid layout instead of the window: the counts and diameters, the areas,
// the corner's labels in the corner's typeface, and the captions below the table. Boxes
// are in the page frame.
std::vector<ShownCell> StartTableCells() {
    constexpr int kColumns = 11;     // the header and the ten counts of the first page
    constexpr int kKeptBelow = 615;  // the room the start page keeps below its table
    const std::vector<int> diameters = ListNumbers(kBarDiameterList);
    const int rows = static_cast<int>(diameters.size()) + 1;
    const CellSize size = StandardCellSize(kPageFrameHeight, kPageFrameWidth, rows, kColumns, kKeptBelow);
    const QFont font = CjkFont(QStringLiteral("宋体"), 9);
    std::vector<ShownCell> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const TwipsBox t = StandardCellBox(r, c, size);
            const QRect box = TwipsRect(t.left, t.top, t.width, t.height);
            const QColor fill = r == 0 || c == 0 ? colours::kHeader : QColor(Qt::white);
            if (r == 0 && c == 0) {
                cells.push_back(
                    {box, fill, Qt::black, CjkFont(QStringLiteral("黑体"), 10), QStringLiteral("φ n"), true});
                continue;
            }
            const int d = r == 0 ? 0 : NumberAt(diameters, r - 1);
            const QString text = r == 0   ? QString::number(c)
                                 : c == 0 ? QString::number(d)
                                          : QString::number(beambars::area(d, c));
            cells.push_back({box, fill, Qt::black, font, text, false});
        }
    }
    for (const auto& [caption, left] : {std::pair{"查询结果:", 120}, {"面积合计:", 2040}, {"保护层厚度:", 5160}}) {
        cells.push_back(
            {TwipsRect(left, 4680, 1455, 240), Qt::transparent, Qt::black, font, QString::fromUtf8(caption), false});
    }
    return cells;
}

// The bare window with one plain widget in the place of the start page, painting its
// table and captions in the fonts the start page uses: what the first window costs
// without any of the program's own machinery.
std::unique_ptr<QMainWindow> MakeBareWindowWithStartTable() {
    constexpr int kFrameTop = 600;  // the page frames' place in the window, in twips
    auto window = MakeBareWindow();
    const QRect frame = TwipsRect(kGridMargin, kFrameTop, kPageFrameWidth, kPageFrameHeight);
    auto* floor = new CellFloor(StartTableCells(), frame.size(), window.get());
    floor->move(frame.topLeft());
    // The start page's result boxes lay out their text in the bold font.
    QFontMetrics(CjkFont(QStringLiteral("宋体"), 9, true)).height();
    return window;
}

struct ColdStarts {
    std::vector<double> app;
    std::vector<double> bare;
    std::vector<double> startTable;  // the bare window with a plain start table
};

double StartToFirstPaintMs(const QString& program, const QString& what, const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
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

// The environment of the measured starts: offscreen, and a runtime directory of its
// own, so that no running Varavezu answers; in memory, as a desktop session's
// (/run/user/ID) is, where the single-instance lock's sync is cheap.
class StartEnvironment {
public:
    StartEnvironment()
        : runtime_(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/varavezu-bench-XXXXXX")
                                                                      : QString()),
          environment_(QProcessEnvironment::systemEnvironment()) {
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }
    const QProcessEnvironment& variables() const { return environment_; }

private:
    QTemporaryDir runtime_;
    QProcessEnvironment environment_;
};

// Twenty-one starts of each, the kinds in a random order within each round.
ColdStarts MeasureColdStarts(const QString& program) {
    const StartEnvironment environment;
    ColdStarts starts;
    std::mt19937 order(std::random_device{}());
    const std::pair<QString, std::vector<double>*> kinds[] = {{QStringLiteral("app"), &starts.app},
                                                              {QStringLiteral("bare"), &starts.bare},
                                                              {QStringLiteral("start-table"), &starts.startTable}};
    std::vector<int> turn = {0, 1, 2};
    for (int round = 0; round < 21; ++round) {
        std::shuffle(turn.begin(), turn.end(), order);
        for (const int k : turn) {
            kinds[k].second->push_back(StartToFirstPaintMs(program, kinds[k].first, environment.variables()));
        }
    }
    return starts;
}

// The instructions one start runs up to its first paint, counted by valgrind's callgrind:
// the same count for the same program and inputs whatever else the machine is doing.
// NaN without valgrind or when the start failed.
double InstructionsToFirstPaint(const QString& program, const QString& what) {
    const StartEnvironment environment;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) return std::nan("");
    QProcess child;
    child.setProcessEnvironment(environment.variables());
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

bool AnyFailed(const std::vector<double>& starts) {
    return std::any_of(starts.begin(), starts.end(), [](double v) { return std::isnan(v); });
}

// Both NaN when a start failed, so that the budget cannot pass.
double Median(std::vector<double> starts) {
    return AnyFailed(starts) ? std::nan("") : MedianOf(std::move(starts));
}
double Least(const std::vector<double>& starts) {
    return AnyFailed(starts) ? std::nan("") : Fastest(starts);
}

}  // namespace

int RunToFirstPaint(int argc, char** argv, const std::string& kind) {
    if (kind == "app") ChoosePlatform();
    QApplication app(argc, argv);
    // Only the program's start claims the instance; the bare window has none.
    std::optional<SingleInstance> instance;
    if (kind == "app") instance.emplace();
    const std::unique_ptr<QWidget> window = instance                ? StartAsMainDoes(app, *instance)
                                            : kind == "start-table" ? MakeBareWindowWithStartTable()
                                                                    : MakeBareWindow();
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

// The program's start against the plain start table's in each round: starts close in
// time share the machine's state of the moment, so the round's ratio is steadier than
// the ratio of the two medians, which differed by up to 0.2 between runs.
std::vector<double> RoundRatios(const ColdStarts& starts) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < starts.app.size(); ++r) ratios.push_back(starts.app[r] / starts.startTable[r]);
    return ratios;
}

void CheckColdStart(BudgetCheck& budgets, const QString& program) {
    const ColdStarts starts = MeasureColdStarts(program);
    std::printf(
        "cold start to the first paint, median (fastest) of %zu: Varavezu %.1f (%.1f) ms, "
        "bare window %.1f (%.1f) ms, bare window with a plain start table %.1f (%.1f) ms\n",
        starts.app.size(), Median(starts.app), Least(starts.app), Median(starts.bare), Least(starts.bare),
        Median(starts.startTable), Least(starts.startTable));
    // The program's first paint shows the start table, so its floor is the bare window
    // that paints the same table: the corner's second typeface and the bold font loaded
    // and about 180 texts rasterised are the cost of what the first paint shows, not of
    // the program. The budget is the program's own part on top of that floor: the
    // single-instance claim (about 1 ms) and the start page's own widgets, its table
    // view, frames, selector and result boxes, made and painted. Their rounds' median
    // is 1.02 to 1.10 on the development machine; 1.3 leaves room for a machine on which
    // the program's widgets weigh more against the floor's fonts and texts (1.27 by the
    // medians of the starts where CI ran, before the window's font became the default).
    // The aim of 1.05 is checked on the count of instructions below, which the machine's
    // other work does not change.
    // Unlike the switches, the check takes medians: one lucky start of a process,
    // faster than all others by a fifth at times, would make a ratio of the fastest
    // starts a matter of chance.
    const double rounds = Median(RoundRatios(starts));
    budgets.ratioAtMost("cold start / bare window with start table", rounds, rounds, 1.3);
    // The program's own work, apart from the machine's: the instructions of one start each.
    const double instructions = InstructionsToFirstPaint(program, QStringLiteral("app"));
    const double floorInstructions = InstructionsToFirstPaint(program, QStringLiteral("start-table"));
    std::printf(
        "instructions to the first paint: Varavezu %.1f million, bare window with a plain start table %.1f million\n",
        instructions / 1e6, floorInstructions / 1e6);
    budgets.ratioAtMost("instructions to first paint / start table", instructions / floorInstructions,
                        instructions / floorInstructions, 1.05);
    PrintRatio("the same, ratio of the medians", Median(starts.app) / Median(starts.startTable),
               Least(starts.app) / Least(starts.startTable));
    PrintRatio("cold start / bare window", Median(starts.app) / Median(starts.bare),
               Least(starts.app) / Least(starts.bare));
    PrintRatio("bare window with start table / bare window", Median(starts.startTable) / Median(starts.bare),
               Least(starts.startTable) / Least(starts.bare));
}

}  // namespace vz::bench
