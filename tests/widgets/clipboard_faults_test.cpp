// Copying as CAD text when the clipboard is in a bad state: empty, holding another
// program's data of other kinds, or dropping the text as soon as it is set; and
// releasing Ctrl in a box that has nothing to copy.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "copy/CadCopy.h"
#include "grid/CellGrid.h"
#include "slabbars/SlabBarPage.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

const QString kSum = QStringLiteral("2φ10 + 2φ8 = 258");
const QString kSumCad = QStringLiteral("2%%13010 + 2%%1308 = 258");
const QString kForeignText = QStringLiteral("another program's text");
const QString kForeignFormat = QStringLiteral("application/x-another-program");

QClipboard* clipboard() {
    return QApplication::clipboard();
}

// Data another program may have left on the clipboard, none of it this program's text.
QMimeData* foreignData(bool withText) {
    auto* data = new QMimeData;
    data->setData(kForeignFormat, QByteArrayLiteral("\x01\x02"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
    if (withText) data->setText(kForeignText);
    return data;
}

bool holdsForeignData() {
    const QMimeData* data = clipboard()->mimeData();
    return data != nullptr && data->hasFormat(kForeignFormat) && data->hasImage();
}

void releaseCtrl(QLineEdit* box) {
    QTest::keyRelease(box, Qt::Key_Control);
}

class ClipboardFaultsTest : public ::testing::Test {
protected:
    void SetUp() override { window = openWindow(); }

    // The beam bar sum box after clicking 2φ10 and 2φ8, its whole text selected.
    QLineEdit* selectedBeamSum() {
        BeamBarPage* page = window->page<BeamBarPage>(PageId::BeamBars);
        click(Cell(page->grid(), 3, 2));
        click(Cell(page->grid(), 2, 2));
        QLineEdit* box = page->sumBox();
        box->selectAll();
        return box;
    }

    std::unique_ptr<MainWindow> window;
    QObject receiver;  // ends the test's connections to the clipboard with the test
};

TEST_F(ClipboardFaultsTest, ACopyReplacesWhateverTheClipboardHeld) {
    const struct {
        const char* state;
        std::function<void()> leave;
    } states[] = {
        {"cleared, no owner", [] { clipboard()->clear(); }},
        {"empty data", [] { clipboard()->setMimeData(new QMimeData); }},
        {"an image and another program's format", [] { clipboard()->setMimeData(foreignData(false)); }},
        {"the same with text", [] { clipboard()->setMimeData(foreignData(true)); }},
    };
    QLineEdit* box = selectedBeamSum();
    ASSERT_EQ(box->selectedText(), kSum);
    for (const auto& s : states) {
        s.leave();
        releaseCtrl(box);
        const QMimeData* data = clipboard()->mimeData();
        ASSERT_NE(data, nullptr) << s.state;
        EXPECT_EQ(data->text(), kSumCad) << s.state;
        EXPECT_FALSE(data->hasImage()) << s.state;
        EXPECT_FALSE(data->hasFormat(kForeignFormat)) << s.state;

        s.leave();
        EXPECT_EQ(copyCadText(kSum), kSumCad) << s.state;
        EXPECT_EQ(clipboard()->text(), kSumCad) << s.state;
    }
}

TEST_F(ClipboardFaultsTest, AClipboardThatDropsTheTextLeavesTheCopyHarmless) {
    // Like a clipboard taken back by another program as soon as anyone writes to it.
    bool takingBack = false;
    QObject::connect(clipboard(), &QClipboard::dataChanged, &receiver, [&takingBack] {
        if (takingBack) return;
        takingBack = true;
        clipboard()->setMimeData(foreignData(true));
        takingBack = false;
    });
    QLineEdit* box = selectedBeamSum();
    releaseCtrl(box);
    EXPECT_EQ(clipboard()->text(), kForeignText);
    EXPECT_EQ(copyCadText(kSum), kSumCad);
    EXPECT_EQ(clipboard()->text(), kForeignText);
    EXPECT_EQ(box->text(), kSum);
    EXPECT_EQ(box->selectedText(), kSum);

    // Once the clipboard keeps what it is given, the same selection copies again.
    clipboard()->disconnect(&receiver);
    releaseCtrl(box);
    EXPECT_EQ(clipboard()->text(), kSumCad);
}

TEST_F(ClipboardFaultsTest, BoxesWithNothingInThemLeaveTheClipboardAlone) {
    clipboard()->setMimeData(foreignData(false));
    const auto expectNoCopyFrom = [](QLineEdit* box) {
        ASSERT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        box->selectAll();
        releaseCtrl(box);
        EXPECT_TRUE(holdsForeignData()) << box->objectName().toStdString();
    };
    BeamBarPage* beam = window->page<BeamBarPage>(PageId::BeamBars);
    expectNoCopyFrom(beam->sumBox());
    expectNoCopyFrom(beam->resultBox());
    pressToolbarButton(*window, PageId::SlabBars);
    SlabBarPage* slab = window->page<SlabBarPage>(PageId::SlabBars);
    expectNoCopyFrom(slab->sumBox());
    expectNoCopyFrom(slab->resultBox());

    EXPECT_EQ(copyCadText(QString()), QString());
    EXPECT_TRUE(holdsForeignData());
}

}  // namespace
