#include "app/PageCatalogue.h"

#include <QString>

#include "anchorage/AnchoragePage.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "chooser/ChooserPage.h"
#include "designdata/Bars.h"
#include "numbers/NumbersAndLists.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"

namespace vz {

namespace {

// The spacings of the slab bar page; the stirrup page offers them too.
const QString kSpacingList = QStringLiteral("50,75,100,125,150,200,250,300");

constexpr std::array<PageEntry, kPageCount> kCatalogue = {{
    {PageId::BeamBars, "梁钢筋表", "梁钢筋面积查询表", drawBeamSection, "Fra(0)", "mb",
     [](const PageContext& c) -> std::unique_ptr<Page> {
         return std::make_unique<BeamBarPage>(c.area, c.onCreationFailure);
     }},
    {PageId::BeamRatio, "梁配筋率表", "梁配筋率查询表", drawPercent, "Fra(1)", "mp",
     [](const PageContext& c) -> std::unique_ptr<Page> {
         return std::make_unique<BeamRatioPage>(c.area, c.pageAs<BeamBarPage>(PageId::BeamBars));
     }},
    {PageId::SlabBars, "板钢筋表", "板钢筋面积查询表", drawSlab, "Fra(2)", "ms",
     [](const PageContext& c) -> std::unique_ptr<Page> {
         return std::make_unique<SlabBarPage>(c.area, kSpacingList, kSlabDiameterList, c.onCreationFailure);
     }},
    {PageId::Stirrups, "体积配箍率", "体积配箍率", drawStirrup, "Fra(3)", "tjpg",
     [](const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<StirrupPage>(c.area, kSpacingList); }},
    {PageId::Anchorage, "锚固长度", "锚固长度", drawAnchorage, "Fra(4)", "mg",
     [](const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<AnchoragePage>(c.area); }},
    {PageId::Chooser, "配筋选择", "由所需面积选择钢筋", drawChooser, "Fra(5)", "pjxz",
     [](const PageContext& c) -> std::unique_ptr<Page> {
         return std::make_unique<ChooserPage>(c.area, c.onCreationFailure);
     }},
}};

constexpr bool rowsInPageIdOrder() {
    for (int i = 0; i < kPageCount; ++i) {
        if (kCatalogue[static_cast<std::size_t>(i)].id != static_cast<PageId>(i)) return false;
    }
    return true;
}
static_assert(rowsInPageIdOrder(), "the catalogue's rows stand in the order of PageId");

}  // namespace

const std::array<PageEntry, kPageCount>& pageCatalogue() {
    return kCatalogue;
}

const PageEntry& pageEntryOf(PageId id) {
    return kCatalogue[static_cast<std::size_t>(id)];
}

}  // namespace vz
