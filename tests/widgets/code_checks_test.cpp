// The "校核:" selectors of the beam ratio and stirrup pages in the real window: the fixed
// check as the default, the code's grades shown and laid out within the page, the cells
// checked as the picks say, and the choices a next run starts with.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <functional>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "pages/CheckSelectors.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

// A page with a "校核:" selector, and what its grades offer.
struct CheckedPage {
    const char* name;
    PageId id;
    std::function<Page*(MainWindow&)> page;
    std::function<CheckSelectors*(MainWindow&)> checks;
    std::function<QGroupBox*(MainWindow&)> lowerFrame;
    QStringList checkEntries;
    QStringList captions;       // of the grades
    QStringList defaults;       // the entry each grade shows at first
    QStringList selectorNames;  // the check's first
};

void PrintTo(const CheckedPage& page, std::ostream* os) {
    *os << page.name;
}

const CheckedPage kPages[] = {
    {"BeamRatio", PageId::BeamRatio, [](MainWindow& w) -> Page* { return w.page<BeamRatioPage>(PageId::BeamRatio); },
     [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->checks(); },
     [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->currentBarsFrame(); },
     QStringList{"0.2% / 2.5% / 5%", "GB 50010-2010", "GB/T 50010-2010 (2024)"},
     QStringList{"混凝土等级:", "钢筋:", "抗震等级:", "位置:"}, QStringList{"30", "HRB400", "非抗震", "支座"},
     QStringList{"cboMpJiaohe", "cboMpConcrete", "cboMpGangjin", "cboMpKangzhen", "cboMpWeizhi"}},
    {"Stirrups", PageId::Stirrups, [](MainWindow& w) -> Page* { return w.page<StirrupPage>(PageId::Stirrups); },
     [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->checks(); },
     [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->parameterFrame(); },
     QStringList{"0.4%", "GB 50010-2010", "GB/T 50010-2010 (2024)"},
     QStringList{"混凝土等级:", "箍筋:", "抗震等级:", "轴压比:", "箍筋形式:"},
     QStringList{"30", "HRB400", "一级", "≤0.3", "普通箍、复合箍"},
     QStringList{"cboMtJiaohe", "cboMtConcrete", "cboMtGujin", "cboMtKangzhen", "cboMtZhouyabi", "cboMtXingshi"}},
};

QString captionOf(const QComboBox* selector) {
    for (const QLabel* label : selector->parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == selector) return label->text();
    }
    return QString();
}

class CodeCheckTest : public ::testing::TestWithParam<CheckedPage> {
protected:
    void SetUp() override {
        window = openWindow();
        pressToolbarButton(*window, GetParam().id);
        checks = GetParam().checks(*window);
    }
    std::vector<QComboBox*> selectors() const {
        std::vector<QComboBox*> all{checks->checkSelector()};
        for (int g = 0; g < GetParam().captions.size(); ++g) all.push_back(checks->gradeSelector(g));
        return all;
    }

    std::unique_ptr<MainWindow> window;
    CheckSelectors* checks = nullptr;
};

TEST_P(CodeCheckTest, OpensWithTheFixedCheckAndTheGradesHidden) {
    const CheckedPage& p = GetParam();
    QComboBox* check = checks->checkSelector();
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(captionOf(check), QStringLiteral("校核:"));
    EXPECT_EQ(check->currentIndex(), 0);
    QStringList entries;
    for (int i = 0; i < check->count(); ++i) entries << check->itemText(i);
    EXPECT_EQ(entries, p.checkEntries);
    QStringList names;
    for (QComboBox* selector : selectors()) names << selector->objectName();
    EXPECT_EQ(names, p.selectorNames);
    for (int g = 0; g < p.captions.size(); ++g) {
        EXPECT_FALSE(checks->gradeSelector(g)->isVisible()) << g;
        EXPECT_EQ(captionOf(checks->gradeSelector(g)), p.captions[g]);
        EXPECT_EQ(checks->gradeSelector(g)->currentText(), p.defaults[g]);
    }
}

