#include "support/PageTable.h"

#include <QLineEdit>
#include <QTest>

#include "chooser/ChooserPage.h"

namespace vz::test {

namespace {

// The chooser's tables answer an area typed into both its area boxes: more answers than
// a page of each table shows (17 beam arrangements fit the 250 beam, 78 slab ones).
void typeChooserAreas(MainWindow& window) {
    auto* chooser = window.page<ChooserPage>(PageId::Chooser);
    for (QLineEdit* box : {chooser->beamAreaBox(), chooser->slabAreaBox()})
        QTest::keyClicks(box, QStringLiteral("1520"));
}

constexpr GridShape kBeamBarGrids[] = {{"梁钢筋表", 16, 11}};
constexpr GridShape kBeamRatioGrids[] = {{"梁配筋率表", 12, 12}};
constexpr GridShape kSlabBarGrids[] = {{"板钢筋表", 11, 9}};
constexpr GridShape kStirrupGrids[] = {{"体积配箍率表", 11, 11}};
constexpr GridShape kAnchorageGrids[] = {{"钢筋锚固长度表", 5, 14}, {"钢筋搭接长度表", 5, 14}};
constexpr GridShape kChooserGrids[] = {{"梁配筋方案", 11, 5}, {"板配筋方案", 11, 4}};

// The beam bar page's boxes are its result and sum boxes, the slab page's those and its
// area box, the beam ratio page's its area box, the others' their result boxes. The
// captioned frames: the bar pages' result and sum frames, the beam bar page's cover, the
// slab page's own spacing, the current bars of the beam ratio and stirrup pages, the
// anchorage page's result, concrete and seismic frames, the chooser's result, beam and
// slab frames.
constexpr std::array<PageRow, kPageCount> kRows = {{
    {PageId::BeamBars, "BeamBars", "梁钢筋表", "梁钢筋面积查询表 (Ctrl+1)", kBeamBarGrids, 2, 3},
    {PageId::BeamRatio, "BeamRatio", "梁配筋率表", "梁配筋率查询表 (Ctrl+2)", kBeamRatioGrids, 1, 1},
    {PageId::SlabBars, "SlabBars", "板钢筋表", "板钢筋面积查询表 (Ctrl+3)", kSlabBarGrids, 3, 3},
    {PageId::Stirrups, "Stirrups", "体积配箍率", "体积配箍率 (Ctrl+4)", kStirrupGrids, 1, 1},
    {PageId::Anchorage, "Anchorage", "锚固长度", "锚固长度 (Ctrl+5)", kAnchorageGrids, 1, 3},
    {PageId::Chooser, "Chooser", "配筋选择", "由所需面积选择钢筋 (Ctrl+6)", kChooserGrids, 1, 3, typeChooserAreas},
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
