#pragma once
// The stirrup ratio page (page 3): the volumetric stirrup ratio of a chosen stirrup
// arrangement over a table of column sections b x h, paged separately across
// (heights) and down (widths). A clicked cell's text goes into the result box.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "grid/CellView.h"
#include "grid/Page.h"
#include "stirrups/MtLogic.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vz {

class CellGrid;
class PagingArrow;
class TwoWayPaging;

class StirrupPage : public Page {
public:
    // The spacing selector offers the items of spaceList.
    StirrupPage(QWidget* parent, const QString& spaceList);
    ~StirrupPage() override;

    PageFrame* frame() const override { return Fra; }
    void build() override { BuildMtTable(); }
    void leave() override;

    CellGrid* grid() const { return txtMt; }
    QGroupBox* parameterFrame() const { return fraMtOtherPara; }
    QComboBox* legsAcrossBSelector() const { return cboMtZhiNumb; }
    QComboBox* legsAcrossHSelector() const { return cboMtZhiNumh; }
    QComboBox* diameterSelector() const { return cboMtGujingDia; }
    QComboBox* spacingSelector() const { return cboMtSpace; }
    QComboBox* coverSelector() const { return cboMtBaoHuCeng; }
    QLineEdit* resultBox() const { return txtMtResult; }
    // Back (0) and forward (1) through the heights; up (0) and down (1) through the widths.
    PagingArrow* columnArrow(int index) const;
    PagingArrow* rowArrow(int index) const;
    // The pages of sizes shown across and down, 1 or 2.
    int MtColPage() const;
    int MtRowPage() const;

    void BuildMtTable();
    void FillMtTable();
    void ShowMtPage();

private:
    void createControls(QWidget* parent);
    void createParameterFrame();
    void createArrows();
    void fillSelectors();
    void labelHeaders();
    void onSelectorClicked();
    MtArrangement selectedArrangement() const;
    CellView cellView(int row, int column) const;

    const QStringList spacingEntries_;
    const std::vector<int> spacings_;
    const std::vector<int> diameters_;
    const std::vector<int> covers_;
    const std::vector<int> legCounts_;

    PageFrame* Fra = nullptr;
    CellGrid* txtMt = nullptr;
    QGroupBox* fraMtOtherPara = nullptr;
    QComboBox* cboMtZhiNumb = nullptr;
    QComboBox* cboMtZhiNumh = nullptr;
    QComboBox* cboMtGujingDia = nullptr;
    QComboBox* cboMtSpace = nullptr;
    QComboBox* cboMtBaoHuCeng = nullptr;
    QLineEdit* txtMtResult = nullptr;
    // The arrows picMtHMove (heights) and picMtVMove (widths) with their pages.
    TwoWayPaging* paging_ = nullptr;

    int MtRows = 0;
    int MtCols = 0;
    bool MtBuilding = false;
    // What the cells are computed from: the section sizes shown across (h) and down
    // (b), and the arrangement the selectors describe.
    std::vector<double> heights_;
    std::vector<double> widths_;
    MtArrangement arrangement_{};
};

}  // namespace vz
