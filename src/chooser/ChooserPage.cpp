/*
 * Runs the chooser page, which answers two independent questions side by side: beam bars for an
 * area and width, and slab bars for an area and thickness. The constructor creates the controls
 * under one frame and restores the kept inputs, but computes nothing; the first answers come from
 * build. From then on an edit or pick gathers its part's controls into a request, has the chooser
 * logic answer it, stores request and answer in members and hands the table callbacks that read
 * the stored answer row by row. The stored request lets build tell whether an answer still fits
 * the inputs. Both tables share one result box, one pair of paging keys and one lit row.
 */
#include "chooser/ChooserPage.h"

#include <QApplication>
#include <QLabel>
#include <QShortcut>
#include <QTableView>

#include "chooser/AnswerTable.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/Twips.h"
#include "keptchoices/Choices.h"
#include "numbers/NumbersAndLists.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"

namespace vz {

namespace {

// The order of the entries matters here and in kLayersList: beamRequest goes by position, taking
// entry 0 as top bars and entry 1 of the layers as two layers. Entries reordered here need the
// same change there.
const QString kPositionList = QStringLiteral("上部,下部");
constexpr int kDefaultPosition = 1;  // "下部"
const QString kLayersList = QStringLiteral("一排,两排");
constexpr int kDefaultLayers = 0;           // "一排"
// Positions count from 0 in the lists of ChooserLogic.h: entry 1 of "15,20,25,…" is 20 and entry 1
// of "6,8,10,12" is 8. An entry put in front of these moves the default.
constexpr int kDefaultCoverPosition = 1;    // "20"
constexpr int kDefaultStirrupPosition = 1;  // "8"
const QString kDefaultBeamWidth = QStringLiteral("250");
const QString kDefaultSlabThickness = QStringLiteral("120");

// Each input is written under its key when it changes and read under the same key by
// restoreInputs, so a renamed key no longer finds what was kept under the old one.
const QString kBeamAreaKey = QStringLiteral("chooser/beamArea");
const QString kBeamWidthKey = QStringLiteral("chooser/beamWidth");
const QString kPositionKey = QStringLiteral("chooser/position");
const QString kLayersKey = QStringLiteral("chooser/layers");
// The cover was once kept as the distance to the main bars, under a key of its own: read
// as the cover to the stirrups, it would put the bars too close to the face.
const QString kCoverKey = QStringLiteral("chooser/stirrupCover");
const QString kStirrupKey = QStringLiteral("chooser/stirrup");
const QString kSlabAreaKey = QStringLiteral("chooser/slabArea");
const QString kSlabThicknessKey = QStringLiteral("chooser/slabThickness");

const QString kCoverToolTip = QStringLiteral(
    "保护层厚度c：最外层钢筋（箍筋）外边缘至混凝土表面的距离（GB 50010-2010 8.2.1；一类环境梁20，C25及以下加5）");

// The inputs stand in rows of two in each part, in twips: a caption, then its box.
constexpr int kPartsTop = 30;
// Three rows fit: the third ends at 240 + 2 * 315 + 285 = 1155. A fourth would end at 1470 and
// need a taller part, and with it a larger kTablesTop, since the parts now end at 30 + 1230 = 1260
// and the tables start at 1305.
constexpr int kPartHeight = 1230;
constexpr int kFirstRowTop = 240;
constexpr int kRowPitch = 315;
constexpr int kControlHeight = 285;
constexpr int kControlWidth = 900;
constexpr int kTablesTop = 1305;
constexpr int kBeamLeft = 120;
// The beam part ends at 120 + 4440 = 4560, which leaves 180 twips between the parts. The slab part
// ends at 4740 + 3270 = 8010, flush with the result frame at 120 + 7890.
constexpr int kSlabLeft = 4740;

// Rows count from 0, so row 2 starts at 240 + 2 * 315 = 870.
int rowTop(int row) {
    return kFirstRowTop + row * kRowPitch;
}

// A box for a number typed, named for assistive technology by its label.
QLineEdit* makeNumberBox(QWidget* parent, QLabel* label, int left, int row, const QString& toolTip) {
    // The box has no validator and takes any text; what cannot be read as a number is answered by
    // the chooser logic with a reason in place of rows.
    auto* box = new QLineEdit(parent);
    box->setGeometry(twipsRect(left, rowTop(row), kControlWidth, kControlHeight));
    box->setToolTip(toolTip);
    label->setBuddy(box);
    box->setAccessibleName(captionAsName(label->text()));
    return box;
}

// The entries keep the order of the comma-separated list, so the selector's current index is also
// the position in that list, which beamRequest relies on.
QComboBox* makeNamedSelector(QWidget* parent, QLabel* label, int left, int row, const QString& entries) {
    QComboBox* selector = makeSelector(parent, left, rowTop(row), kControlWidth, kControlHeight);
    selector->addItems(listItems(entries));
    label->setBuddy(selector);
    selector->setAccessibleName(captionAsName(label->text()));
    return selector;
}

// The caption starts 30 twips below its control and is 255 high, so both end at the same height,
// 285 below the row's top. The literal is read as UTF-8.
QLabel* makeCaption(QWidget* parent, const char* caption, int left, int row, int width) {
    return makeLabel(parent, QString::fromUtf8(caption), left, rowTop(row) + 30, width, 255);
}

// The widget itself is compared as well because isAncestorOf does not count a widget as its own
// ancestor. With no focus widget (null) the answer is false.
bool isWithin(const QWidget* widget, const QWidget* part) {
    return widget != nullptr && (widget == part || part->isAncestorOf(widget));
}

// An input's control is either a line edit or a combo box. A third kind needs a branch of its own,
// since the result of the last cast is used unchecked.
QString valueOf(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    return qobject_cast<const QComboBox*>(control)->currentText();
}

}  // namespace

// covers_ and stirrups_ are parsed from the very lists that fill the two selectors, so an index in
// a selector finds its number in the vector. The controls must exist before restoreInputs sets
// them.
ChooserPage::ChooserPage(QWidget* parent, CreationFailureHandler onCreationFailure)
    : onCreationFailure_(std::move(onCreationFailure)),
      covers_(listNumbers(chooser::kStirrupCoverList)),
      stirrups_(listNumbers(chooser::kStirrupDiameterList)) {
    createControls(parent);
    restoreInputs();
}

ChooserPage::~ChooserPage() = default;

void ChooserPage::createControls(QWidget* parent) {
    // The frame comes first as the parent of all that follows. The inputs and both tables must
    // exist before the tab parts, keys, names and handlers below, which take their pointers by
    // value.
    frame_ = new PageFrame(parent);
    createBeamInputs();
    createSlabInputs();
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
    resultFrame_ = makeGroup(frame_, QStringLiteral("查询结果:"), 120, 4770, 7890, 600);
    resultBox_ = makeResultBox(resultFrame_, 240, 240, 7410, 270, QPalette::Window);
    frame_->setTabParts({beamFrame_, beamTable_->grid()->view(), slabFrame_, slabTable_->grid()->view(), resultFrame_});
    bindPagingKeys();
    nameAllControls();
    explainLitRows();

    // Every edit and pick answers its table at once and is kept for the next run.
    const auto beam = [this] { answerBeam(); };
    const auto slab = [this] { answerSlab(); };
    answerOnEdit(beamAreaBox_, kBeamAreaKey, beam);
    answerOnEdit(beamWidthBox_, kBeamWidthKey, beam);
    answerOnPick(positionSelector_, kPositionKey, beam);
    answerOnPick(layersSelector_, kLayersKey, beam);
    answerOnPick(coverSelector_, kCoverKey, beam);
    answerOnPick(stirrupSelector_, kStirrupKey, beam);
    answerOnEdit(slabAreaBox_, kSlabAreaKey, slab);
    answerOnEdit(slabThicknessBox_, kSlabThicknessKey, slab);
}

// Runs after all the controls are created, and names the controls before the captions, whose names
// are derived from them.
void ChooserPage::nameAllControls() {
    nameControls({{beamFrame_, "fraPjLiang"},
                  {beamAreaBox_, "txtPjMianji"},
                  {beamWidthBox_, "txtPjLiangKuan"},
                  {positionSelector_, "cboPjWeiZhi"},
                  {layersSelector_, "cboPjPaiShu"},
                  {coverSelector_, "cboPjBaoHuCeng"},
                  {stirrupSelector_, "cboPjGujingDia"},
                  {beamTable_->grid()->view(), "txtPjLiang"},
                  {beamTable_->reasonLine(), "lblPjLiangShuoMing"},
                  {beamTable_->arrow(0), "picPjLiangMove(0)"},
                  {beamTable_->arrow(1), "picPjLiangMove(1)"},
                  {slabFrame_, "fraPjBan"},
                  {slabAreaBox_, "txtPjBanMianji"},
                  {slabThicknessBox_, "txtPjBanHou"},
                  {slabTable_->grid()->view(), "txtPjBan"},
                  {slabTable_->reasonLine(), "lblPjBanShuoMing"},
                  {slabTable_->arrow(0), "picPjBanMove(0)"},
                  {slabTable_->arrow(1), "picPjBanMove(1)"},
                  {resultFrame_, "fraPjJieguo"},
                  {resultBox_, "txtPjJieguo"}});
    // A caption is named after its control: "txtPjMianji" is captioned by "lblPjMianji".
    for (const std::vector<Input>* part : {&beamInputs_, &slabInputs_}) {
        // The first three letters of the control's name are replaced, so each input's control
        // needs a prefix of exactly three: "cboPjPaiShu" gives "lblPjPaiShu".
        for (const Input& input : *part)
            input.label->setObjectName(QStringLiteral("lbl") + input.control->objectName().mid(3));
    }
}

// One row of the two tables is lit at a time, and explained in the result box: the one
// under the pointer or the keyboard's. A table the keyboard leaves is lit no more.
void ChooserPage::explainLitRows() {
    // The handlers hold the tables and the box, which live with the frame, not the page:
    // the window's end takes the pages before the frames, whose focus still moves.
    auto* explanation = new CellExplanation(
        resultBox_, [beam = beamTable_, slab = slabTable_, box = resultBox_](const CellGrid& grid, CellPos cell) {
            // The grid is told apart by its address, and one that is not the beam's is taken for
            // the slab's. A third table would need its own case.
            const AnswerTable* table = &grid == beam->grid() ? beam : slab;
            box->setText(table->explanation(cell));
            // Setting the text leaves the cursor at its end, and an explanation wider than the box
            // would then show its tail; position 0 shows its beginning.
            box->setCursorPosition(0);
        });
    // Each table appears once with the other as its partner, so a cell hovered in one clears the
    // lit row of the other, whichever way the pointer goes.
    const std::pair<AnswerTable*, AnswerTable*> pairs[] = {{beamTable_, slabTable_}, {slabTable_, beamTable_}};
    for (const auto& [table, other] : pairs) {
        explanation->followHover(*table->grid());
        QObject::connect(frame_, &PageFrame::pointerMoved, table->paging(), &ArrowPair::showStatePictures);
        QObject::connect(table->grid(), &CellGrid::cellHovered, other->grid(),
                         [grid = other->grid()] { grid->clearHover(); });
    }
    // The signal reports focus changes of the whole application, hence the test whether the view
    // was left at all. With frame_ as context the connection ends when the frame does.
    QObject::connect(qApp, &QApplication::focusChanged, frame_,
                     [beam = beamTable_, slab = slabTable_](QWidget* old, QWidget* now) {
                         for (AnswerTable* table : {beam, slab}) {
                             QTableView* view = table->grid()->view();
                             // A null now means that no widget of the application has the focus,
                             // as when the user switches to another program; the row then stays
                             // lit. A move between the view and its own children does not count as
                             // leaving either.
                             if (isWithin(old, view) && now != nullptr && !isWithin(now, view))
                                 table->grid()->clearHover();
                         }
                     });
}

// textEdited comes only from the user's typing, not from setText, so restoreInputs neither
// computes an answer nor writes the kept text back. The table is answered before the text is kept.
void ChooserPage::answerOnEdit(QLineEdit* box, const QString& key, const std::function<void()>& answerTable) {
    QObject::connect(box, &QLineEdit::textEdited, frame_, [box, key, answerTable] {
        answerTable();
        choices::rememberText(key, box->text());
    });
}

// The counterpart of answerOnEdit for selectors: what keepEntry stores under the key is what
// selectKeptEntry looks up in restoreInputs.
void ChooserPage::answerOnPick(QComboBox* selector, const QString& key, const std::function<void()>& answerTable) {
    onPick(selector, frame_, [selector, key, answerTable] {
        answerTable();
        keepEntry(selector, key);
    });
}

void ChooserPage::createBeamInputs() {
    beamFrame_ = makeGroup(frame_, QStringLiteral("梁纵筋:"), kBeamLeft, kPartsTop, 4440, kPartHeight);
    // Two columns of captions and their controls.
    constexpr int kFirstCaption = 120;
    // The first controls end at 1140 + 900 = 2040, before the second captions at 2220, and the
    // second ones at 3300 + 900 = 4200, inside the part's 4440.
    constexpr int kFirstControl = 1140;
    constexpr int kSecondCaption = 2220;
    constexpr int kSecondControl = 3300;
    QLabel* area = makeCaption(beamFrame_, "需要面积:", kFirstCaption, 0, kFirstControl - kFirstCaption);
    beamAreaBox_ = makeNumberBox(beamFrame_, area, kFirstControl, 0, QStringLiteral("所需钢筋面积 (mm²)"));
    QLabel* width = makeCaption(beamFrame_, "梁宽:", kSecondCaption, 0, kSecondControl - kSecondCaption);
    beamWidthBox_ = makeNumberBox(beamFrame_, width, kSecondControl, 0, QStringLiteral("梁宽 (mm)"));
    QLabel* position = makeCaption(beamFrame_, "位置:", kFirstCaption, 1, kFirstControl - kFirstCaption);
    positionSelector_ = makeNamedSelector(beamFrame_, position, kFirstControl, 1, kPositionList);
    QLabel* layers = makeCaption(beamFrame_, "排数:", kSecondCaption, 1, kSecondControl - kSecondCaption);
    layersSelector_ = makeNamedSelector(beamFrame_, layers, kSecondControl, 1, kLayersList);
    QLabel* cover = makeCaption(beamFrame_, "保护层厚度:", kFirstCaption, 2, kFirstControl - kFirstCaption);
    coverSelector_ = makeNamedSelector(beamFrame_, cover, kFirstControl, 2, chooser::kStirrupCoverList);
    coverSelector_->setToolTip(kCoverToolTip);
    QLabel* stirrup = makeCaption(beamFrame_, "箍筋直径:", kSecondCaption, 2, kSecondControl - kSecondCaption);
    stirrupSelector_ = makeNamedSelector(beamFrame_, stirrup, kSecondControl, 2, chooser::kStirrupDiameterList);
    // This order, row by row, is the order in which tableOptions and the beam table's own options
    // list the inputs.
    beamInputs_ = {{area, beamAreaBox_},      {width, beamWidthBox_},  {position, positionSelector_},
                   {layers, layersSelector_}, {cover, coverSelector_}, {stirrup, stirrupSelector_}};
}

// Only two of the three rows are used; the part is as tall as the beam's all the same, so that
// both tables start at kTablesTop.
void ChooserPage::createSlabInputs() {
    slabFrame_ = makeGroup(frame_, QStringLiteral("板钢筋:"), kSlabLeft, kPartsTop, 3270, kPartHeight);
    QLabel* area = makeCaption(slabFrame_, "每米需要面积:", 120, 0, 1260);
    slabAreaBox_ = makeNumberBox(slabFrame_, area, 1440, 0, QStringLiteral("每米板宽所需钢筋面积 (mm²)"));
    QLabel* thickness = makeCaption(slabFrame_, "板厚:", 120, 1, 1260);
    slabThicknessBox_ = makeNumberBox(slabFrame_, thickness, 1440, 1, QStringLiteral("板厚 (mm)"));
    slabInputs_ = {{area, slabAreaBox_}, {thickness, slabThicknessBox_}};
}

// Alt+← and Alt+→ page the table of the part the keyboard is in. One pair of keys
// serves both tables: two shortcuts on the same keys in one frame would be ambiguous.
void ChooserPage::bindPagingKeys() {
    // Index 0 is the left key and arrow 0, index 1 the right key and arrow 1, in both tables.
    const QKeySequence keys[] = {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_Right)};
    for (int index = 0; index < 2; ++index) {
        for (AnswerTable* table : {beamTable_, slabTable_}) table->arrow(index)->setKey(keys[index]);
        auto* shortcut = new QShortcut(keys[index], frame_);
        // The keys act only while the focus is in this frame or one of its children, so other
        // pages can use the same pair.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The table is looked up at each key press, not when the keys are bound, since the focus
        // may have moved between the parts.
        QObject::connect(shortcut, &QShortcut::activated, frame_,
                         [this, index] { tableWithKeyboard()->arrow(index)->press(); });
    }
}

