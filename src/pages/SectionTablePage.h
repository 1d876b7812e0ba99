#pragma once
// What the beam ratio and the stirrup ratio pages are built on: a table of sections
// b x h in the page's frame, paged separately across (heights) and down (widths)
// through the same sequence of sizes, and the "校核:" selectors in the room between the
// table and the page's lower frame. The page gives the sizes, the places and names of
// its controls, and the cell of one section; it refills its table when a page of sizes
// is shown or a check picked.

#include <vector>

#include "grid/CellView.h"
#include "pages/CheckSelectors.h"
#include "pages/Page.h"
#include "pages/TwoWayPaging.h"

class QWidget;

namespace vz {

class SectionTablePage : public Page {
public:
    // The table, its paging and its checks.
    struct Setup {
        const char* tableObjectName;  // "txtMp"
        QString tableName;            // what assistive technology calls it: "梁配筋率表"
        // Sizes from sizeStart up to (not including) sizeLimit, pageCount pages a
        // direction of sizesPerPage each.
        double sizeStart;
        double sizeLimit;
        int pageCount;
        int sizesPerPage;
        ArrowPlaces columnArrows;
        ArrowPlaces rowArrows;
        const char* acrossArrowsName;  // "picMpHMove"
        const char* downArrowsName;    // "picMpVMove"
        // The page's lower frame, in twips: the checks stand just above it, the table above them.
        int lowerFrameTop;
        int lowerFrameHeight;
        CheckSelectors::CheckNames checkNames;
        QString checkGroup;
        QString fixedCheck;
        QString steelCaption;
        std::vector<CheckSelectors::Grade> grades;
    };

    ~SectionTablePage() override;

    PageFrame* frame() const override { return frame_; }
    std::vector<CellGrid*> grids() const override { return {grid_}; }
    void leave() override;

    CellGrid* grid() const { return grid_; }
    // "校核:" with the grades of the code's check.
    CheckSelectors* checks() const { return checks_; }
    // The arrows through the heights across and the widths down, and the pages of sizes
    // they show.
    TwoWayPaging* paging() const { return paging_; }

protected:
    SectionTablePage(QWidget* parent, const Setup& setup);

    // The table made, laid out and on the first page of sizes each way, its headers labelled.
    void buildTable();

private:
    // The cell of the section b x h (mm) shown, as the page's logic makes it.
    virtual CellView sectionCell(double b, double h) const = 0;

    // Rows and columns alike, the headers counted.
    int tableSize() const { return sizesPerPage_ + 1; }
    void layOutTable();
    void labelHeaders();

    PageFrame* frame_;
    CellGrid* grid_;
    TwoWayPaging* paging_;
    CheckSelectors* checks_;
    int sizesPerPage_;
    int reservedBelowTable_;
    // The section sizes shown across (h) and down (b).
    std::vector<double> heights_;
    std::vector<double> widths_;
};

}  // namespace vz
