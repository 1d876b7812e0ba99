#pragma once
// The anchorage page (page 4): two tables of the same shape, anchorage lengths above
// and lap lengths below, by steel grade and bar diameter for the concrete grade and
// seismic grade picked below them. Hovering a cell marks it, its headers and its
// twin in the other table, and shows both lengths.

#include "grid/GridLayout.h"
#include "grid/Page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vz {

class CellGrid;

class AnchoragePage : public Page {
public:
    AnchoragePage(QWidget* parent);
    ~AnchoragePage() override;

    PageFrame* frame() const override { return Fra; }
    void build() override { BuildMgTables(); }
    void unloadCells() override;

    CellGrid* anchorageTable() const { return txtMg; }
    CellGrid* lapTable() const { return txtDj; }
    QLabel* anchorageTitle() const { return lblMaogu; }
    QLabel* lapTitle() const { return lblDajie; }
    QComboBox* concreteSelector() const { return cboMgConcrete; }
    QComboBox* seismicSelector() const { return cboMgKangzhen; }
    QLineEdit* resultBox() const { return txtMgJieguo; }
    int lastAnchorageCell() const { return MgLastCell; }
    int lastLapCell() const { return DjLastCell; }

    void BuildMgTables();
    // Writes every data cell of both tables from the selected grades.
    void ComputeMgLengths();

private:
    void createControls(QWidget* parent);
    void buildTable(CellGrid* table, const TwipsBox& corner, int columnWidth);
    void fillSelectors();
    // A selection from code counts like the user's pick: the tables follow it.
    void selectEntry(QComboBox* selector, int position);
    void onCellPointerMoved(CellGrid* table, int index);
    // Puts the mark of a table's cell on (hover colours, twin in dark red bold) or off.
    void showMark(CellGrid* table, int index, bool on);
    CellGrid* twinTable(const CellGrid* table) const { return table == txtMg ? txtDj : txtMg; }

    PageFrame* Fra = nullptr;
    QLabel* lblMaogu = nullptr;
    QLabel* lblDajie = nullptr;
    CellGrid* txtMg = nullptr;
    CellGrid* txtDj = nullptr;
    QGroupBox* fraMgConcrete = nullptr;
    QComboBox* cboMgConcrete = nullptr;
    QGroupBox* fraMgKangZhen = nullptr;
    QComboBox* cboMgKangzhen = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* txtMgJieguo = nullptr;

    int MgRows = 0;
    int MgCols = 0;
    // The cells marked last; they outlive a rebuild and are never set back to 0.
    int MgLastCell = 0;
    int DjLastCell = 0;
};

}  // namespace vz