// The slab's inputs and its table are tested separately because the table stands beside
// slabFrame_, not inside it. With the focus elsewhere, in the result box for instance, the keys
// page the beam table.
AnswerTable* ChooserPage::tableWithKeyboard() const {
    const QWidget* focus = QApplication::focusWidget();
    const bool inSlabPart = isWithin(focus, slabFrame_) || isWithin(focus, slabTable_->grid()->view());
    return inSlabPart ? slabTable_ : beamTable_;
}

// The areas fall back to empty, for which the answer has neither rows nor a reason line, while the
// width and thickness fall back to 250 and 120. A fresh page thus only waits for an area.
void ChooserPage::restoreInputs() {
    beamAreaBox_->setText(choices::rememberedText(kBeamAreaKey, QString()));
    beamWidthBox_->setText(choices::rememberedText(kBeamWidthKey, kDefaultBeamWidth));
    selectKeptEntry(positionSelector_, kPositionKey, kDefaultPosition);
    selectKeptEntry(layersSelector_, kLayersKey, kDefaultLayers);
    selectKeptEntry(coverSelector_, kCoverKey, kDefaultCoverPosition);
    selectKeptEntry(stirrupSelector_, kStirrupKey, kDefaultStirrupPosition);
    slabAreaBox_->setText(choices::rememberedText(kSlabAreaKey, QString()));
    slabThicknessBox_->setText(choices::rememberedText(kSlabThicknessKey, kDefaultSlabThickness));
}

