/*
 * Puts two calculators on one page: inputs for beam bars and for slab bars, a table of answers
 * under each, and a result box that spells out the row in hand. An edit or pick runs the matching
 * answer function, which stores the request and its answer in members and hands the table
 * callbacks that read them; only then is the input remembered. The constructor makes the controls
 * and then restores their remembered values without computing anything. The first answers come
 * with build(), which on later calls compares the stored requests with the inputs and recomputes
 * only what has changed.
 */
#include "chooser/ChooserPage.h"

#include <QApplication>
#include <QLabel>
#include <QShortcut>
#include <QTableView>

#include "chooser/AnswerTable.h"
#include "general/Choices.h"
#include "general/NumbersAndLists.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"

namespace vz {

namespace {

const QString kPositionList = QStringLiteral("上部,下部");
// An index into kPositionList. beamRequest() takes index 0 for top bars, so the order of that list
// carries meaning.
constexpr int kDefaultPosition = 1;       // "下部"
// An index into the entries of kCoverList, not a cover in mm; beamRequest() turns it into mm
// through covers_.
constexpr int kDefaultCoverPosition = 3;  // "30"
const QString kDefaultBeamWidth = QStringLiteral("250");

const QString kBeamAreaKey = QStringLiteral("chooser/beamArea");
const QString kBeamWidthKey = QStringLiteral("chooser/beamWidth");
const QString kPositionKey = QStringLiteral("chooser/position");
const QString kCoverKey = QStringLiteral("chooser/cover");
const QString kSlabAreaKey = QStringLiteral("chooser/slabArea");

constexpr int kTablesTop = 1170;
constexpr int kBeamLeft = 120;
constexpr int kSlabLeft = 4740;

// A box for a number typed, named for assistive technology by its label.
QLineEdit* makeNumberBox(QWidget* parent, QLabel* label, int left, int top, const QString& toolTip) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(twipsRect(left, top, 960, 300));
    box->setToolTip(toolTip);
    // As the label's buddy, the box gets the keyboard focus when the label's mnemonic, if it has
    // one, is pressed.
    label->setBuddy(box);
    box->setAccessibleName(captionAsName(label->text()));
    return box;
}

QComboBox* makeNamedSelector(QWidget* parent, QLabel* label, int left, int top, const QStringList& entries) {
    QComboBox* selector = makeSelector(parent, left, top, 960, 300);
    selector->addItems(entries);
    label->setBuddy(selector);
    selector->setAccessibleName(captionAsName(label->text()));
    return selector;
}

// QWidget::isAncestorOf() is false for the widget itself, hence the separate comparison. A null
// widget, which is what Qt reports when nothing has the focus, counts as outside.
bool isWithin(const QWidget* widget, const QWidget* part) {
    return widget != nullptr && (widget == part || part->isAncestorOf(widget));
}

}  // namespace

// The controls must exist before their values are restored. covers_ is read from the same list
// that fills the cover selector, so an index in one is valid in the other.
ChooserPage::ChooserPage(QWidget* parent, CreationFailureHandler onCreationFailure)
    : onCreationFailure_(std::move(onCreationFailure)), covers_(listNumbers(kCoverList)) {
    createControls(parent);
    restoreInputs();
}

ChooserPage::~ChooserPage() = default;

