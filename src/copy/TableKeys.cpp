#include "copy/TableKeys.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <algorithm>

#include "copy/TableOut.h"
#include "grid/CellGrid.h"

namespace vz {

TableKeys::TableKeys(QWidget* window) : QObject(window), window_(window) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
}

void TableKeys::addPage(const QWidget* frame, const std::vector<Table>& tables) {
    if (tables.empty()) return;
    if (pages_.empty()) bindKeys(*tables.front().out);
    pages_.push_back({frame, tables, nullptr});
}

void TableKeys::bindKeys(const TableOut& table) {
    // A key does what the same item of the menu of the table it acts on does.
    const QList<QAction*> items = table.menu()->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* shortcut = new QShortcut(items[i]->shortcut(), window_);
        connect(shortcut, &QShortcut::activated, this, [this, i] {
            if (TableOut* out = target()) out->menu()->actions().at(i)->trigger();
        });
    }
}

void TableKeys::noteFocus(const QWidget* now) {
    for (PageTables& page : pages_) {
        for (const Table& table : page.tables) {
            const auto holds = [now](const QWidget* part) { return part == now || part->isAncestorOf(now); };
            if (holds(table.out->grid().view()) || std::any_of(table.inputs.begin(), table.inputs.end(), holds))
                page.lastUsed = table.out;
        }
    }
}

TableOut* TableKeys::target() const {
    for (const PageTables& page : pages_) {
        // A table that has the focus is the one of its page that had it last.
        if (page.frame->isVisible()) return page.lastUsed != nullptr ? page.lastUsed : page.tables.front().out;
    }
    return nullptr;
}

}  // namespace vz
