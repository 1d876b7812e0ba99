#pragma once
// The beam bar page (page 0): areas of 1 to 20 bars per diameter, with the narrowest
// beam widths on hover and a sum of up to two clicked arrangements.

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "beambars/MbLogic.h"
#include "grid/CellView.h"
#include "grid/Page.h"
#include "grid/TwoSlotSelection.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class ArrowPair;
class CellGrid;
class PagingArrow;

class BeamBarPage : public Page {
public:
    BeamBarPage(QWidget* parent, CreationFailureHandler onCreationFailure);
    ~BeamBarPage() override;

    PageFrame* frame() const override { return Fra; }
    void build() override { BuildMbTable(); }
    void leave() override;
    void toolbarPointerMoved() override;

    // Called whenever a click leaves a non-empty sum expression.
    void setSumWrittenHandler(std::function<void()> handler) { onSumWritten_ = std::move(handler); }
    // The beam ratio page's build forgets the remembered arrow.
    void forgetHoverArrow() { MbHoverArrow = -1; }

    CellGrid* grid() const { return txtMb; }
    QLineEdit* resultBox() const { return txtMbJieguo; }
    QLineEdit* sumBox() const { return txtMbMianji; }
    QComboBox* coverSelector() const { return cboMbBaoHuCeng; }
    PagingArrow* arrow(int index) const { return picMbMove[index == 0 ? 0 : 1]; }
    bool secondPage() const { return MbSecondPage; }
    int hoverArrow() const { return MbHoverArrow; }
    // The picks, as (bar count, table row).
    const TwoSlotSelection& selection() const { return slots_; }
    // The picked bars in slot order, as the sum box adds them up.
    std::vector<MbTerm> pickedBars() const;

    void BuildMbTable();
    void FillMbTable();
    void ShowMbPage();

private:
    void createControls(QWidget* parent);
    CellView cellView(int row, int column) const;
    int countOf(int column) const;
    int diameterOf(int row) const;
    // The result box and the tool tip of a lit cell.
    void explainCell(CellPos cell);
    void onCellClicked(CellPos cell);
    void onPageChanged(int page);
    void writeSumExpression();
    // The column of a bar count on the page shown, 0 when the count is on the other page.
    int columnOfCount(int count) const;
    void setMarkOfSlot(const SlotKey& slot, bool marked);
    void markSlotsOnPageShown();

    CreationFailureHandler onCreationFailure_;
    std::function<void()> onSumWritten_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;

    PageFrame* Fra = nullptr;
    CellGrid* txtMb = nullptr;
    QGroupBox* fraMbJieguo = nullptr;
    QLineEdit* txtMbJieguo = nullptr;
    QGroupBox* fraMbMianji = nullptr;
    QLineEdit* txtMbMianji = nullptr;
    QGroupBox* fraMbBaoHuCeng = nullptr;
    QComboBox* cboMbBaoHuCeng = nullptr;
    std::array<PagingArrow*, 2> picMbMove{};
    ArrowPair* paging_ = nullptr;

    int MbRows = 0;
    int MbCols = 0;
    bool MbSecondPage = false;
    int MbHoverArrow = -1;
    // Slot keys are (bar count 1 .. 20, table row 1 .. 15).
    TwoSlotSelection slots_;
};

}  // namespace vz