void ChooserPage::createControls(QWidget* parent) {
    frame_ = new PageFrame(parent);
    createBeamInputs();
    createSlabInputs();
    // There is one width more than there are titles, because the rank column comes first. The
    // widths add up to 4560 twips: from the left edge at 120 the columns end at 4680, 60 short of
    // the slab table at 4740. Widening one means moving the slab part too.
    beamTable_ = new AnswerTable(
        frame_, {QStringLiteral("梁配筋方案"),
                 {QStringLiteral("配筋"), QStringLiteral("面积"), QStringLiteral("超配"), QStringLiteral("梁宽")},
                 {540, 1740, 720, 840, 720},
                 kBeamLeft,
                 kTablesTop});
    slabTable_ = new AnswerTable(frame_, {QStringLiteral("板配筋方案"),
                                          {QStringLiteral("配筋"), QStringLiteral("每米面积"), QStringLiteral("超配")},
                                          {540, 1080, 900, 840},
                                          kSlabLeft,
                                          kTablesTop});
    resultFrame_ = makeGroup(frame_, QStringLiteral("查询结果:"), 120, 4680, 7890, 615);
    resultBox_ = makeResultBox(resultFrame_, 240, 240, 7410, 270, QPalette::Window);
    bindPagingKeys();

    nameControls({{beamFrame_, "fraPjLiang"},
                  {beamAreaLabel_, "lblPjMianji"},
                  {beamAreaBox_, "txtPjMianji"},
                  {beamWidthLabel_, "lblPjLiangKuan"},
                  {beamWidthBox_, "txtPjLiangKuan"},
                  {positionLabel_, "lblPjWeiZhi"},
                  {positionSelector_, "cboPjWeiZhi"},
                  {coverLabel_, "lblPjBaoHuCeng"},
                  {coverSelector_, "cboPjBaoHuCeng"},
                  {beamTable_->grid()->view(), "txtPjLiang"},
                  {beamTable_->reasonLine(), "lblPjLiangShuoMing"},
                  {beamTable_->arrow(0), "picPjLiangMove(0)"},
                  {beamTable_->arrow(1), "picPjLiangMove(1)"},
                  {slabFrame_, "fraPjBan"},
                  {slabAreaLabel_, "lblPjBanMianji"},
                  {slabAreaBox_, "txtPjBanMianji"},
                  {slabTable_->grid()->view(), "txtPjBan"},
                  {slabTable_->reasonLine(), "lblPjBanShuoMing"},
                  {slabTable_->arrow(0), "picPjBanMove(0)"},
                  {slabTable_->arrow(1), "picPjBanMove(1)"},
                  {resultFrame_, "fraPjJieguo"},
                  {resultBox_, "txtPjJieguo"}});

    // One explanation serves both grids, and the address of the grid tells which table to ask.
    auto* explanation = new CellExplanation(resultBox_, [this](const CellGrid& grid, CellPos cell) {
        const AnswerTable* table = &grid == beamTable_->grid() ? beamTable_ : slabTable_;
        resultBox_->setText(table->explanation(cell));
        // setText() leaves the cursor at the end, which would scroll a text longer than the box to
        // its tail; position 0 shows its beginning.
        resultBox_->setCursorPosition(0);
    });
    for (AnswerTable* table : {beamTable_, slabTable_}) {
        explanation->followHover(*table->grid());
        QObject::connect(frame_, &PageFrame::pointerMoved, table->paging(), &ArrowPair::showStatePictures);
    }

    // Every edit and pick answers its table at once and is kept for the next run.
    const auto beam = [this] { answerBeam(); };
    answerOnEdit(beamAreaBox_, kBeamAreaKey, beam);
    answerOnEdit(beamWidthBox_, kBeamWidthKey, beam);
    answerOnPick(positionSelector_, kPositionKey, beam);
    answerOnPick(coverSelector_, kCoverKey, beam);
    answerOnEdit(slabAreaBox_, kSlabAreaKey, [this] { answerSlab(); });
}

// textEdited is emitted for the user's typing but not for setText(), so restoreInputs() neither
// computes answers nor writes the values back. With frame_ as context the connection ends when the
// frame is destroyed. The key and the callback are captured by copy, as they must outlive this
// call.
void ChooserPage::answerOnEdit(QLineEdit* box, const QString& key, const std::function<void()>& answerTable) {
    QObject::connect(box, &QLineEdit::textEdited, frame_, [box, key, answerTable] {
        answerTable();
        choices::rememberText(key, box->text());
    });
}

// What is remembered is the index, not the text: reordering the entries of a selector would give a
// stored choice another meaning.
void ChooserPage::answerOnPick(QComboBox* selector, const QString& key, const std::function<void()>& answerTable) {
    onPick(selector, frame_, [selector, key, answerTable] {
        answerTable();
        choices::remember(key, selector->currentIndex());
    });
}

