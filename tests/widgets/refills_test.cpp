// One user action fills a table once: a pick in any selector, a page turn, or the page
// chosen on the toolbar. Entries that the page itself selects while it builds run no
// handler of a pick.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "pages/CheckSelectors.h"
#include "pages/PagingArrow.h"
#include "pages/TwoWayPaging.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

void clickArrow(PagingArrow* arrow) {
    moveOver(arrow);
    click(arrow);
}

struct Action {
    const char* name;
    PageId shownFirst;  // before the action
    PageId page;
    std::function<void(MainWindow&)> act;
};

void PrintTo(const Action& action, std::ostream* os) {
    *os << action.name;
}

// A user's pick of another entry than the default one.
std::function<void(MainWindow&)> pickIn(std::function<QComboBox*(MainWindow&)> selector, int index) {
    return [selector = std::move(selector), index](MainWindow& w) { pick(selector(w), index); };
}

const Action kActions[] = {
    {"BeamBarsChosen", PageId::Anchorage, PageId::BeamBars,
     [](MainWindow& w) { pressToolbarButton(w, PageId::BeamBars); }},
    {"BeamBarCover", PageId::BeamBars, PageId::BeamBars,
     pickIn([](MainWindow& w) { return w.page<BeamBarPage>(PageId::BeamBars)->coverSelector(); }, 0)},
    {"BeamBarPageTurn", PageId::BeamBars, PageId::BeamBars,
     [](MainWindow& w) { clickArrow(w.page<BeamBarPage>(PageId::BeamBars)->arrow(1)); }},
    {"BeamRatioChosen", PageId::BeamBars, PageId::BeamRatio,
     [](MainWindow& w) { pressToolbarButton(w, PageId::BeamRatio); }},
    {"BeamRatioCount", PageId::BeamRatio, PageId::BeamRatio,
     pickIn([](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->countSelector(1); }, 4)},
    {"BeamRatioDiameter", PageId::BeamRatio, PageId::BeamRatio,
     pickIn([](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->diameterSelector(0); }, 4)},
    {"BeamRatioCover", PageId::BeamRatio, PageId::BeamRatio,
     pickIn([](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->coverSelector(); }, 0)},
    {"BeamRatioPageTurn", PageId::BeamRatio, PageId::BeamRatio,
     [](MainWindow& w) { clickArrow(w.page<BeamRatioPage>(PageId::BeamRatio)->paging()->columnArrow(1)); }},
    {"BeamRatioCheck", PageId::BeamRatio, PageId::BeamRatio,
     pickIn([](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->checks()->checkSelector(); }, 1)},
    {"BeamRatioSeismic", PageId::BeamRatio, PageId::BeamRatio,
     pickIn([](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->checks()->gradeSelector(2); }, 1)},
    {"SlabBarsChosen", PageId::BeamBars, PageId::SlabBars,
     [](MainWindow& w) { pressToolbarButton(w, PageId::SlabBars); }},
    {"StirrupsChosen", PageId::BeamBars, PageId::Stirrups,
     [](MainWindow& w) { pressToolbarButton(w, PageId::Stirrups); }},
    {"StirrupLegs", PageId::Stirrups, PageId::Stirrups,
     pickIn([](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->legsAcrossBSelector(); }, 4)},
    {"StirrupSpacing", PageId::Stirrups, PageId::Stirrups,
     pickIn([](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->spacingSelector(); }, 4)},
    {"StirrupPageTurn", PageId::Stirrups, PageId::Stirrups,
     [](MainWindow& w) { clickArrow(w.page<StirrupPage>(PageId::Stirrups)->paging()->rowArrow(1)); }},
    {"StirrupCheck", PageId::Stirrups, PageId::Stirrups,
     pickIn([](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->checks()->checkSelector(); }, 1)},
    {"StirrupAxialRatio", PageId::Stirrups, PageId::Stirrups,
     pickIn([](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->checks()->gradeSelector(3); }, 7)},
    {"AnchorageChosen", PageId::BeamBars, PageId::Anchorage,
     [](MainWindow& w) { pressToolbarButton(w, PageId::Anchorage); }},
    {"AnchorageConcrete", PageId::Anchorage, PageId::Anchorage,
     pickIn([](MainWindow& w) { return w.page<AnchoragePage>(PageId::Anchorage)->concreteSelector(); }, 6)},
    {"AnchorageSeismic", PageId::Anchorage, PageId::Anchorage,
     pickIn([](MainWindow& w) { return w.page<AnchoragePage>(PageId::Anchorage)->seismicSelector(); }, 2)},
    {"AnchorageEdition", PageId::Anchorage, PageId::Anchorage,
     pickIn([](MainWindow& w) { return w.page<AnchoragePage>(PageId::Anchorage)->editionSelector(); }, 1)},
    {"AnchorageLapShare", PageId::Anchorage, PageId::Anchorage,
     pickIn([](MainWindow& w) { return w.page<AnchoragePage>(PageId::Anchorage)->lapShareSelector(); }, 2)},
    // An edit on the chooser page answers its own part's table alone: chooser_test counts those.
    {"ChooserChosen", PageId::BeamBars, PageId::Chooser, [](MainWindow& w) { pressToolbarButton(w, PageId::Chooser); }},
};

class RefillTest : public ::testing::TestWithParam<Action> {};

TEST_P(RefillTest, OneUserActionFillsEachTableOnce) {
    const Action& action = GetParam();
    const std::unique_ptr<MainWindow> window = openWindow();
    pressToolbarButton(*window, action.shownFirst);
    std::vector<std::unique_ptr<QSignalSpy>> refills;
    for (CellGrid* grid : window->page(action.page)->grids()) {
        refills.push_back(std::make_unique<QSignalSpy>(grid, &CellGrid::refilled));
    }
    action.act(*window);
    for (const auto& refilled : refills) EXPECT_EQ(refilled->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfAction, RefillTest, ::testing::ValuesIn(kActions), vz::testing::RowName());

}  // namespace
