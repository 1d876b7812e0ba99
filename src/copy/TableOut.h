#pragma once
// A table's way out of the program, the same for every table: its context menu
// "mnuTable" and its keys while it has the focus. 复制整表 (Ctrl+Shift+C) puts the whole
// table on the clipboard as tab-separated text, as it is shown.

#include <QObject>

class QAction;
class QMenu;

namespace vz {

class CellGrid;

class TableOut : public QObject {
    Q_OBJECT
public:
    // Made for a grid, and gone with its view.
    explicit TableOut(CellGrid& grid);

    QMenu* menu() const { return menu_; }
    void copy() const;

private:
    QAction* addItem(const QString& objectName, const QString& text, const QKeySequence& keys);

    CellGrid& grid_;
    QMenu* menu_;
};

}  // namespace vz
