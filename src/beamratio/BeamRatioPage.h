#pragma once
// The beam ratio page: the reinforcement ratio of the current bars over a
// table of beam sections b x h, paged separately across (heights) and down (widths).
// The current bars follow the beam bar page's sum until the user picks bars here.

#include <array>
#include <vector>

#include "beamratio/BeamRatioLogic.h"
#include "grid/CellView.h"
#include "grid/Page.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class BarPicks;
class CellGrid;
class CheckSelectors;
class TwoWayPaging;

class BeamRatioPage : public Page {
public:
    BeamRatioPage(QWidget* parent, BarPicks& beamBars);
    ~BeamRatioPage() override;

    PageFrame* frame() const override { return frame_; }
    std::vector<CellGrid*> grids() const override { return {grid_}; }
    void build() override;
    void refill() override;
    QStringList tableOptions() const override;
    void leave() override;

    // True once the user picked bars here; the beam bar page's clicks set it false.
    bool inputsEdited() const { return inputsEdited_; }
    void setInputsEdited(bool edited) { inputsEdited_ = edited; }

    CellGrid* grid() const { return grid_; }
    QGroupBox* currentBarsFrame() const { return currentBarsFrame_; }
    QComboBox* countSelector(int k) const { return countSelectors_[k == 0 ? 0 : 1]; }
    QComboBox* diameterSelector(int k) const { return diameterSelectors_[k == 0 ? 0 : 1]; }
    QLineEdit* areaBox() const { return areaBox_; }
    QComboBox* coverSelector() const { return coverSelector_; }
    // "校核:" with the grades of the code's check: concrete, steel, seismic grade, place.
    CheckSelectors* checks() const { return checks_; }
    // The arrows through the heights across and the widths down, and the pages of sizes
    // they show (1 .. 3 each way).
    TwoWayPaging* paging() const { return paging_; }

private:
    void showSizePage();
    void createControls(QWidget* parent);
    void createCurrentBarsFrame();
    void createArrows();
    void createChecks();
    void layOutTable();
    void fillSelectors();
    void labelHeaders();
    void onBarPicked();
    double areaFromSelectors();
    double areaFromBeamBars();
    CellView cellView(int row, int column) const;

    BarPicks& beamBars_;
    const std::vector<int> counts_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;

    PageFrame* frame_ = nullptr;
    CellGrid* grid_ = nullptr;
    QGroupBox* currentBarsFrame_ = nullptr;
    std::array<QComboBox*, 2> countSelectors_{};
    std::array<QComboBox*, 2> diameterSelectors_{};
    QLineEdit* areaBox_ = nullptr;
    QComboBox* coverSelector_ = nullptr;
    CheckSelectors* checks_ = nullptr;
    // The arrows picMpHMove (heights) and picMpVMove (widths) with their pages.
    TwoWayPaging* paging_ = nullptr;

    int rows_ = 0;
    int columns_ = 0;
    bool inputsEdited_ = false;
    // What the cells are computed from: the section sizes shown across (h) and down
    // (b), the current bars' area and the cover.
    std::vector<double> heights_;
    std::vector<double> widths_;
    double area_ = 0;
    double cover_ = 0;
    // The limits of the code's check, when it is picked.
    bool codeCheck_ = false;
    beamratio::CodeLimits limits_;
};

}  // namespace vz
