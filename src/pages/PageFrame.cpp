#include "pages/PageFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "grid/Twips.h"

namespace vz {

PageFrame::PageFrame(QWidget* parent) : QFrame(parent) {
    resize(twipsRect(0, 0, kPageFrameWidth, kPageFrameHeight).size());
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
}

namespace {

// A control that Tab stops at: not a part of another control, such as the line of an
// editable selector or the list of its entries.
bool isTabStop(const QWidget* widget, const QWidget* frame) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr) return false;
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != frame; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w)) return false;
    }
    return true;
}

// The tab stops among the widgets: the tables top to bottom, then the other controls row
// by row, each row from left to right.
std::vector<QWidget*> inReadingOrder(const QList<QWidget*>& widgets, const QWidget* frame) {
    std::vector<QWidget*> tables;
    std::vector<QWidget*> controls;
    for (QWidget* w : widgets) {
        if (isTabStop(w, frame)) (qobject_cast<QAbstractItemView*>(w) ? tables : controls).push_back(w);
    }
    const auto boxOf = [frame](const QWidget* w) { return QRect(w->mapTo(frame, QPoint(0, 0)), w->size()); };
    const auto above = [&boxOf](const QWidget* a, const QWidget* b) { return boxOf(a).top() < boxOf(b).top(); };
    std::stable_sort(tables.begin(), tables.end(), above);
    std::stable_sort(controls.begin(), controls.end(), above);

    // A row is the controls level with its topmost one; each row is read left to right.
    std::vector<QWidget*> order = tables;
    for (auto rowStart = controls.begin(); rowStart != controls.end();) {
        const int rowBottom = boxOf(*rowStart).bottom();
        const auto rowEnd =
            std::find_if(rowStart, controls.end(), [&](const QWidget* w) { return boxOf(w).top() > rowBottom; });
        std::stable_sort(rowStart, rowEnd,
                         [&boxOf](const QWidget* a, const QWidget* b) { return boxOf(a).left() < boxOf(b).left(); });
        order.insert(order.end(), rowStart, rowEnd);
        rowStart = rowEnd;
    }
    return order;
}

}  // namespace

void PageFrame::setReadingTabOrder() {
    std::vector<QWidget*> order;
    if (tabParts_.empty()) {
        order = inReadingOrder(findChildren<QWidget*>(), this);
    } else {
        for (QWidget* part : tabParts_) {
            QList<QWidget*> widgets = part->findChildren<QWidget*>();
            widgets.prepend(part);
            const std::vector<QWidget*> stops = inReadingOrder(widgets, this);
            order.insert(order.end(), stops.begin(), stops.end());
        }
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void PageFrame::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a child that does not track the pointer are passed up to us;
    // only the frame's own background counts.
    if (childAt(event->position().toPoint()) == nullptr) emit pointerMoved();
    QFrame::mouseMoveEvent(event);
}

}  // namespace vz
