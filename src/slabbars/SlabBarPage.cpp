#include "slabbars/SlabBarPage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <functional>

#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/Colours.h"
#include "grid/GridLayout.h"
#include "grid/Twips.h"
#include "numbers/NumbersAndLists.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"
#include "slabbars/SlabBarLogic.h"

namespace vz {

namespace {

constexpr int kSumFrameHeight = 615;
constexpr int kCustomFrameHeight = 975;
// Kept free below the grid: the sum frame, the custom frame and the space around them.
constexpr int kReservedHeight = kSumFrameHeight + kCustomFrameHeight + 480;
constexpr int kDefaultSelectorPosition = 1;
const QString kListDelimiter = QStringLiteral(",");

// Enter is released in the spacing box: the typed spacing counts once more. Enter's
// press is kept from the combo box, which would otherwise take it as a pick of a
// matching entry.
class EnterReleaseFilter : public QObject {
public:
    EnterReleaseFilter(QObject* parent, std::function<void()> onRelease)
        : QObject(parent), onRelease_(std::move(onRelease)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && isEnterKey(event)) {
            if (type == QEvent::KeyRelease) onRelease_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isEnterKey(const QEvent* event) {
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
      spacings_(listNumbers(spaceList)),
      selectorDiameters_(listNumbers(diameterList)) {
    createControls(parent);
}

SlabBarPage::~SlabBarPage() = default;

void SlabBarPage::createControls(QWidget* parent) {
    frame_ = new PageFrame(parent);
    grid_ = new CellGrid(frame_, QStringLiteral("φ"), QStringLiteral("@"), QStringLiteral("板钢筋表"));
    grid_->setCellFunction([this](int row, int column) { return cellView(row, column); });

    resultFrame_ = makeGroup(frame_, QStringLiteral("查询结果:"), 120, 3600, 3615, 615);
    resultBox_ = makeResultBox(resultFrame_, 240, 240, 2175, 270, QPalette::Window);
    sumFrame_ = makeGroup(frame_, QStringLiteral("面积合计:"), 3840, 3600, 3855, kSumFrameHeight);
    sumBox_ = makeResultBox(sumFrame_, 240, 240, 3495, 280, QPalette::Button);
    createCustomFrame();

    nameControls({{grid_->view(), "txtMs"},
                  {resultFrame_, "fraMsJieguo"},
                  {resultBox_, "txtMsJieguo"},
                  {sumFrame_, "fraMsMianji"},
                  {sumBox_, "txtMsMianji"},
                  {customFrame_, "fraMsUserDefine"},
                  {diameterLabel_, "lblFai"},
                  {diameterSelector_, "cboMsDia"},
                  {spacingLabel_, "lblAt"},
                  {spacingSelector_, "cboMsSpace"},
                  {areaLabel_, "lblArea"},
                  {areaBox_, "txtMsArea"}});

    auto* explanation = new CellExplanation(resultBox_, [this](const CellGrid&, CellPos cell) {
        resultBox_->setText(slabbars::resultText(diameterOf(cell.row), spacingOf(cell.column)));
    });
    explanation->followHover(*grid_);
    auto pickAt = [](CellPos cell) { return SlabBarPick{cell.row, cell.column}; };
    auto cellOf = [](const SlabBarPick& pick) { return std::optional<CellPos>({pick.row, pick.column}); };
    auto sumOf = [this](const std::vector<SlabBarPick>& picks) { return sumText(picks); };
    pickedSum_ = std::make_unique<PickedSum<SlabBarPick>>(*grid_, *sumBox_,
                                                          PickedSum<SlabBarPick>::Mapping{pickAt, cellOf, sumOf});
    QObject::connect(frame_, &PageFrame::pointerMoved, frame_, [this] { updateCustomArea(); });
}

void SlabBarPage::createCustomFrame() {
    customFrame_ = makeGroup(frame_, QStringLiteral("自定义:"), 120, 4320, 7575, kCustomFrameHeight);
    diameterLabel_ = makeLabel(customFrame_, QStringLiteral("直径φ: "), 120, 360, 735, 255);
    diameterSelector_ = makeSelector(customFrame_, 840, 337, 855, 300);
    diameterSelector_->setToolTip(QStringLiteral("输入查询的钢筋直径"));
    spacingLabel_ = makeLabel(customFrame_, QStringLiteral("间距@:"), 2040, 360, 615, 255);
    spacingSelector_ = makeSelector(customFrame_, 2880, 337, 855, 300);
    spacingSelector_->setEditable(true);
    // A typed spacing is only read, never added to the list or completed from it.
    spacingSelector_->setInsertPolicy(QComboBox::NoInsert);
    spacingSelector_->setCompleter(nullptr);
    spacingSelector_->installEventFilter(new EnterReleaseFilter(spacingSelector_, [this] { updateCustomArea(); }));
    // The area follows the typed spacing at every edit, so it never stands beside a
    // spacing it does not belong to, also once the box is left.
    QObject::connect(spacingSelector_->lineEdit(), &QLineEdit::textEdited, frame_, [this] { updateCustomArea(); });
    areaLabel_ = makeLabel(customFrame_, QStringLiteral("面积(mm2):"), 4320, 360, 1095, 255);
    areaBox_ = new QLineEdit(customFrame_);
    areaBox_->setGeometry(twipsRect(5520, 352, 1215, 270));
    areaBox_->setReadOnly(true);
    setBoxBackground(areaBox_, colours::kData);
    // Assistive technology names each control by the label in front of it.
    diameterLabel_->setBuddy(diameterSelector_);
    spacingLabel_->setBuddy(spacingSelector_);
    areaLabel_->setBuddy(areaBox_);

    onPick(diameterSelector_, frame_, [this] { updateCustomArea(); });
    onPick(spacingSelector_, frame_, [this] { updateCustomArea(); });
}

void SlabBarPage::buildTable(const QString& spaceList, const QString& diaList) {
    rows_ = listItemCount(diaList, kListDelimiter) + 1;
    columns_ = listItemCount(spaceList, kListDelimiter) + 1;

    if (!grid_->build(rows_, columns_)) {
        onCreationFailure_(frame_);
        return;
    }
    labelHeaders(spaceList);
    grid_->layoutStandard(standardCellSize(kPageFrameHeight, kPageFrameWidth, rows_, columns_, kReservedHeight));
    refill();
    fillSelectors(spaceList, diaList);
    pickedSum_->markPicks();
}

int SlabBarPage::diameterOf(int row) const {
    return slabbars::rowLabel(row);
}
int SlabBarPage::spacingOf(int column) const {
    return numberAt(spacings_, column - 1);
}

void SlabBarPage::labelHeaders(const QString& spaceList) {
    const QStringList spacings = listItems(spaceList, kListDelimiter);
    // The rows are labelled from their number; with the designed list that is the list itself.
    QStringList diameters;
    for (int r = 1; r < rows_; ++r) diameters << QString::number(diameterOf(r));
    grid_->setHeaders(spacings, diameters);
}

void SlabBarPage::fillSelectors(const QString& spaceList, const QString& diaList) {
    fillSelector(diameterSelector_, listItems(diaList, kListDelimiter), kDefaultSelectorPosition);
    fillSelector(spacingSelector_, listItems(spaceList, kListDelimiter), kDefaultSelectorPosition);
    updateCustomArea();
}

CellView SlabBarPage::cellView(int row, int column) const {
    return plainCell(QString::number(slabbars::area(diameterOf(row), spacingOf(column))));
}

void SlabBarPage::refill() {
    grid_->refill();
}

void SlabBarPage::leave() {
    grid_->leavePage();
}

void SlabBarPage::updateCustomArea() {
    const int d = numberAt(selectorDiameters_, diameterSelector_->currentIndex());
    // The spacing box also takes a typed spacing: its text is what the user asks for.
    const double s = leadingNumber(spacingSelector_->currentText());
    areaBox_->setText(slabbars::customAreaText(d, s));
}

QString SlabBarPage::sumText(const std::vector<SlabBarPick>& picks) const {
    std::vector<slabbars::Term> terms;
    for (const SlabBarPick& pick : picks) terms.push_back({diameterOf(pick.row), spacingOf(pick.column)});
    return slabbars::sumExpression(terms);
}

// The slab bar table depends on no choice of the page.
QStringList SlabBarPage::tableOptions() const {
    return {};
}

}  // namespace vz
