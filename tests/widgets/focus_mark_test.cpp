// Every box that Tab reaches shows that it has the focus, also while it is empty: the
// box's pixels with the focus differ from those without.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "pages/Page.h"
#include "pages/PageFrame.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

QImage look(QWidget* box) {
    QApplication::processEvents();
    return box->grab().toImage();
}

TEST(FocusMarkTest, EveryFocusableBoxShowsItsFocusWhenEmpty) {
    const auto window = openWindow();
    QApplication::setActiveWindow(window.get());
    for (const PageRow& row : pageTable()) {
        SCOPED_TRACE(row.id);
        pressToolbarButton(*window, row.id);
        PageFrame* frame = window->page(window->currentPage())->frame();
        int boxes = 0;
        for (QLineEdit* box : frame->findChildren<QLineEdit*>()) {
            // The editable spacing box's line edit belongs to its combo box, which shows its focus.
            if (!box->isReadOnly() || box->focusPolicy() == Qt::NoFocus) continue;
            ++boxes;
            box->clear();
            const QImage unfocused = look(box);
            ASSERT_TRUE(tabTo(window.get(), box)) << box->objectName().toStdString();
            EXPECT_NE(look(box), unfocused) << box->objectName().toStdString() << " shows no focus";
        }
        EXPECT_EQ(boxes, row.tabbedBoxes);
    }
}

}  // namespace
