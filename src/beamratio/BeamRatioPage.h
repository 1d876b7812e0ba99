#pragma once
// The beam ratio page (page 1): the reinforcement ratio of the current bars over a
// table of beam sections b x h, paged separately across (heights) and down (widths).
// The current bars follow the beam bar page's sum until the user picks bars here.

#include <array>
#include <vector>

#include "grid/CellView.h"
#include "grid/Page.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class BeamBarPage;
class CellGrid;
class PagingArrow;
class TwoWayPaging;

class BeamRatioPage : public Page {
public:
    BeamRatioPage(QWidget* parent, BeamBarPage& beamBars);
    ~BeamRatioPage() override;

    PageFrame* frame() const override { return Fra; }
    void build() override { BuildMpTable(); }
    void leave() override;

    // True once the user picked bars here; the beam bar page's clicks set it false.
    bool inputsEdited() const { return MpInputsEdited; }
    void setInputsEdited(bool edited) { MpInputsEdited = edited; }

    CellGrid* grid() const { return txtMp; }
    QGroupBox* currentBarsFrame() const { return fraMpCurrPeijing; }
    QComboBox* countSelector(int k) const { return cboMpNum[k == 0 ? 0 : 1]; }
    QComboBox* diameterSelector(int k) const { return cboMpDia[k == 0 ? 0 : 1]; }
    QLineEdit* areaBox() const { return txtMpArea; }
    QComboBox* coverSelector() const { return cboMpBaoHuCeng; }
    // Back (0) and forward (1) through the heights; up (0) and down (1) through the widths.
    PagingArrow* columnArrow(int index) const;
    PagingArrow* rowArrow(int index) const;
    // The pages of sizes shown across and down, 1 .. 3.
    int MpColPage() const;
    int MpRowPage() const;

    void BuildMpTable();
    void FillMpTable();
    void ShowMpPage();

private:
    void createControls(QWidget* parent);
    void createCurrentBarsFrame();
    void createArrows();
    void fillSelectors();
    void labelHeaders();
    void onBarPicked();
    double areaFromSelectors();
    double areaFromBeamBars();
    CellView cellView(int row, int column) const;

    BeamBarPage& beamBars_;
    const std::vector<int> counts_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;

    PageFrame* Fra = nullptr;
    CellGrid* txtMp = nullptr;
    QGroupBox* fraMpCurrPeijing = nullptr;
    std::array<QComboBox*, 2> cboMpNum{};
    std::array<QComboBox*, 2> cboMpDia{};
    QLineEdit* txtMpArea = nullptr;
    QComboBox* cboMpBaoHuCeng = nullptr;
    // The arrows picMpHMove (heights) and picMpVMove (widths) with their pages.
    TwoWayPaging* paging_ = nullptr;

    int MpRows = 0;
    int MpCols = 0;
    bool MpBuilding = false;
    bool MpInputsEdited = false;
    // What the cells are computed from: the section sizes shown across (h) and down
    // (b), the current bars' area and the cover.
    std::vector<double> heights_;
    std::vector<double> widths_;
    double area_ = 0;
    double cover_ = 0;
};

}  // namespace vz