std::vector<CellGrid*> ChooserPage::grids() const {
    return {beamTable_->grid(), slabTable_->grid()};
}

// Runs each time the page is shown, not just the first time. If either table cannot be built, the
// failure handler gets the frame and nothing is answered or focused.
void ChooserPage::build() {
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
    // Requests compare the typed text, not its value: "120" and "120.0" differ and lead to a new
    // answer. Before the first answer slabAsked_ holds no request, so the comparison fails and the
    // table is filled.
    if (slabAsked_ == slabRequest()) {
        slabTable_->showFirstPage();
    } else {
        answerSlab();
    }
    // The page is there to be typed into: shown, it takes the keys in the area box,
    // unless the keyboard is already on one of its controls.
    if (!frame_->isAncestorOf(QApplication::focusWidget())) beamAreaBox_->setFocus();
}

// Answers both tables anew even when the inputs are unchanged, where build would keep the answers
// it has.
void ChooserPage::refill() {
    answer();
}

void ChooserPage::answer() {
    answerBeam();
    answerSlab();
}

// The texts go in as typed; reading them as numbers is left to the logic, which can then name the
// box at fault. With the second cover entry picked, index 1 gives the number 20. An index other
// than 0 means bottom bars, and one other than 1 a single layer.
chooser::BeamRequest ChooserPage::beamRequest() const {
    return {beamAreaBox_->text(),
            beamWidthBox_->text(),
            numberAt(covers_, coverSelector_->currentIndex()),
            numberAt(stirrups_, stirrupSelector_->currentIndex()),
            positionSelector_->currentIndex() == 0 ? chooser::BarPosition::Top : chooser::BarPosition::Bottom,
            layersSelector_->currentIndex() == 1 ? chooser::Layers::Two : chooser::Layers::One};
}

