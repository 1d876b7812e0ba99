#pragma once
// The slab bar page: the area per metre of slab width for each diameter and
// spacing, with the hovered cell explained, a sum of up to two picked cells and the
// area of a custom diameter and spacing.

#include <QString>
#include <vector>

#include "grid/CellView.h"
#include "grid/TwoSlotSelection.h"
#include "pages/Page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vz {

class CellGrid;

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
    // The picks, as (table row, table column).
    const TwoSlotSelection& selection() const { return slots_; }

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
    void onCellClicked(CellPos cell);
    void writeSumExpression();
    void setMarkOfSlot(const SlotKey& slot, bool marked);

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
    // Slot keys are (table row, table column) of the picked cells.
    TwoSlotSelection slots_;
};

}  // namespace vz
