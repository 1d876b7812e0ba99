#pragma once
// The keys of the tables' menu, for the whole window: 复制整表 (Ctrl+Shift+C), 另存为…
// (Ctrl+S) and 打印… (Ctrl+P) act on a table of the page shown wherever the focus is in
// the window: on the table that has the focus or one of its inputs (the controls of the
// part of the page it answers), else on the one of that page that had it last, else on
// the page's first table. Each key is bound once, for the window: a key
// bound twice where both apply is ambiguous to Qt, which then fires neither.

#include <QObject>
#include <vector>

class QWidget;

namespace vz {

class TableOut;

class TableKeys : public QObject {
    Q_OBJECT
public:
    explicit TableKeys(QWidget* window);

    struct Table {
        TableOut* out;
        std::vector<const QWidget*> inputs;
    };
    // The tables of a page, top to bottom; they take the keys while the frame is shown.
    // The first page's first table gives the keys, one for each item of its menu.
    void addPage(const QWidget* frame, const std::vector<Table>& tables);

private:
    struct PageTables {
        const QWidget* frame;
        std::vector<Table> tables;
        TableOut* lastUsed;
    };
    void bindKeys(const TableOut& table);
    void noteFocus(const QWidget* now);
    TableOut* target() const;

    QWidget* window_;
    std::vector<PageTables> pages_;
};

}  // namespace vz
