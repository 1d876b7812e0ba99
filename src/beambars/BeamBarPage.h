#pragma once
// The beam bar page: areas of 1 to 20 bars per diameter, with the narrowest
// beam widths on hover and a sum of up to two clicked arrangements.

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "beambars/BeamBarLogic.h"
#include "grid/CellView.h"
#include "grid/TwoSlotSelection.h"
#include "pages/BarPicks.h"
#include "pages/Page.h"
#include "pages/PickedSum.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class ArrowPair;
class CellGrid;
class PagingArrow;

// A pick of the beam bar table: so many bars of the diameter of a table row. The count
// is the table's, 1 .. 20, whichever page of counts shows it.
struct BeamBarPick {
    int count = 0;
    int row = 0;
    bool operator==(const BeamBarPick&) const = default;
};

class BeamBarPage : public Page, public BarPicks {
public:
    BeamBarPage(QWidget* parent, CreationFailureHandler onCreationFailure);
    ~BeamBarPage() override;

    PageFrame* frame() const override { return frame_; }
    std::vector<CellGrid*> grids() const override { return {grid_}; }
    void build() override;
    void refill() override;
    QStringList tableOptions() const override;
    CadTextBoxes cadTextBoxes() const override { return {{resultBox_}, {sumBox_}}; }
    void leave() override;
    // The pointer moved over the toolbar: the lit arrow shows its state picture again.
    void toolbarPointerMoved();

    // What the beam ratio page reads of this page.
    std::vector<beambars::Term> pickedBars() const override;
    long long pickedArea() const override { return beambars::sumArea(pickedBars()); }
    int coverPosition() const override;
    void setSumWrittenHandler(std::function<void()> handler) override {
        pickedSum_->setSumWrittenHandler(std::move(handler));
    }
    void forgetHoverArrow() override { hoveredArrow_ = -1; }

    CellGrid* grid() const { return grid_; }
    QLineEdit* resultBox() const { return resultBox_; }
    QLineEdit* sumBox() const { return sumBox_; }
    QComboBox* coverSelector() const { return coverSelector_; }
    PagingArrow* arrow(int index) const { return pagingArrows_[index == 0 ? 0 : 1]; }
    bool secondPage() const { return secondPage_; }
    int hoverArrow() const { return hoveredArrow_; }
    const TwoSlotSelection<BeamBarPick>& selection() const { return pickedSum_->selection(); }

private:
    void showCountPage();
    void createControls(QWidget* parent);
    CellView cellView(int row, int column) const;
    int countOf(int column) const;
    int diameterOf(int row) const;
    // The result box and the tool tip of a lit cell.
    void explainCell(CellPos cell);
    void onPageChanged(int page);
    // The cell of a pick on the page of counts shown; none when the count is on the other.
    std::optional<CellPos> cellOf(const BeamBarPick& pick) const;
    std::vector<beambars::Term> barsOf(const std::vector<BeamBarPick>& picks) const;

    CreationFailureHandler onCreationFailure_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;

    PageFrame* frame_ = nullptr;
    CellGrid* grid_ = nullptr;
    QGroupBox* resultFrame_ = nullptr;
    QLineEdit* resultBox_ = nullptr;
    QGroupBox* sumFrame_ = nullptr;
    QLineEdit* sumBox_ = nullptr;
    QGroupBox* coverFrame_ = nullptr;
    QComboBox* coverSelector_ = nullptr;
    std::array<PagingArrow*, 2> pagingArrows_{};
    ArrowPair* paging_ = nullptr;

    int rows_ = 0;
    int columns_ = 0;
    bool secondPage_ = false;
    int hoveredArrow_ = -1;
    std::unique_ptr<PickedSum<BeamBarPick>> pickedSum_;
};

}  // namespace vz
