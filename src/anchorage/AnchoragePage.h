#pragma once
// The anchorage page: two tables of the same shape, anchorage lengths above
// and lap lengths below, by steel grade and bar diameter for the concrete grade and
// seismic grade picked below them. Hovering a cell marks it, its headers and its
// twin in the other table, and shows both lengths.

#include <vector>

#include "anchorage/AnchorageLogic.h"
#include "grid/CellView.h"
#include "grid/GridLayout.h"
#include "pages/Page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vz {

namespace anchorage {

// Layout of each of the two tables, in twips: a corner cell, a header row of
// diameters, a header column of steel grades; every row is as high as the corner cell,
// every column but the header column one width, and neighbours overlap by 30.
inline constexpr int kTableCornerWidth = 900;
inline constexpr int kTableCellHeight = 300;  // the rows' height where the steels leave room for it

// The width of the diameter columns of `columns` columns (header column counted)
// across a frame of frameWidth, with margins of 60 on either side.
int columnWidth(int frameWidth, int columns);

// Place and size of cell (row, column) of a table whose corner cell is `corner`.
TwipsBox cellBox(int row, int column, const TwipsBox& corner, int columnWidth);

// The corner cells of the anchorage table under its title and of the lap table below it,
// for tables of `steels` rows below their header rows: rows of kTableCellHeight, or
// lower ones in whole pixels where an edition has more steels than would fit above the
// code selectors.
struct TableCorners {
    TwipsBox anchorage;
    TwipsBox lap;
};
TableCorners tableCorners(int steels);

}  // namespace anchorage

class CellGrid;

class AnchoragePage : public Page {
public:
    AnchoragePage(QWidget* parent);
    ~AnchoragePage() override;

    PageFrame* frame() const override { return frame_; }
    std::vector<CellGrid*> grids() const override { return {anchorageTable_, lapTable_}; }
    void build() override;
    void refill() override;
    QStringList tableOptions() const override;
    void leave() override;

    CellGrid* anchorageTable() const { return anchorageTable_; }
    CellGrid* lapTable() const { return lapTable_; }
    QLabel* anchorageTitle() const { return anchorageTitle_; }
    QLabel* lapTitle() const { return lapTitle_; }
    QComboBox* concreteSelector() const { return concreteSelector_; }
    QComboBox* seismicSelector() const { return seismicSelector_; }
    QComboBox* editionSelector() const { return editionSelector_; }
    QComboBox* lapShareSelector() const { return lapShareSelector_; }
    QLineEdit* resultBox() const { return resultBox_; }

private:
    void createControls(QWidget* parent);
    void buildTable(CellGrid* table, const TwipsBox& corner, int columnWidth);
    void fillSelectors();
    void createCodeSelectors();
    void layOutTables();
    static int rowCountOf(anchorage::Edition edition);
    void showEditionRows();
    anchorage::Edition edition() const;
    anchorage::LapShare lapShare() const;
    const anchorage::RowFactors& factorsOf(int row) const;
    int diameterOf(int column) const;

    const std::vector<int> diameters_;
    // The factors of each steel grade row for the grades selected; a fill reads them
    // once a row, not once a cell.
    std::vector<anchorage::RowFactors> rowFactors_;

    PageFrame* frame_ = nullptr;
    QLabel* anchorageTitle_ = nullptr;
    QLabel* lapTitle_ = nullptr;
    CellGrid* anchorageTable_ = nullptr;
    CellGrid* lapTable_ = nullptr;
    QGroupBox* concreteFrame_ = nullptr;
    QComboBox* concreteSelector_ = nullptr;
    QGroupBox* seismicFrame_ = nullptr;
    QComboBox* seismicSelector_ = nullptr;
    QLabel* editionLabel_ = nullptr;
    QComboBox* editionSelector_ = nullptr;
    QLabel* lapShareLabel_ = nullptr;
    QComboBox* lapShareSelector_ = nullptr;
    QGroupBox* resultFrame_ = nullptr;
    QLineEdit* resultBox_ = nullptr;

    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace vz
