#include "slabbars/SlabBarPage.h"

#include <QKeyEvent>
#include <functional>

#include "general/modGeneral.h"
#include "copy/CadText.h"
#include "grid/CellGrid.h"
#include "grid/CellIndex.h"
#include "grid/Colours.h"
#include "grid/Controls.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "slabbars/MsLogic.h"

namespace vz {

namespace {

constexpr int kSumFrameHeight = 615;
constexpr int kCustomFrameHeight = 975;
// Kept free below the grid: the sum frame, the custom frame and the space around them.
constexpr int kReservedHeight = kSumFrameHeight + kCustomFrameHeight + 480;
constexpr int kDefaultSelectorPosition = 1;
const QString kListDelimiter = QStringLiteral(",");

// A typed spacing takes effect when Enter is released in the box. Enter's press is
// kept from the combo box, which would otherwise take it as a pick of a matching entry.
class EnterReleaseFilter : public QObject {
public:
    EnterReleaseFilter(QObject* parent, std::function<void()> onRelease)
        : QObject(parent), onRelease_(std::move(onRelease)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && IsEnterKey(event)) {
            if (type == QEvent::KeyRelease) onRelease_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool IsEnterKey(const QEvent* event) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }

    std::function<void()> onRelease_;
};

}  // namespace

SlabBarPage::SlabBarPage(QWidget* parent, const QString& spaceList, const QString& diameterList,
                         CreationFailureHandler onCreationFailure)
    : spaceList_(spaceList), diameterList_(diameterList), onCreationFailure_(std::move(onCreationFailure)) {
    createControls(parent);
}

SlabBarPage::~SlabBarPage() = default;

void SlabBarPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    txtMs = new CellGrid(Fra, QStringLiteral("φ"), QStringLiteral("@"));

    fraMsJieguo = MakeGroup(Fra, QStringLiteral("查询结果:"), 120, 3600, 3615, 615);
    txtMsJieguo = MakeResultBox(fraMsJieguo, 240, 240, 2175, 270, QPalette::Window);
    fraMsMianji = MakeGroup(Fra, QStringLiteral("面积合计:"), 3840, 3600, 3855, kSumFrameHeight);
    txtMsMianji = MakeResultBox(fraMsMianji, 240, 240, 3495, 280, QPalette::Button);
    InstallCadCopy(txtMsJieguo);
    InstallCadCopy(txtMsMianji);
    createCustomFrame();

    QObject::connect(txtMs, &CellGrid::cellPointerMoved, Fra, [this](int i) { onCellPointerMoved(i); });
    QObject::connect(txtMs, &CellGrid::cellClicked, Fra, [this](int i) { onCellClicked(i); });
    QObject::connect(Fra, &PageFrame::pointerMoved, Fra, [this] { UpdateMsArea(); });
}

void SlabBarPage::createCustomFrame() {
    fraMsUserDefine = MakeGroup(Fra, QStringLiteral("自定义:"), 120, 4320, 7575, kCustomFrameHeight);
    lblFai = MakeLabel(fraMsUserDefine, QStringLiteral("直径φ: "), 120, 360, 735, 255);
    cboMsDia = MakeSelector(fraMsUserDefine, 840, 337, 855, 300);
    cboMsDia->setToolTip(QStringLiteral("输入查询的钢筋直径"));
    lblAt = MakeLabel(fraMsUserDefine, QStringLiteral("间距@:"), 2040, 360, 615, 255);
    cboMsSpace = MakeSelector(fraMsUserDefine, 2880, 337, 855, 300);
    cboMsSpace->setEditable(true);
    // A typed spacing is only read, never added to the list or completed from it.
    cboMsSpace->setInsertPolicy(QComboBox::NoInsert);
    cboMsSpace->setCompleter(nullptr);
    cboMsSpace->installEventFilter(new EnterReleaseFilter(cboMsSpace, [this] { UpdateMsArea(); }));
    lblArea = MakeLabel(fraMsUserDefine, QStringLiteral("面积(mm2):"), 4320, 360, 1095, 255);
    txtMsArea = new QLineEdit(fraMsUserDefine);
    txtMsArea->setGeometry(TwipsRect(5520, 352, 1215, 270));
    txtMsArea->setReadOnly(true);
    CellGrid::setBackground(txtMsArea, colours::kData);
    // Assistive technology names each control by the label in front of it.
    lblFai->setBuddy(cboMsDia);
    lblAt->setBuddy(cboMsSpace);
    lblArea->setBuddy(txtMsArea);

    QObject::connect(cboMsDia, &QComboBox::activated, Fra, [this] { UpdateMsArea(); });
    QObject::connect(cboMsSpace, &QComboBox::activated, Fra, [this] { UpdateMsArea(); });
}