TEST_P(CodeCheckTest, TheCodesGradesShowWithinThePageCoveringNothing) {
    const CheckedPage& p = GetParam();
    const CellGrid* grid = p.page(*window)->grids().front();
    const QRect lastRowBefore = Cell(grid, grid->rows() - 1, 1).geometry();
    pick(checks->checkSelector(), 1);

    const QRect frame(QPoint(0, 0), p.page(*window)->frame()->size());
    const QRect lowerFrame = p.lowerFrame(*window)->geometry();
    // The table makes room for a second row: its last row ends higher than before.
    const QRect lastRow = Cell(grid, grid->rows() - 1, 1).geometry();
    EXPECT_LT(lastRow.bottom(), lastRowBefore.bottom());
    std::vector<QRect> taken;
    for (QComboBox* selector : selectors()) {
        ASSERT_TRUE(selector->isVisible()) << selector->objectName().toStdString();
        const QWidget* label =
            selector->parentWidget()->findChild<QLabel*>(QStringLiteral("lbl") + selector->objectName().mid(3));
        for (const QWidget* w : {static_cast<const QWidget*>(selector), label}) {
            ASSERT_NE(w, nullptr);
            const QRect box = w->geometry();
            EXPECT_TRUE(frame.contains(box)) << w->objectName().toStdString();
            EXPECT_GT(box.top(), lastRow.bottom()) << w->objectName().toStdString();
            EXPECT_FALSE(box.intersects(lowerFrame)) << w->objectName().toStdString();
            for (const QRect& other : taken) EXPECT_FALSE(box.intersects(other)) << w->objectName().toStdString();
            taken.push_back(box);
        }
    }
    // Back to the fixed check: the grades go and the table is as it was.
    pick(checks->checkSelector(), 0);
    EXPECT_FALSE(checks->gradeSelector(0)->isVisible());
    EXPECT_EQ(Cell(grid, grid->rows() - 1, 1).geometry(), lastRowBefore);
}

TEST_P(CodeCheckTest, EveryPickIsKeptForTheNextRun) {
    const CheckedPage& p = GetParam();
    pick(checks->checkSelector(), 1);
    for (int g = 0; g < p.captions.size(); ++g) pick(checks->gradeSelector(g), 1);
    window.reset();

    window = openWindow();
    pressToolbarButton(*window, p.id);
    checks = p.checks(*window);
    EXPECT_TRUE(checks->codeCheck());
    for (int g = 0; g < p.captions.size(); ++g) {
        EXPECT_TRUE(checks->gradeSelector(g)->isVisible()) << g;
        EXPECT_EQ(checks->gradeSelector(g)->currentIndex(), 1) << g;
    }
}

INSTANTIATE_TEST_SUITE_P(BothPages, CodeCheckTest, ::testing::ValuesIn(kPages), vz::testing::RowName());

class CodeCellsTest : public ::testing::Test {
protected:
    void SetUp() override { window = openWindow(); }
    std::unique_ptr<MainWindow> window;
};

// The beam ratio table's headers: b 150, 200, ... down, h 150, 200, ... across.
int sizeIndex(int size) {
    return (size - 100) / 50;
}

TEST_F(CodeCellsTest, BeamRatioCellsFollowTheCodesLimits) {
    pressToolbarButton(*window, PageId::BeamRatio);
    BeamRatioPage* page = window->page<BeamRatioPage>(PageId::BeamRatio);
    CheckSelectors* checks = page->checks();
    const auto cell = [page](int b, int h) { return Cell(page->grid(), sizeIndex(b), sizeIndex(h)); };
    // 2φ8 + 2φ8 = 201 mm², cover 30. Fixed: 201 / (350 x 270) = 0.21 % and 201 / (200 x 270) = 0.37 %.
    EXPECT_EQ(cell(350, 300).text(), QStringLiteral("0.21"));
    EXPECT_EQ(cell(200, 300).text(), QStringLiteral("0.37"));

    // C30, HRB400, non-seismic: at least 0.2 % of b x h, 210 mm² for 350 x 300.
    pick(checks->checkSelector(), 1);
    EXPECT_EQ(cell(350, 300).text(), QStringLiteral("-"));
    EXPECT_EQ(cell(350, 300).background(), kDarkRed);
    EXPECT_EQ(toolTipShownAt(cell(350, 300)),
              QStringLiteral("350X300时As/(b·h)是0.191%，小于最小配筋率0.2%（8.5.1，大于45ft/fy=0.179%，按b·h）"));
    EXPECT_EQ(cell(200, 300).text(), QStringLiteral("0.37"));
    // Grade one at a support: 0.4 %, 240 mm² for 200 x 300; 90 mm² for 150 x 150.
    pick(checks->gradeSelector(2), 1);
    EXPECT_EQ(cell(200, 300).text(), QStringLiteral("-"));
    EXPECT_EQ(cell(150, 150).text(), QStringLiteral("1.12"));

    // 10φ8 + 2φ8 = 603 mm²: 603 / (150 x 170) = 2.37 %, above the balanced 2.06 % of C30 and HRB400
    // but within the 2.5 % of a seismic support.
    pick(page->countSelector(0), 9);
    const Cell high = cell(150, 200);
    EXPECT_EQ(high.text(), QStringLiteral("2.37"));
    EXPECT_EQ(high.foreground(), kTextBlack);
    pick(checks->gradeSelector(3), 1);  // midspan
    EXPECT_EQ(high.foreground(), kDarkRed);
    EXPECT_EQ(toolTipShownAt(high), QStringLiteral("150X200时配筋率是2.37%，大于最大配筋率2.056%（6.2.7，界限配筋率"
                                                   "ξb·α1·fc/fy，ξb=0.518）"));
    // HPB300's balanced ratio, 3.05 %, is above it.
    pick(checks->gradeSelector(1), 0);
    EXPECT_EQ(high.foreground(), kTextBlack);
}

