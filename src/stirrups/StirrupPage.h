#pragma once
// The stirrup ratio page: the volumetric stirrup ratio of a chosen stirrup
// arrangement over a table of column sections b x h, paged separately across
// (heights) and down (widths). A clicked cell's text goes into the result box.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "grid/CellView.h"
#include "grid/Page.h"
#include "stirrups/StirrupLogic.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class CellGrid;
class CheckSelectors;
class TwoWayPaging;

class StirrupPage : public Page {
public:
    // The spacing selector offers the items of spaceList.
    StirrupPage(QWidget* parent, const QString& spaceList);
    ~StirrupPage() override;

    PageFrame* frame() const override { return frame_; }
    std::vector<CellGrid*> grids() const override { return {grid_}; }
    void build() override;
    void refill() override;
    QStringList tableOptions() const override;
    void leave() override;

    CellGrid* grid() const { return grid_; }
    QGroupBox* parameterFrame() const { return parameterFrame_; }
    QComboBox* legsAcrossBSelector() const { return legsAcrossBSelector_; }
    QComboBox* legsAcrossHSelector() const { return legsAcrossHSelector_; }
    QComboBox* diameterSelector() const { return diameterSelector_; }
    QComboBox* spacingSelector() const { return spacingSelector_; }
    QComboBox* coverSelector() const { return coverSelector_; }
    QLineEdit* resultBox() const { return resultBox_; }
    // "校核:" with the grades of the code's check: concrete, stirrup steel, seismic
    // grade, axial ratio, stirrup form.
    CheckSelectors* checks() const { return checks_; }
    // The arrows through the heights across and the widths down, and the pages of sizes
    // they show (1 or 2 each way).
    TwoWayPaging* paging() const { return paging_; }

private:
    void showSizePage();
    void createControls(QWidget* parent);
    void createParameterFrame();
    void createArrows();
    void createChecks();
    void layOutTable();
    void fillSelectors();
    void labelHeaders();
    stirrups::Arrangement selectedArrangement() const;
    CellView cellView(int row, int column) const;

    const QStringList spacingEntries_;
    const std::vector<int> spacings_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;
    const std::vector<int> legCounts_;

    PageFrame* frame_ = nullptr;
    CellGrid* grid_ = nullptr;
    QGroupBox* parameterFrame_ = nullptr;
    QComboBox* legsAcrossBSelector_ = nullptr;
    QComboBox* legsAcrossHSelector_ = nullptr;
    QComboBox* diameterSelector_ = nullptr;
    QComboBox* spacingSelector_ = nullptr;
    QComboBox* coverSelector_ = nullptr;
    QLineEdit* resultBox_ = nullptr;
    CheckSelectors* checks_ = nullptr;
    // The arrows picMtHMove (heights) and picMtVMove (widths) with their pages.
    TwoWayPaging* paging_ = nullptr;

    int rows_ = 0;
    int columns_ = 0;
    // What the cells are computed from: the section sizes shown across (h) and down
    // (b), and the arrangement the selectors describe.
    std::vector<double> heights_;
    std::vector<double> widths_;
    stirrups::Arrangement arrangement_{};
    // What the code's check asks, when it is picked.
    bool codeCheck_ = false;
    stirrups::CodeRequirement requirement_;
};

}  // namespace vz
