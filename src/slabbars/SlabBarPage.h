#pragma once
// The slab bar page (page 2): the area per metre of slab width for each diameter and
// spacing, with the hovered cell explained, a sum of up to two picked cells and the
// area of a custom diameter and spacing.

#include <QString>
#include <vector>

#include "grid/CellView.h"
#include "grid/Page.h"
#include "grid/TwoSlotSelection.h"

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

    PageFrame* frame() const override { return Fra; }
    void build() override { BuildMsTable(spaceList_, diameterList_); }
    void leave() override;

    CellGrid* grid() const { return txtMs; }
    QLineEdit* resultBox() const { return txtMsJieguo; }
    QLineEdit* sumBox() const { return txtMsMianji; }
    QComboBox* diameterSelector() const { return cboMsDia; }
    QComboBox* spacingSelector() const { return cboMsSpace; }
    QLineEdit* areaBox() const { return txtMsArea; }
    // The picks, as (table row, table column).
    const TwoSlotSelection& selection() const { return slots_; }

    void BuildMsTable(const QString& spaceList, const QString& diaList);
    void FillMsTable();
    void UpdateMsArea();

private:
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

    PageFrame* Fra = nullptr;
    CellGrid* txtMs = nullptr;
    QGroupBox* fraMsJieguo = nullptr;
    QLineEdit* txtMsJieguo = nullptr;
    QGroupBox* fraMsMianji = nullptr;
    QLineEdit* txtMsMianji = nullptr;
    QGroupBox* fraMsUserDefine = nullptr;
    QLabel* lblFai = nullptr;
    QComboBox* cboMsDia = nullptr;
    QLabel* lblAt = nullptr;
    QComboBox* cboMsSpace = nullptr;
    QLabel* lblArea = nullptr;
    QLineEdit* txtMsArea = nullptr;

    int MsRows = 0;
    int MsCols = 0;
    // Slot keys are (table row, table column) of the picked cells.
    TwoSlotSelection slots_;
};

}  // namespace vz
