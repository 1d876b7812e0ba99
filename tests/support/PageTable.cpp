#include "support/PageTable.h"

#include <QLineEdit>
#include <QTest>

#include "chooser/ChooserPage.h"

namespace vz::test {

namespace {

// The chooser's tables answer an area typed into both its area boxes: more answers than
// a page of each table shows (17 beam arrangements fit the 250 beam, 78 slab ones).
void typeChooserAreas(MainWindow& window) {
    auto* chooser = pageOf<ChooserPage>(window, PageId::Chooser);
    for (QLineEdit* box : {chooser->beamAreaBox(), chooser->slabAreaBox()})
        QTest::keyClicks(box, QStringLiteral("1520"));
}

constexpr std::array<PageRow, kPageCount> kRows = {{
    {PageId::BeamBars, "BeamBars"},
    {PageId::BeamRatio, "BeamRatio"},
    {PageId::SlabBars, "SlabBars"},
    {PageId::Stirrups, "Stirrups"},
    {PageId::Anchorage, "Anchorage"},
    {PageId::Chooser, "Chooser", typeChooserAreas},
}};

constexpr bool rowsInCatalogueOrder() {
    for (int i = 0; i < kPageCount; ++i) {
        if (kRows[static_cast<std::size_t>(i)].id != static_cast<PageId>(i)) return false;
    }
    return true;
}
static_assert(rowsInCatalogueOrder(), "the page table has a row for each page, in the catalogue's order");

}  // namespace

const std::array<PageRow, kPageCount>& pageTable() {
    return kRows;
}

const PageRow& pageRow(PageId id) {
    return kRows[static_cast<std::size_t>(id)];
}

void giveAnswers(MainWindow& window, PageId id) {
    if (const auto prepare = pageRow(id).prepareAnswers) prepare(window);
}

}  // namespace vz::test
