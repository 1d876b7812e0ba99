#pragma once
// The stirrup ratio page: the volumetric stirrup ratio of a chosen stirrup
// arrangement over a table of column sections b x h, paged separately across
// (heights) and down (widths). A clicked cell's text goes into the result box.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "pages/SectionTablePage.h"
#include "stirrups/StirrupLogic.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class StirrupPage : public SectionTablePage {
public:
    // The spacing selector offers the items of spaceList.
    StirrupPage(QWidget* parent, const QString& spaceList);
    ~StirrupPage() override;

    void build() override;
    void refill() override;
    QStringList tableOptions() const override;

    QGroupBox* parameterFrame() const { return parameterFrame_; }
    QComboBox* legsAcrossBSelector() const { return legsAcrossBSelector_; }
    QComboBox* legsAcrossHSelector() const { return legsAcrossHSelector_; }
    QComboBox* diameterSelector() const { return diameterSelector_; }
    QComboBox* spacingSelector() const { return spacingSelector_; }
    QComboBox* coverSelector() const { return coverSelector_; }
    QLineEdit* resultBox() const { return resultBox_; }
    // checks(): concrete, stirrup steel, seismic grade, axial ratio, stirrup form;
    // paging(): 1 or 2 pages each way, the arrows picMtHMove (heights) and picMtVMove (widths).

private:
    void createControls();
    void createParameterFrame();
    void fillSelectors();
    stirrups::Arrangement selectedArrangement() const;
    CellView sectionCell(double b, double h) const override;

    const QStringList spacingEntries_;
    const std::vector<int> spacings_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;
    const std::vector<int> legCounts_;

    QGroupBox* parameterFrame_ = nullptr;
    QComboBox* legsAcrossBSelector_ = nullptr;
    QComboBox* legsAcrossHSelector_ = nullptr;
    QComboBox* diameterSelector_ = nullptr;
    QComboBox* spacingSelector_ = nullptr;
    QComboBox* coverSelector_ = nullptr;
    QLineEdit* resultBox_ = nullptr;

    // What the cells are computed from besides the section: the arrangement the selectors describe.
    stirrups::Arrangement arrangement_{};
    // What the code's check asks, when it is picked.
    bool codeCheck_ = false;
    stirrups::CodeRequirement requirement_;
};

}  // namespace vz
