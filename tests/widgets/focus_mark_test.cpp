// Every box that Tab reaches shows that it has the focus, also while it is empty: the
// box's pixels with the focus differ from those without.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "pages/Page.h"
#include "pages/PageFrame.h"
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
    int boxes = 0;
    for (const PageEntry& entry : pageCatalogue()) {
        pressToolbarButton(*window, entry.id);
        PageFrame* frame = window->page(window->currentPage())->frame();
        for (QLineEdit* box : frame->findChildren<QLineEdit*>()) {
            // The editable spacing box's line edit belongs to its combo box, which shows its focus.
            if (!box->isReadOnly() || box->focusPolicy() == Qt::NoFocus) continue;
            ++boxes;
            box->clear();
            const QImage unfocused = look(box);
            ASSERT_TRUE(tabTo(window.get(), box)) << box->objectName().toStdString();
            EXPECT_NE(look(box), unfocused) << box->objectName().toStdString() << " shows no focus";
        }
    }
    // The result and sum boxes of the bar pages, the area boxes of the beam ratio and
    // slab pages and the result boxes of the stirrup, anchorage and chooser pages.
    EXPECT_EQ(boxes, 9);
}

}  // namespace
