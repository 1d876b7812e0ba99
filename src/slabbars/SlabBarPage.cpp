#include "slabbars/SlabBarPage.h"

#include <QKeyEvent>
#include <QTableView>
#include <functional>

#include "copy/CadText.h"
#include "general/modGeneral.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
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
    : spaceList_(spaceList),
      diameterList_(diameterList),
      onCreationFailure_(std::move(onCreationFailure)),
      spacings_(ListNumbers(spaceList)),
      selectorDiameters_(ListNumbers(diameterList)) {
    createControls(parent);
}

SlabBarPage::~SlabBarPage() = default;

void SlabBarPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    txtMs = new CellGrid(Fra, QStringLiteral("φ"), QStringLiteral("@"), QStringLiteral("板钢筋表"));
    txtMs->setCellFunction([this](int row, int column) { return cellView(row, column); });

    fraMsJieguo = MakeGroup(Fra, QStringLiteral("查询结果:"), 120, 3600, 3615, 615);
    txtMsJieguo = MakeResultBox(fraMsJieguo, 240, 240, 2175, 270, QPalette::Window);
    fraMsMianji = MakeGroup(Fra, QStringLiteral("面积合计:"), 3840, 3600, 3855, kSumFrameHeight);
    txtMsMianji = MakeResultBox(fraMsMianji, 240, 240, 3495, 280, QPalette::Button);
    InstallCadCopy(txtMsJieguo);
    InstallCadCopy(txtMsMianji);
    createCustomFrame();

    NameControls({{txtMs->view(), "txtMs"},
                  {fraMsJieguo, "fraMsJieguo"},
                  {txtMsJieguo, "txtMsJieguo"},
                  {fraMsMianji, "fraMsMianji"},
                  {txtMsMianji, "txtMsMianji"},
                  {fraMsUserDefine, "fraMsUserDefine"},
                  {lblFai, "lblFai"},
                  {cboMsDia, "cboMsDia"},
                  {lblAt, "lblAt"},
                  {cboMsSpace, "cboMsSpace"},
                  {lblArea, "lblArea"},
                  {txtMsArea, "txtMsArea"}});

    auto* explanation = new CellExplanation(txtMsJieguo, [this](const CellGrid&, CellPos cell) {
        txtMsJieguo->setText(MsResultText(diameterOf(cell.row), spacingOf(cell.column)));
    });
    explanation->followHover(*txtMs);
    QObject::connect(txtMs, &CellGrid::cellClicked, Fra, [this](CellPos cell) { onCellClicked(cell); });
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
    SetBoxBackground(txtMsArea, colours::kData);
    // Assistive technology names each control by the label in front of it.
    lblFai->setBuddy(cboMsDia);
    lblAt->setBuddy(cboMsSpace);
    lblArea->setBuddy(txtMsArea);

    OnPick(cboMsDia, Fra, [this] { UpdateMsArea(); });
    OnPick(cboMsSpace, Fra, [this] { UpdateMsArea(); });
}

void SlabBarPage::BuildMsTable(const QString& spaceList, const QString& diaList) {
    MsRows = CountListItems(diaList, kListDelimiter) + 1;
    MsCols = CountListItems(spaceList, kListDelimiter) + 1;

    if (!txtMs->build(MsRows, MsCols)) {
        onCreationFailure_(Fra);
        return;
    }
    labelHeaders(spaceList);
    txtMs->layoutStandard(StandardCellSize(kPageFrameHeight, kPageFrameWidth, MsRows, MsCols, kReservedHeight));
    FillMsTable();
    fillSelectors(spaceList, diaList);
    // The kept picks are marked again, so that marks, slots and sum box agree.
    for (int s = 0; s < 2; ++s) setMarkOfSlot(slots_.slot(s), true);
}

int SlabBarPage::diameterOf(int row) const { return MsRowLabel(row); }
int SlabBarPage::spacingOf(int column) const { return NumberAt(spacings_, column - 1); }

void SlabBarPage::labelHeaders(const QString& spaceList) {
    const QStringList spacings = ListItems(spaceList, kListDelimiter);
    // The rows are labelled from their number; with the designed list that is the list itself.
    QStringList diameters;
    for (int r = 1; r < MsRows; ++r) diameters << QString::number(diameterOf(r));
    txtMs->setHeaders(spacings, diameters);
}

void SlabBarPage::fillSelectors(const QString& spaceList, const QString& diaList) {
    // Selecting from code counts as a pick: each selection updates the custom area.
    const auto picked = [this] { UpdateMsArea(); };
    FillSelector(cboMsDia, ListItems(diaList, kListDelimiter), kDefaultSelectorPosition, picked);
    FillSelector(cboMsSpace, ListItems(spaceList, kListDelimiter), kDefaultSelectorPosition, picked);
}

CellView SlabBarPage::cellView(int row, int column) const {
    return PlainCell(QString::number(MsArea(diameterOf(row), spacingOf(column))));
}

void SlabBarPage::FillMsTable() { txtMs->refill(); }

void SlabBarPage::leave() { txtMs->release(); }

void SlabBarPage::UpdateMsArea() {
    const int d = NumberAt(selectorDiameters_, cboMsDia->currentIndex());
    // The spacing box also takes a typed spacing: its text is what the user asks for.
    const double s = LeadingNumber(cboMsSpace->currentText());
    txtMsArea->setText(MsCustomAreaText(d, s));
}

void SlabBarPage::setMarkOfSlot(const SlotKey& slot, bool marked) {
    if (slot.isEmpty()) return;
    txtMs->setMarked({slot.first, slot.second}, marked);
}

void SlabBarPage::onCellClicked(CellPos cell) {
    if (!cell.isDataCell()) return;
    txtMs->toggleSelection(cell, SlotKey{cell.row, cell.column}, slots_,
                           [this](const SlotKey& dropped) { setMarkOfSlot(dropped, false); });
    writeSumExpression();
}

void SlabBarPage::writeSumExpression() {
    std::vector<MsTerm> terms;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& slot = slots_.slot(s);
        if (slot.second < 1) continue;
        terms.push_back({diameterOf(slot.first), spacingOf(slot.second)});
    }
    txtMsMianji->setText(MsSumExpression(terms));
    txtMsMianji->setCursorPosition(0);
}

}  // namespace vz
