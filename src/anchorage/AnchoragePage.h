#pragma once
// The anchorage page (page 4): two tables of the same shape, anchorage lengths above
// and lap lengths below, by steel grade and bar diameter for the concrete grade and
// seismic grade picked below them. Hovering a cell marks it, its headers and its
// twin in the other table, and shows both lengths.

#include <vector>

#include "anchorage/MgLogic.h"
#include "grid/CellView.h"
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
    void leave() override;

    CellGrid* anchorageTable() const { return txtMg; }
    CellGrid* lapTable() const { return txtDj; }
    QLabel* anchorageTitle() const { return lblMaogu; }
    QLabel* lapTitle() const { return lblDajie; }
    QComboBox* concreteSelector() const { return cboMgConcrete; }
    QComboBox* seismicSelector() const { return cboMgKangzhen; }
    QComboBox* editionSelector() const { return cboMgGuifan; }
    QComboBox* lapShareSelector() const { return cboMgJietou; }
    QLineEdit* resultBox() const { return txtMgJieguo; }

    void BuildMgTables();
    // Writes every data cell of both tables from the selected grades.
    void ComputeMgLengths();

private:
    void createControls(QWidget* parent);
    void buildTable(CellGrid* table, const TwipsBox& corner, int columnWidth);
    void fillSelectors();
    void createCodeSelectors();
    void labelRows();
    MgEdition edition() const;
    MgLapShare lapShare() const;
    MgLengths lengthsOf(int row, int column) const;

    const std::vector<int> diameters_;
    // The factors of each steel grade row for the grades selected; a fill reads them
    // once a row, not once a cell.
    std::vector<MgRowFactors> rowFactors_;

    PageFrame* Fra = nullptr;
    QLabel* lblMaogu = nullptr;
    QLabel* lblDajie = nullptr;
    CellGrid* txtMg = nullptr;
    CellGrid* txtDj = nullptr;
    QGroupBox* fraMgConcrete = nullptr;
    QComboBox* cboMgConcrete = nullptr;
    QGroupBox* fraMgKangZhen = nullptr;
    QComboBox* cboMgKangzhen = nullptr;
    QLabel* lblMgGuifan = nullptr;
    QComboBox* cboMgGuifan = nullptr;
    QLabel* lblMgJietou = nullptr;
    QComboBox* cboMgJietou = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* txtMgJieguo = nullptr;

    int MgRows = 0;
    int MgCols = 0;
};

}  // namespace vz
