#pragma once
// The slab bar page: the area per metre of slab width for each diameter and
// spacing, with the hovered cell explained, a sum of up to two picked cells and the
// area of a custom diameter and spacing.

#include <QString>
#include <memory>
#include <vector>

#include "grid/CellView.h"
#include "grid/TwoSlotSelection.h"
#include "pages/Page.h"
#include "pages/PickedSum.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vz {

class CellGrid;

// A pick of the slab bar table: the diameter of a table row at the spacing of a table column.
struct SlabBarPick {
    int row = 0;
    int column = 0;
    bool operator==(const SlabBarPick&) const = default;
};

class SlabBarPage : public Page {
public:
    SlabBarPage(QWidget* parent, const QString& spaceList, const QString& diameterList,
                CreationFailureHandler onCreationFailure);
    ~SlabBarPage() override;

    PageFrame* frame() const override { return frame_; }
    std::vector<CellGrid*> grids() const override { return {grid_}; }
    void build() override { buildTable(spaceList_, diameterList_); }
    void refill() override;
    QStringList tableOptions() const override;
    CadTextBoxes cadTextBoxes() const override { return {{resultBox_, sumBox_}, {}}; }
    void leave() override;

    CellGrid* grid() const { return grid_; }
    QLineEdit* resultBox() const { return resultBox_; }
    QLineEdit* sumBox() const { return sumBox_; }
    QComboBox* diameterSelector() const { return diameterSelector_; }
    QComboBox* spacingSelector() const { return spacingSelector_; }
    QLineEdit* areaBox() const { return areaBox_; }
    const TwoSlotSelection<SlabBarPick>& selection() const { return pickedSum_->selection(); }

private:
    void updateCustomArea();
    void buildTable(const QString& spaceList, const QString& diaList);
    void createControls(QWidget* parent);
    void createCustomFrame();
    void labelHeaders(const QString& spaceList);
    void fillSelectors(const QString& spaceList, const QString& diaList);
    CellView cellView(int row, int column) const;
    int diameterOf(int row) const;
    int spacingOf(int column) const;
    QString sumText(const std::vector<SlabBarPick>& picks) const;

    QString spaceList_;
    QString diameterList_;
    CreationFailureHandler onCreationFailure_;
    const std::vector<int> spacings_;
    const std::vector<int> selectorDiameters_;

    PageFrame* frame_ = nullptr;
    CellGrid* grid_ = nullptr;
    QGroupBox* resultFrame_ = nullptr;
    QLineEdit* resultBox_ = nullptr;
    QGroupBox* sumFrame_ = nullptr;
    QLineEdit* sumBox_ = nullptr;
    QGroupBox* customFrame_ = nullptr;
    QLabel* diameterLabel_ = nullptr;
    QComboBox* diameterSelector_ = nullptr;
    QLabel* spacingLabel_ = nullptr;
    QComboBox* spacingSelector_ = nullptr;
    QLabel* areaLabel_ = nullptr;
    QLineEdit* areaBox_ = nullptr;

    int rows_ = 0;
    int columns_ = 0;
    std::unique_ptr<PickedSum<SlabBarPick>> pickedSum_;
};

}  // namespace vz