void SlabBarPage::BuildMsTable(const QString& spaceList, const QString& diaList) {
    MsRows = CountListItems(diaList, kListDelimiter) + 1;
    MsCols = CountListItems(spaceList, kListDelimiter) + 1;

    txtMs->resetTemplate();
    if (!txtMs->createCells(MsRows, MsCols, true)) {
        onCreationFailure_(Fra);
        return;
    }
    labelHeaders(spaceList);
    txtMs->layoutStandard(StandardCellSize(kPageFrameHeight, kPageFrameWidth, MsRows, MsCols, kReservedHeight));
    FillMsTable();
    txtMs->coverCornerCell();
    fillSelectors(spaceList, diaList);
    // The kept picks are marked again, so that marks, slots and sum box agree.
    for (int s = 0; s < 2; ++s) setMarkOfSlot(slots_.slot(s), true);
}

void SlabBarPage::labelHeaders(const QString& spaceList) {
    for (int c = 1; c < MsCols; ++c) txtMs->setText(c, GetListItem(spaceList, c, kListDelimiter));
    // The rows are labelled from their number; with the designed list that is the list itself.
    for (int r = 1; r < MsRows; ++r) txtMs->setText(CellIndex(r, 0, MsCols), QString::number(MsRowLabel(r)));
}

void SlabBarPage::fillSelectors(const QString& spaceList, const QString& diaList) {
    // Selecting from code counts as a pick: each selection updates the custom area.
    cboMsDia->clear();
    for (int i = 1; i < MsRows; ++i) cboMsDia->addItem(GetListItem(diaList, i, kListDelimiter));
    cboMsDia->setCurrentIndex(kDefaultSelectorPosition);
    UpdateMsArea();
    cboMsSpace->clear();
    for (int i = 1; i < MsCols; ++i) cboMsSpace->addItem(GetListItem(spaceList, i, kListDelimiter));
    cboMsSpace->setCurrentIndex(kDefaultSelectorPosition);
    UpdateMsArea();
}

void SlabBarPage::FillMsTable() {
    for (int r = 1; r < MsRows; ++r) {
        const int d = LeadingWholeNumber(txtMs->text(CellIndex(r, 0, MsCols)));
        for (int c = 1; c < MsCols; ++c) {
            const int s = LeadingWholeNumber(txtMs->text(c));
            txtMs->setText(CellIndex(r, c, MsCols), QString::number(MsArea(d, s)));
        }
    }
}

void SlabBarPage::unloadCells() { txtMs->removeCells(); }

void SlabBarPage::UpdateMsArea() {
    const int d = LeadingWholeNumber(cboMsDia->currentText());
    const double s = LeadingNumber(cboMsSpace->currentText());
    txtMsArea->setText(MsCustomAreaText(d, s));
}

void SlabBarPage::onCellPointerMoved(int index) {
    if (!txtMs->hover(index, MsLastCell)) return;
    int r = 0;
    int c = 0;
    CellRowCol(index, MsCols, r, c);
    const int s = LeadingWholeNumber(txtMs->text(c));
    const int d = LeadingWholeNumber(txtMs->text(CellIndex(r, 0, MsCols)));
    txtMsJieguo->setText(MsResultText(d, s));
    txtMsJieguo->setCursorPosition(0);
}

void SlabBarPage::setMarkOfSlot(const SlotKey& slot, bool marked) {
    if (slot.isEmpty()) return;
    CellGrid::setMarked(txtMs->cell(slot.first, slot.second), marked);
}

void SlabBarPage::onCellClicked(int index) {
    int r = 0;
    int c = 0;
    if (!CellRowCol(index, MsCols, r, c) || r == 0 || c == 0 || r >= MsRows) return;
    QLineEdit* cell = txtMs->cell(index);
    if (cell == nullptr) return;

    CellGrid::toggleSelection(cell, SlotKey{r, c}, slots_,
                              [this](const SlotKey& dropped) { setMarkOfSlot(dropped, false); });
    writeSumExpression();
}

void SlabBarPage::writeSumExpression() {
    std::vector<MsTerm> terms;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& slot = slots_.slot(s);
        if (slot.second < 1) continue;
        // The spacing comes from the list itself, the diameter from the row's header.
        const int spacing = LeadingWholeNumber(GetListItem(spaceList_, slot.second, kListDelimiter));
        const int diameter = LeadingWholeNumber(txtMs->text(CellIndex(slot.first, 0, MsCols)));
        terms.push_back({diameter, spacing});
    }
    txtMsMianji->setText(MsSumExpression(terms));
    txtMsMianji->setCursorPosition(0);
}

}  // namespace vz