chooser::SlabRequest ChooserPage::slabRequest() const {
    return {slabAreaBox_->text(), slabThicknessBox_->text()};
}

// Request and answer are stored before the table is shown, because the callbacks handed over do
// not copy the arrangements but read them from beamAnswer_. Whoever changes that member must call
// show again, or the table's count and its rows no longer match.
void ChooserPage::answerBeam() {
    beamAsked_ = beamRequest();
    beamAnswer_ = chooser::answerBeam(*beamAsked_);
    const auto& answer = beamAnswer_;
    // The index is not checked: it must lie between 0 and the count passed to show.
    const auto at = [&answer](int i) -> const chooser::BeamArrangement& {
        return answer.arrangements[static_cast<std::size_t>(i)];
    };
    // The position for the drawing text comes from the request stored in the answer, not from the
    // selector, so the layer counts are always written for the bars that were computed.
    beamTable_->show({static_cast<int>(answer.arrangements.size()),
                      [&answer, at](int i) { return chooser::beamRowTexts(at(i), answer); },
                      [&answer, at](int i) { return chooser::beamExplanation(at(i), answer); },
                      [&answer, at](int i) { return chooser::drawingText(at(i), answer.request.position); },
                      answer.reason});
}

// Works as answerBeam does, with the callbacks reading slabAnswer_ in place.
void ChooserPage::answerSlab() {
    slabAsked_ = slabRequest();
    slabAnswer_ = chooser::answerSlab(*slabAsked_);
    const auto& answer = slabAnswer_;
    const auto at = [&answer](int i) -> const chooser::SlabArrangement& {
        return answer.arrangements[static_cast<std::size_t>(i)];
    };
    // The drawing text is the plain arrangement text, since a slab's "φ10@150" has no blanks to
    // take out.
    slabTable_->show({static_cast<int>(answer.arrangements.size()),
                      [&answer, at](int i) { return chooser::slabRowTexts(at(i), answer.areaNeeded); },
                      [&answer, at](int i) { return chooser::slabExplanation(at(i), answer.areaNeeded); },
                      [at](int i) { return chooser::arrangementText(at(i)); }, answer.reason});
}

