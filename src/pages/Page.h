#pragma once
// What the main window, the benchmarks and the tests need of any page: its frame and
// tables, a build that lays out and fills its tables, a refill with the choices kept,
// and leaving it when another page is chosen.

#include <QStringList>
#include <functional>
#include <vector>

#include "grid/CellGrid.h"

class QLineEdit;
class QWidget;

namespace vz {

class PageFrame;

// The boxes of a page whose text is copied as CAD text: with the standard pop-up menu
// of a box, or with the "复制" menu of its own.
struct CadTextBoxes {
    std::vector<QLineEdit*> withStandardMenu;
    std::vector<QLineEdit*> withCopyMenu;
    std::vector<QLineEdit*> all() const {
        std::vector<QLineEdit*> boxes = withStandardMenu;
        boxes.insert(boxes.end(), withCopyMenu.begin(), withCopyMenu.end());
        return boxes;
    }
};

// A table of a page as the window equips it.
struct PageTable {
    CellGrid* grid = nullptr;
    // What the table gives out whole, copied, saved or printed.
    std::function<TableContent()> content;
    // Controls besides the table that, while they have the keyboard, point the table keys
    // at this table: the inputs of the part of the page it answers.
    std::vector<const QWidget*> inputs;
    // The bars a row shows, as a drawing's text writes them, copied as CAD text; none
    // for a table of other values.
    std::function<QString(CellPos cell)> drawingText;
};

class Page {
public:
    virtual ~Page() = default;

    virtual PageFrame* frame() const = 0;
    // The page's tables, top to bottom.
    virtual std::vector<CellGrid*> grids() const = 0;
    // Lays out and fills the page's tables and selectors; leaves the frame's visibility alone.
    virtual void build() = 0;
    // Every cell of the page's tables anew from the choices made, which stay.
    virtual void refill() = 0;
    // Another page is chosen: the tables forget the pointer's last cell and hide their tool tips.
    virtual void leave() = 0;
    // What the page's tables are made under, as the page shows it ("保护层厚度: 30"),
    // for the heading of a table saved as PDF or printed.
    virtual QStringList tableOptions() const = 0;
    // The page's tables as the window equips them: by default each gives out the cells
    // it shows under the page's options.
    virtual std::vector<PageTable> tables() const;
    // The boxes of results that go into drawings; none on most pages.
    virtual CadTextBoxes cadTextBoxes() const { return {}; }
};

// What a page whose table cannot be made calls: the program shows why and ends.
using CreationFailureHandler = std::function<void(PageFrame* frame)>;

}  // namespace vz