void ChooserPage::createBeamInputs() {
    beamFrame_ = makeGroup(frame_, QStringLiteral("梁纵筋:"), kBeamLeft, 60, 4440, 1050);
    beamAreaLabel_ = makeLabel(beamFrame_, QStringLiteral("需要面积:"), 120, 330, 900, 255);
    beamAreaBox_ = makeNumberBox(beamFrame_, beamAreaLabel_, 1020, 300, QStringLiteral("所需钢筋面积 (mm²)"));
    beamWidthLabel_ = makeLabel(beamFrame_, QStringLiteral("梁宽:"), 2160, 330, 600, 255);
    beamWidthBox_ = makeNumberBox(beamFrame_, beamWidthLabel_, 3300, 300, QStringLiteral("梁宽 (mm)"));
    positionLabel_ = makeLabel(beamFrame_, QStringLiteral("位置:"), 120, 690, 600, 255);
    positionSelector_ = makeNamedSelector(beamFrame_, positionLabel_, 1020, 667, listItems(kPositionList));
    coverLabel_ = makeLabel(beamFrame_, QStringLiteral("保护层厚度:"), 2160, 690, 1140, 255);
    coverSelector_ = makeNamedSelector(beamFrame_, coverLabel_, 3300, 667, listItems(kCoverList));
}

void ChooserPage::createSlabInputs() {
    slabFrame_ = makeGroup(frame_, QStringLiteral("板钢筋:"), kSlabLeft, 60, 3270, 1050);
    slabAreaLabel_ = makeLabel(slabFrame_, QStringLiteral("每米需要面积:"), 120, 330, 1260, 255);
    slabAreaBox_ = makeNumberBox(slabFrame_, slabAreaLabel_, 1440, 300, QStringLiteral("每米板宽所需钢筋面积 (mm²)"));
}

// Alt+← and Alt+→ page the table of the part the keyboard is in. One pair of keys
// serves both tables: two shortcuts on the same keys in one frame would be ambiguous.
void ChooserPage::bindPagingKeys() {
    // The order matches the arrows of a table: index 0 goes with the left key, index 1 with the
    // right.
    const QKeySequence keys[] = {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_Right)};
    for (int index = 0; index < 2; ++index) {
        for (AnswerTable* table : {beamTable_, slabTable_}) table->arrow(index)->setKey(keys[index]);
        auto* shortcut = new QShortcut(keys[index], frame_);
        // The keys work only while the focus is on frame_ or a widget inside it.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The table is looked up at each key press, not when the shortcut is bound, since the
        // focus moves between the parts.
        QObject::connect(shortcut, &QShortcut::activated, frame_,
                         [this, index] { tableWithKeyboard()->arrow(index)->press(); });
    }
}

// Everything outside the slab part falls to the beam table, including the result box and the case
// of no focus at all. The grid's view is tested with its children, because the focus may be on a
// widget inside it.
AnswerTable* ChooserPage::tableWithKeyboard() const {
    const QWidget* focus = QApplication::focusWidget();
    const bool inSlabPart = isWithin(focus, slabFrame_) || isWithin(focus, slabTable_->grid()->view());
    return inSlabPart ? slabTable_ : beamTable_;
}

void ChooserPage::restoreInputs() {
    beamAreaBox_->setText(choices::rememberedText(kBeamAreaKey, QString()));
    beamWidthBox_->setText(choices::rememberedText(kBeamWidthKey, kDefaultBeamWidth));
    positionSelector_->setCurrentIndex(choices::remembered(kPositionKey, kDefaultPosition, positionSelector_->count()));
    coverSelector_->setCurrentIndex(choices::remembered(kCoverKey, kDefaultCoverPosition, coverSelector_->count()));
    slabAreaBox_->setText(choices::rememberedText(kSlabAreaKey, QString()));
}

