#pragma once
// The beam ratio page: the reinforcement ratio of the current bars over a
// table of beam sections b x h, paged separately across (heights) and down (widths).
// The current bars follow the beam bar page's sum until the user picks bars here.

#include <array>
#include <vector>

#include "beamratio/BeamRatioLogic.h"
#include "pages/SectionTablePage.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class BarPicks;

class BeamRatioPage : public SectionTablePage {
public:
    BeamRatioPage(QWidget* parent, BarPicks& beamBars);
    ~BeamRatioPage() override;

    void build() override;
    void refill() override;
    QStringList tableOptions() const override;

    // True once the user picked bars here; the beam bar page's clicks set it false.
    bool inputsEdited() const { return inputsEdited_; }

    QGroupBox* currentBarsFrame() const { return currentBarsFrame_; }
    QComboBox* countSelector(int k) const { return countSelectors_[k == 0 ? 0 : 1]; }
    QComboBox* diameterSelector(int k) const { return diameterSelectors_[k == 0 ? 0 : 1]; }
    QLineEdit* areaBox() const { return areaBox_; }
    QComboBox* coverSelector() const { return coverSelector_; }
    // checks(): concrete, steel, seismic grade, place; paging(): 1 .. 3 pages each way,
    // the arrows picMpHMove (heights) and picMpVMove (widths).

private:
    void createControls();
    void createCurrentBarsFrame();
    void fillSelectors();
    void onBarPicked();
    double areaFromSelectors();
    double areaFromBeamBars();
    CellView sectionCell(double b, double h) const override;

    BarPicks& beamBars_;
    const std::vector<int> counts_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;

    QGroupBox* currentBarsFrame_ = nullptr;
    std::array<QComboBox*, 2> countSelectors_{};
    std::array<QComboBox*, 2> diameterSelectors_{};
    QLineEdit* areaBox_ = nullptr;
    QComboBox* coverSelector_ = nullptr;

    bool inputsEdited_ = false;
    // What the cells are computed from besides the section: the current bars' area and the cover.
    double area_ = 0;
    double cover_ = 0;
    // The limits of the code's check, when it is picked.
    bool codeCheck_ = false;
    beamratio::CodeLimits limits_;
};

}  // namespace vz