TEST_F(CodeCellsTest, StirrupCellsFollowTheConfinedColumnEnd) {
    pressToolbarButton(*window, PageId::Stirrups);
    StirrupPage* page = window->page<StirrupPage>(PageId::Stirrups);
    CheckSelectors* checks = page->checks();
    // The stirrup table's headers: 300, 350, ... both ways.
    const auto cell = [page](int b, int h) { return Cell(page->grid(), (b - 250) / 50, (h - 250) / 50); };
    EXPECT_EQ(cell(600, 600).text(), QStringLiteral("0.745"));

    // Grade one: at least 0.8 %, legs at most 200 apart.
    pick(checks->checkSelector(), 1);
    EXPECT_EQ(cell(600, 600).text(), QStringLiteral("-"));
    // The hidden ratio and its section are told, as on the beam ratio page.
    EXPECT_TRUE(toolTipShownAt(cell(600, 600)).startsWith(QStringLiteral("600X600时ρv是0.745%，小于0.8%（11.4.17：")));
    EXPECT_EQ(cell(300, 300).text(), QStringLiteral("1.676"));
    EXPECT_EQ(
        toolTipShownAt(cell(300, 300)),
        QStringLiteral(
            "配箍率等于1.676，要求0.8%（11.4.17：λv=0.1，λv·fc/fyv=0.1×16.7/360=0.464%（低于C35按C35的fc=16.7计算），"
            "一级不小于0.8%）"));
    // (500 - 60) / 2 = 220 mm between the legs.
    EXPECT_EQ(cell(500, 500).foreground(), kMaroon);

    // An axial ratio of 1.0 is not allowed at grade one: no cell passes.
    pick(checks->gradeSelector(3), 7);
    for (int r = 1; r < page->grid()->rows(); ++r) {
        for (int c = 1; c < page->grid()->columns(); ++c) EXPECT_EQ(Cell(page->grid(), r, c).text(), "-");
    }
    EXPECT_EQ(toolTipShownAt(cell(300, 300)),
              QStringLiteral("一级框架柱的轴压比不应大于0.9（11.4.16），规范不允许此轴压比"));
    // Grade four at 1.0: 0.20 x 16.7 / 360 = 0.928 %; legs 300 apart again.
    pick(checks->gradeSelector(2), 3);
    EXPECT_EQ(cell(300, 300).text(), QStringLiteral("1.676"));
    EXPECT_EQ(cell(500, 500).text(), QStringLiteral("-"));  // 0.914
    EXPECT_EQ(cell(500, 500).foreground(), kTextBlack);
}

// The kept choices stand in a settings file; one that cannot be read gives the defaults.
TEST_F(CodeCellsTest, ADamagedSettingsFileGivesTheDefaults) {
    pick(window->page<BeamRatioPage>(PageId::BeamRatio)->checks()->checkSelector(), 1);
    pick(window->page<AnchoragePage>(PageId::Anchorage)->editionSelector(), 1);
    window.reset();
    const QString file = keptStore().fileName();
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("[beamratio\ncheck=\x01\xff\nanchorage/edition=\"1");
    damaged.close();

    window = openWindow();
    EXPECT_FALSE(window->page<BeamRatioPage>(PageId::BeamRatio)->checks()->codeCheck());
    EXPECT_EQ(window->page<AnchoragePage>(PageId::Anchorage)->editionSelector()->currentIndex(), 0);
}

TEST_F(CodeCellsTest, TheAnchorageEditionAndLapShareAreKeptForTheNextRun) {
    pick(window->page<AnchoragePage>(PageId::Anchorage)->editionSelector(), 1);
    pick(window->page<AnchoragePage>(PageId::Anchorage)->lapShareSelector(), 2);
    window.reset();
    window = openWindow();
    pressToolbarButton(*window, PageId::Anchorage);
    EXPECT_EQ(window->page<AnchoragePage>(PageId::Anchorage)->editionSelector()->currentText(),
              QStringLiteral("GB 50010-2010"));
    EXPECT_EQ(window->page<AnchoragePage>(PageId::Anchorage)->lapShareSelector()->currentText(),
              QStringLiteral("100%"));
    EXPECT_EQ(Cell(window->page<AnchoragePage>(PageId::Anchorage)->anchorageTable(), 1, 0).text(),
              QStringLiteral("HPB300"));
}

}  // namespace
