#pragma once
// A table's way out of the program, the same for every table: its context menu
// "mnuTable", whose items show the keys that the window gives them (TableKeys).
// 复制整表 (Ctrl+Shift+C) puts the whole table on the clipboard as tab-separated text,
// as it is shown; 另存为… (Ctrl+S) saves it as CSV or PDF; 打印… (Ctrl+P) prints what
// the PDF shows.

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "copy/TableText.h"
#include "grid/CellView.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace vz {

class CadSymbolChoice;
class CellGrid;
struct TableContent;

class TableOut : public QObject {
    Q_OBJECT
public:
    // Asks where to save: gives the name typed, or "" when the user cancels, and sets
    // the file type chosen.
    using FileAsker = std::function<QString(QWidget* parent, const QString& suggested, TableFileType& chosen)>;
    // Asks how to print on the printer: false when the user cancels.
    using PrinterAsker = std::function<bool(QWidget* parent, QPrinter& printer)>;

    // Made for a grid, and gone with its view. content gives what goes out: the cells,
    // and what the table was made under for the heading of the PDF and the print.
    TableOut(CellGrid& grid, std::function<TableContent()> content);

    const CellGrid& grid() const { return grid_; }
    QMenu* menu() const { return menu_; }
    void copy() const;
    // Asks for the file and saves there; false when nothing was saved.
    bool saveAs();
    // Saves to the file, whole or not at all; a message says so when the file cannot be
    // written. False when nothing was saved.
    bool save(const TableFile& file);
    void print();
    // The table's rows are bars: Ctrl+C on a row, and the menu's 复制为CAD文字, put the
    // row's bars on the clipboard as CAD text by the symbol rule chosen.
    void addCadRowCopy(std::function<QString(CellPos cell)> drawingText, const CadSymbolChoice& symbol);

    // The standard dialogs, which tests replace.
    void setFileAsker(FileAsker asker) { askFile_ = std::move(asker); }
    void setPrinterAsker(PrinterAsker asker) { askPrinter_ = std::move(asker); }

private:
    QAction* addItem(const QString& objectName, const QString& text, const QKeySequence& keys);
    // The file as it is saved, or none when the PDF cannot be painted.
    std::optional<QByteArray> fileBytes(TableFileType type) const;

    CellGrid& grid_;
    std::function<TableContent()> content_;
    QMenu* menu_;
    FileAsker askFile_;
    PrinterAsker askPrinter_;
};

}  // namespace vz
