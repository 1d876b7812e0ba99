#pragma once
// The sum of up to two picked cells of a bar page: the picks in their two slots, their
// marks on the page's grid and the sum box that adds them up. A click on an unmarked
// data cell picks it, a click on a marked one takes it back; the cell's mark alone
// decides, so that a pick marked again after a rebuild is taken back like any other.
// The page gives what is its own: the pick a data cell shows, the cell that shows a
// pick, and the sum text of the picks.

#include <QLineEdit>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "grid/CellGrid.h"
#include "grid/TwoSlotSelection.h"

namespace vz {

template <class Pick>
class PickedSum {
public:
    struct Mapping {
        // The pick a data cell shows.
        std::function<Pick(CellPos cell)> pickAt;
        // The cell that shows a pick; none when the table shown does not.
        std::function<std::optional<CellPos>(const Pick& pick)> cellOf;
        // The sum box's text of the picks held, in slot order.
        std::function<QString(const std::vector<Pick>& picks)> sumText;
    };

    PickedSum(CellGrid& grid, QLineEdit& sumBox, Mapping mapping)
        : grid_(grid), sumBox_(sumBox), mapping_(std::move(mapping)) {
        QObject::connect(&grid_, &CellGrid::cellClicked, &sumBox_, [this](CellPos cell) { click(cell); });
    }

    const TwoSlotSelection<Pick>& selection() const { return slots_; }

    // The picks held, in slot order; none when nothing is picked.
    std::vector<Pick> picks() const {
        std::vector<Pick> held;
        for (int s = 0; s < 2; ++s)
            if (!slots_.isEmpty(slots_.slot(s))) held.push_back(slots_.slot(s));
        return held;
    }

    // Marks the picks held on the cells that show them, after the table was made or
    // turned to another page, so that marks, slots and sum box agree.
    void markPicks() {
        for (const Pick& pick : picks()) setMark(pick, true);
    }

    // Called whenever a click leaves a non-empty sum in the box.
    void setSumWrittenHandler(std::function<void()> handler) { onSumWritten_ = std::move(handler); }

private:
    void click(CellPos cell) {
        if (!cell.isDataCell()) return;
        const Pick pick = mapping_.pickAt(cell);
        if (!grid_.isMarked(cell)) {
            setMark(slots_.slot(0), false);  // the older pick drops out
            grid_.setMarked(cell, true);
            slots_.pick(pick);
        } else {
            grid_.setMarked(cell, false);
            slots_.takeBack(pick);
        }
        writeSum();
    }

    void setMark(const Pick& pick, bool marked) {
        if (slots_.isEmpty(pick)) return;
        if (const std::optional<CellPos> cell = mapping_.cellOf(pick)) grid_.setMarked(*cell, marked);
    }

    void writeSum() {
        const QString sum = mapping_.sumText(picks());
        sumBox_.setText(sum);
        sumBox_.setCursorPosition(0);
        if (!sum.isEmpty() && onSumWritten_) onSumWritten_();
    }

    CellGrid& grid_;
    QLineEdit& sumBox_;
    const Mapping mapping_;
    std::function<void()> onSumWritten_;
    TwoSlotSelection<Pick> slots_;
};

}  // namespace vz