void ChooserPage::leave() {
    for (CellGrid* grid : grids()) grid->leavePage();
}

// Joins caption and current value with a blank, as in "梁宽: 250". The controls are read at the
// moment of the call.
QStringList ChooserPage::optionsOf(const std::vector<Input>& inputs) {
    QStringList options;
    for (const Input& input : inputs) options << input.label->text() + u' ' + valueOf(input.control);
    return options;
}

QStringList ChooserPage::tableOptions() const {
    return optionsOf(beamInputs_) + optionsOf(slabInputs_);
}

// Pairs each grid with the inputs of its own part, so a beam table carries no slab options and the
// reverse.
std::vector<PageTable> ChooserPage::tables() const {
    std::vector<PageTable> tables;
    const std::pair<AnswerTable*, const std::vector<Input>*> parts[] = {{beamTable_, &beamInputs_},
                                                                        {slabTable_, &slabInputs_}};
    // Not a structured binding: the lambdas capture the pair's members, which clang before
    // 16 (and so clang-tidy) cannot compile.
    for (const auto& tableAndInputs : parts) {
        AnswerTable* table = tableAndInputs.first;
        // The pointer leads to a member of the page, so the callbacks may be used only while the
        // page lives. In return they list the inputs as they stand when called, not as they were
        // when tables() ran.
        const std::vector<Input>* inputs = tableAndInputs.second;
        const QWidget* part = table == beamTable_ ? beamFrame_ : slabFrame_;
        tables.push_back({table->grid(),
                          [table, inputs] { return table->allAnswers(optionsOf(*inputs)); },
                          {part},
                          [table](CellPos cell) { return table->drawingText(cell); }});
    }
    return tables;
}

}  // namespace vz
