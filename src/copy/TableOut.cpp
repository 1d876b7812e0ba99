#include "copy/TableOut.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTableView>

#include "copy/TableText.h"
#include "grid/CellGrid.h"

namespace vz {

TableOut::TableOut(CellGrid& grid) : QObject(grid.view()), grid_(grid), menu_(new QMenu(grid.view())) {
    QTableView* view = grid.view();
    menu_->setObjectName(QStringLiteral("mnuTable"));
    connect(addItem(QStringLiteral("mnuCopyTable"), QStringLiteral("复制整表"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
            &QAction::triggered, this, &TableOut::copy);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, menu_,
            [this, view](const QPoint& at) { menu_->popup(view->viewport()->mapToGlobal(at)); });
}

QAction* TableOut::addItem(const QString& objectName, const QString& text, const QKeySequence& keys) {
    QAction* item = menu_->addAction(text);
    item->setObjectName(objectName);
    item->setShortcut(keys);
    // The keys work on the table that has the focus, which on the anchorage page is one of two.
    item->setShortcutContext(Qt::WidgetShortcut);
    grid_.view()->addAction(item);
    return item;
}

void TableOut::copy() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(TabSeparatedText(grid_.shownTexts()));
}

}  // namespace vz
