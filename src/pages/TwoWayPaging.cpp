#include "pages/TwoWayPaging.h"

#include <QStringList>

#include "grid/CellGrid.h"
#include "numbers/NumbersAndLists.h"
#include "pages/PagingArrow.h"
#include "pages/SectionSizes.h"

namespace vz {

namespace {

PagingArrow* makeArrow(QWidget* frame, PagingArrow::Direction direction, int left, int top, const char* toolTip) {
    auto* arrow = new PagingArrow(direction, frame);
    arrow->place(left, top);
    arrow->setHighlightToolTip(QString::fromUtf8(toolTip));
    return arrow;
}

}  // namespace

TwoWayPaging::TwoWayPaging(QWidget* frame, double sizeStart, double sizeLimit, int pageCount, ArrowPlaces c,
                           ArrowPlaces r)
    : QObject(frame), sizes_(sectionSizes(sizeStart, sizeLimit)) {
    using Direction = PagingArrow::Direction;
    columns_ =
        new ArrowPair(makeArrow(frame, Direction::Left, c.backLeft, c.backTop, "前一页"),
                      makeArrow(frame, Direction::Right, c.forwardLeft, c.forwardTop, "后一页"), pageCount, this);
    rows_ = new ArrowPair(makeArrow(frame, Direction::Up, r.backLeft, r.backTop, "上一页"),
                          makeArrow(frame, Direction::Down, r.forwardLeft, r.forwardTop, "下一页"), pageCount, this);
    columns_->bindKeys(frame, QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_Right));
    rows_->bindKeys(frame, QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::ALT | Qt::Key_Down));
    for (ArrowPair* pair : {columns_, rows_}) connect(pair, &ArrowPair::pageChanged, this, &TwoWayPaging::pageChanged);
}

int TwoWayPaging::columnPage() const {
    return columns_->page();
}
int TwoWayPaging::rowPage() const {
    return rows_->page();
}
PagingArrow* TwoWayPaging::columnArrow(int index) const {
    return columns_->arrow(index);
}
PagingArrow* TwoWayPaging::rowArrow(int index) const {
    return rows_->arrow(index);
}

void TwoWayPaging::nameArrows(const char* across, const char* down) {
    for (int index = 0; index < 2; ++index) {
        const QString suffix = u'(' + QString::number(index) + u')';
        columnArrow(index)->setObjectName(QString::fromLatin1(across) + suffix);
        rowArrow(index)->setObjectName(QString::fromLatin1(down) + suffix);
    }
}

void TwoWayPaging::reset() {
    columns_->setPage(1);
    rows_->setPage(1);
}

void TwoWayPaging::showStatePictures() {
    columns_->showStatePictures();
    rows_->showStatePictures();
}

void TwoWayPaging::sizesShown(int perPage, std::vector<double>& heights, std::vector<double>& widths) const {
    heights.resize(static_cast<std::size_t>(perPage));
    widths.resize(static_cast<std::size_t>(perPage));
    for (int slot = 1; slot <= perPage; ++slot) {
        sectionSizeOnPage(sizes_, columnPage(), perPage, slot, heights[static_cast<std::size_t>(slot - 1)]);
        sectionSizeOnPage(sizes_, rowPage(), perPage, slot, widths[static_cast<std::size_t>(slot - 1)]);
    }
}

void TwoWayPaging::labelHeaders(CellGrid& grid, int perPage, std::vector<double>& heights,
                                std::vector<double>& widths) const {
    sizesShown(perPage, heights, widths);
    QStringList heightTexts;
    QStringList widthTexts;
    for (double h : heights) heightTexts << numberText(h);
    for (double b : widths) widthTexts << numberText(b);
    grid.setHeaders(heightTexts, widthTexts);
}

}  // namespace vz