std::vector<CellGrid*> ChooserPage::grids() const {
    return {beamTable_->grid(), slabTable_->grid()};
}

void ChooserPage::build() {
    // If the beam table fails, the slab table is not tried. After a failure nothing is shown and
    // the stored requests stay as they were.
    if (!beamTable_->build() || !slabTable_->build()) {
        onCreationFailure_(frame_);
        return;
    }
    // Shown again with the inputs it was left with, the page shows the answers it had,
    // from their first page as every page shows its tables.
    if (beamAsked_ == beamRequest()) {
        beamTable_->showFirstPage();
    } else {
        answerBeam();
    }
    if (slabAsked_ == slabAreaBox_->text()) {
        slabTable_->showFirstPage();
    } else {
        answerSlab();
    }
    // The page is there to be typed into: shown, it takes the keys in the area box,
    // unless the keyboard is already on one of its controls.
    if (!frame_->isAncestorOf(QApplication::focusWidget())) beamAreaBox_->setFocus();
}

// Unlike build(), this recomputes both tables even when the inputs are unchanged.
void ChooserPage::refill() {
    answer();
}

void ChooserPage::answer() {
    answerBeam();
    answerSlab();
}

// Position and cover decide which rows fit. For 2φ25 + 2φ22 with cover 30, bottom bars need 60 +
// 94 + 3 × 25 = 229, raised to 230 mm, and fit a beam of 250. As top bars they need 60 + 94 + 3 ×
// 37.5 = 266.5, made 266 and raised to 270, and drop out.
chooser::BeamRequest ChooserPage::beamRequest() const {
    const bool top = positionSelector_->currentIndex() == 0;
    return {beamAreaBox_->text(), beamWidthBox_->text(), numberAt(covers_, coverSelector_->currentIndex()),
            top ? chooser::BarPosition::Top : chooser::BarPosition::Bottom};
}

// The callbacks hold a reference to the member beamAnswer_, not to a local, because the table
// calls them again when it pages or explains a row. Assigning a new answer changes what they read,
// so show() must follow at once to bring the table's count in line. They divide by areaNeeded,
// which is above 0 whenever there are arrangements.
void ChooserPage::answerBeam() {
    beamAsked_ = beamRequest();
    beamAnswer_ = chooser::answerBeam(*beamAsked_);
    const auto& answer = beamAnswer_;
    beamTable_->show(
        static_cast<int>(answer.arrangements.size()),
        [&answer](int i) { return chooser::beamRowTexts(answer.arrangements[i], answer.areaNeeded); },
        [&answer](int i) { return chooser::beamExplanation(answer.arrangements[i], answer.areaNeeded); },
        answer.reason);
}

// Works as answerBeam() does, with the same tie between slabAnswer_ and the callbacks. The area
// text is the whole request, so it alone is kept for the comparison in build().
void ChooserPage::answerSlab() {
    slabAsked_ = slabAreaBox_->text();
    slabAnswer_ = chooser::answerSlab(*slabAsked_);
    const auto& answer = slabAnswer_;
    slabTable_->show(
        static_cast<int>(answer.arrangements.size()),
        [&answer](int i) { return chooser::slabRowTexts(answer.arrangements[i], answer.areaNeeded); },
        [&answer](int i) { return chooser::slabExplanation(answer.arrangements[i], answer.areaNeeded); },
        answer.reason);
}

void ChooserPage::leave() {
    for (CellGrid* grid : grids()) grid->release();
}

QStringList ChooserPage::tableOptions() const {
    // The label's text brings its own colon, so a width box holding 250 gives "梁宽: 250".
    const auto option = [](const QLabel* label, const QString& value) { return label->text() + u' ' + value; };
    return {option(beamAreaLabel_, beamAreaBox_->text()), option(beamWidthLabel_, beamWidthBox_->text()),
            option(positionLabel_, positionSelector_->currentText()),
            option(coverLabel_, coverSelector_->currentText()), option(slabAreaLabel_, slabAreaBox_->text())};
}

}  // namespace vz
