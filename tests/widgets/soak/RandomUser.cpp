/*
 * Plays a user at the real window: weighted draws from a seeded dice choose pointer moves, clicks,
 * keys, picks, typing and copying. An action acts on the widgets first and then tells the
 * WindowModel what was done, where the model follows that kind of step, so the model keeps pace
 * with the window. Pointer travel goes through one path, which finds the widget really lying under
 * a point, sends the Leave, Enter and move events and reports tables, arrows, frame and toolbar to
 * the model. After each action the model also hears where the keyboard focus is. The caller gets
 * the step back in words, so that a run can be read as a list of steps.
 */
#include "widgets/soak/RandomUser.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "app/PageCatalogue.h"
#include "app/PinPicture.h"
#include "beambars/BeamBarPage.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/PagingArrow.h"
#include "slabbars/SlabBarPage.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"

namespace vz::test::soak {

namespace {

// Texts typed into the chooser's boxes, each with the number it reads as, whole (0 for
// none): the full-width digits of a Chinese input method read as the digits they show.
const std::vector<TypedNumber> kChooserTexts = {
    {"", 0},         {"  ", 0},      {"abc", 0},     {"φ8", 0},          {"0", 0},       {"-5", -5},
    {"1", 1},        {"12.5", 12.5}, {"100", 100},   {"109", 109},       {"110", 110},   {"150mm", 150},
    {"１５０", 150}, {"152", 152},   {"200", 200},   {"250", 250},       {"300", 300},   {"400", 400},
    {"500", 500},    {"800", 800},   {"1520", 1520}, {"１５２０", 1520}, {"2500", 2500}, {"3054", 3054},
    {"3055", 3055},  {"5000", 5000}, {"7012", 7012}, {"7013", 7013},
};

// What a user may type or paste into the spacing box beyond plain numbers.
std::vector<QString> hostileTexts() {
    // The long texts have 100000 characters: the one starting with "0." is 2 + 99997 + 1. A 1 with
    // 400 zeros lies beyond the largest double, about 1.8e308, and a 1 behind 99997 zeros is too
    // small for any double but zero.
    return {
        QString(),
        QString(100000, u'9'),
        QString(100000, u'x'),
        QStringLiteral("0.") + QString(99997, u'0') + QStringLiteral("1"),
        QStringLiteral("0.") + QString(322, u'0') + QStringLiteral("5"),  // the smallest double
        QStringLiteral("0.") + QString(300, u'0') + QStringLiteral("1"),
        QStringLiteral("1") + QString(400, u'0'),
        QStringLiteral("abc"),
        QStringLiteral("φ8"),
        QStringLiteral("@"),
        QStringLiteral("1e308"),
        QStringLiteral("1e-308"),
        QStringLiteral("-0"),
        QStringLiteral("-0.0"),
        QStringLiteral("0"),
        QStringLiteral("-50"),
        QStringLiteral("--5"),
        QStringLiteral("+75"),
        QStringLiteral("nan"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("Infinity"),
        QStringLiteral("0x1A"),
        QStringLiteral("1,5"),
        QStringLiteral("1.5.5"),
        QStringLiteral(".5"),
        QStringLiteral("5."),
        QStringLiteral("112.5"),
        QStringLiteral("150mm"),
        QStringLiteral("   75"),
        QStringLiteral("7 5"),
        QStringLiteral("مرحبا"),
        QStringLiteral("٧٥"),    // Arabic-Indic digits
        QStringLiteral("۱۲۰"),   // Extended Arabic-Indic digits
        QStringLiteral("７５"),  // full-width digits
        QStringLiteral("🧱"),
        QStringLiteral("7️⃣5️⃣"),
        QStringLiteral("👨‍👩‍👧‍👦"),
        QStringLiteral("\u202e57"),  // right-to-left override
        QStringLiteral("\u200b75"),  // zero-width space
        QStringLiteral("\t75"),
        QStringLiteral("75\n"),
        QStringLiteral("\r\n"),
        QStringLiteral("\x01\x02\x1b\x7f"),
        QString(QChar(0)) + QStringLiteral("75"),
        QString(QChar(0xD800)) + QStringLiteral("75"),  // a lone surrogate
        QString(QChar(0xFFFF)),
    };
}

// A short text of number-like and other characters.
QString randomText(Dice& dice) {
    // The digits stand in the list twice, so 20 of the 33 pieces are digits and many texts come
    // out close to a number. The space is appended on its own because splitting at spaces cannot
    // yield one.
    static const QStringList pieces =
        QStringLiteral("0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 . - + e E a φ @ ٣ 🧱 , \t").split(u' ')
        << QStringLiteral(" ");
    QString text;
    // From 0 to 12 pieces, so an empty text is possible. The brick takes two UTF-16 units, which
    // can make the text longer than the count of pieces.
    const int length = dice.below(13);
    for (int i = 0; i < length; ++i) text += pieces.at(dice.below(static_cast<int>(pieces.size())));
    return text;
}

// Flattens the pairs for an even draw among the arrows. The pair and side are lost here;
// clickArrow looks them up again for the model.
std::vector<PagingArrow*> arrowsOf(const MainWindow& window, PageId page) {
    std::vector<PagingArrow*> arrows;
    for (const auto& pair : arrowPairsOf(window, page)) arrows.insert(arrows.end(), pair.begin(), pair.end());
    return arrows;
}

// The result and sum boxes that copy their selection as CAD text.
std::vector<QLineEdit*> copyBoxesOf(const MainWindow& window, PageId page) {
    // An empty answer gives releaseCtrl the weight 0 in act, so that action is not drawn on a page
    // without such boxes.
    if (page == PageId::BeamBars)
        return {window.page<BeamBarPage>(PageId::BeamBars)->resultBox(),
                window.page<BeamBarPage>(PageId::BeamBars)->sumBox()};
    if (page == PageId::SlabBars)
        return {window.page<SlabBarPage>(PageId::SlabBars)->resultBox(),
                window.page<SlabBarPage>(PageId::SlabBars)->sumBox()};
    if (page == PageId::Chooser) return {chooserOf(window)->resultBox()};
    return {};
}

// On these pages pressKey also tries the keys that pick a cell, not just those that move.
bool isBarPage(PageId page) {
    return page == PageId::BeamBars || page == PageId::SlabBars;
}

// Searches all descendants, not only direct children. A widget inside a hidden parent counts as
// not visible and is left out.
template <class W>
std::vector<W*> visibleChildren(QWidget* parent) {
    std::vector<W*> found;
    for (W* w : parent->findChildren<W*>()) {
        if (w->isVisible()) found.push_back(w);
    }
    return found;
}

// Sends press and release straight to the widget, whichever widget has the focus, and both are
// handled before it returns. The text travels apart from the key code, so one event can carry
// characters that have no key, or a long text.
void sendKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// A printable ASCII character comes with its key; anything else with no key.
int keyOf(QChar ch) {
    // Qt's codes for these keys are the upper-case character codes: 'a' (0x61) becomes 0x41, which
    // is Qt::Key_A. Control characters such as a tab fall below 0x20 and get 0.
    if (ch.unicode() < 0x20 || ch.unicode() > 0x7e) return 0;
    return ch.toUpper().unicode();
}

void typeKeyByKey(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane, such as the brick, is two units and must go in one
        // event, or the box would get two halves. A lone surrogate has no partner and is sent by
        // itself. After a pair the index skips the second half.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString ch = text.mid(i, pair ? 2 : 1);
        sendKey(widget, keyOf(ch.at(0)), ch);
        if (pair) ++i;
    }
}

// One press and release without a key code carries the whole text, however long.
void typeAtOnce(QWidget* widget, const QString& text) {
    sendKey(widget, 0, text);
}

}  // namespace

// Returns the widgets that were left, innermost first, so that pointTo can tell the model which
// tables lost the pointer. If the widget under the pointer is the same as before, only the move is
// sent and the list is empty.
std::vector<QWidget*> Pointer::moveTo(QWidget* hit, QPoint at) {
    std::vector<QWidget*> left;
    if (hit != under_) {
        QWidget* old = under_;
        // Leave goes up from the old widget and stops at the first one that is, or contains, the
        // new widget. From a table's viewport to a neighbour in the same frame, the viewport and
        // its view are left, but the frame is not.
        for (QWidget* w = old; w != nullptr && w != hit && !w->isAncestorOf(hit); w = w->parentWidget()) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(w, &leave);
            left.push_back(w);
        }
        // The mirror image of the walk above: Enter goes to the new widget and its parents up to
        // the first that already held the pointer. Each gets the position in its own coordinates.
        for (QWidget* w = hit; w != nullptr && w != old && !w->isAncestorOf(old); w = w->parentWidget()) {
            const QPoint local = hit->mapTo(w, at);
            QEnterEvent enter{QPointF(local), QPointF(local), QPointF(w->mapToGlobal(local))};
            QApplication::sendEvent(w, &enter);
        }
        under_ = hit;
    }
    // Sent even when the widget stays the same, because a move within a table can reach another
    // cell.
    moveOver(hit, at);
    return left;
}

// The same seed gives the same sequence of draws. The hostile texts are built once here, and
// typeSpacing draws from them.
RandomUser::RandomUser(MainWindow& window, WindowModel& model, const ControlNames& names, std::uint64_t seed)
    : window_(window), model_(model), names_(names), dice_(seed), hostile_(hostileTexts()) {}

// Draws one action by weight, runs it and returns its description. The weights depend on the page:
// they add up to 103 on the slab bar page and on the chooser, where typing is possible, and to 91
// on the beam bar page.
QString RandomUser::act() {
    struct Choice {
        int weight;
        QString (RandomUser::*action)();
    };
    const PageId page = window_.currentPage();
    // Several actions write to the clipboard without telling the model what it holds, so each step
    // starts with its content unknown. Only copyCell states the content afterwards.
    model_.clipboardUnknown();
    const std::vector<Choice> choices = {
        {24, &RandomUser::movePointer},
        {10, &RandomUser::moveOntoCell},
        {22, &RandomUser::click},
        {14, &RandomUser::pressKey},
        {2, &RandomUser::copyCell},
        {10, &RandomUser::pickEntry},
        {page == PageId::SlabBars ? 12 : 0, &RandomUser::typeSpacing},
        {page == PageId::Chooser ? 12 : 0, &RandomUser::typeChooserInput},
        {copyBoxesOf(window_, page).empty() ? 0 : 5, &RandomUser::releaseCtrl},
        {3, &RandomUser::switchPage},
        {1, &RandomUser::togglePin},
    };
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    // The roll walks down the list, less each weight it passes. A roll of 60 passes 24, 10 and 22,
    // leaving 4, which is below 14 and so presses a key. A weight of 0 can never be hit, since the
    // roll is not negative.
    int roll = dice_.below(total);
    for (const Choice& c : choices) {
        if (roll < c.weight) {
            const QString done = (this->*c.action)();
            // Comes after the action, because a click, key or page change may have moved the
            // focus.
            tellModelOfKeyboard();
            return done;
        }
        roll -= c.weight;
    }
    return QString();
}

// Only the chooser's tables are looked at, whatever page is shown; -1 means that none of them has
// the keyboard. The second argument keeps "focus elsewhere" apart from "no focus at all".
void RandomUser::tellModelOfKeyboard() {
    const QWidget* focus = QApplication::focusWidget();
    const std::vector<CellGrid*> tables = gridsOf(window_, PageId::Chooser);
    int on = -1;
    for (size_t t = 0; t < tables.size(); ++t) {
        const QWidget* view = tables[t]->view();
        if (focus != nullptr && (focus == view || view->isAncestorOf(focus))) on = static_cast<int>(t);
    }
    model_.keyboardOn(on, focus != nullptr);
}

// Moves the pointer to a point of the window and returns the name of the widget it reached. That
// can differ from the one the caller aimed at when something else covers the point.
QString RandomUser::pointTo(QPoint inWindow) {
    QWidget* hit = window_.childAt(inWindow);
    // childAt finds only children, so a point on the bare window gives null and stands for the
    // window itself.
    if (hit == nullptr) hit = &window_;
    const QPoint at = hit->mapFrom(&window_, inWindow);
    const std::vector<CellGrid*> tables = grids();
    // The tables left are reported before the new position, in the order the widgets saw it. The
    // test is on the view, not its viewport: going from the viewport to another part of the same
    // view does not leave the table.
    for (QWidget* w : pointer_.moveTo(hit, at)) {
        for (size_t t = 0; t < tables.size(); ++t) {
            if (w == tables[t]->view()) model_.pointerLeft(static_cast<int>(t));
        }
    }
    tellModelOfMove(hit, at);
    return names_.of(hit);
}

void RandomUser::tellModelOfMove(QWidget* hit, QPoint at) {
    const std::vector<CellGrid*> tables = grids();
    for (size_t t = 0; t < tables.size(); ++t) {
        const QTableView* view = tables[t]->view();
        // Mouse events in a table go to the viewport, so that is the widget to compare with.
        if (hit != view->viewport()) continue;
        // Which cell lies under a point is the page tests' concern; here it is Qt's answer.
        const QModelIndex index = view->indexAt(at);
        // A point in the viewport beside all cells is reported as a default CellPos, not skipped.
        model_.pointerOn(static_cast<int>(t), index.isValid() ? CellPos{index.row(), index.column()} : CellPos{});
    }
    const auto pairs = arrowPairsOf(window_, window_.currentPage());
    for (size_t p = 0; p < pairs.size(); ++p) {
        for (int a = 0; a < 2; ++a) {
            if (hit == pairs[p][static_cast<size_t>(a)]) model_.arrowHovered(static_cast<int>(p), a);
        }
    }
    // Counts only when the frame itself was hit; a child of the frame covers it.
    if (hit == shownFrame()) model_.frameBackground();
    if (seenByToolbar(hit)) model_.toolbarPointer();
}

// Climbs from the widget hit towards the toolbar, and answers true on meeting a tool button or the
// toolbar itself. A widget without mouse tracking on the way ends the climb with false, since Qt
// gives it no moves while no button is down.
bool RandomUser::seenByToolbar(const QWidget* hit) const {
    const QToolBar* toolbar = window_.toolbar();
    if (hit != toolbar && !toolbar->isAncestorOf(hit)) return false;
    for (const QWidget* w = hit; w != nullptr && w->hasMouseTracking(); w = w->parentWidget()) {
        if (w == toolbar || qobject_cast<const QToolButton*>(w) != nullptr) return true;
    }
    return false;
}

// Draws evenly among widgets, not by their size, so a small arrow is aimed at as often as a large
// table. The point is drawn inside the target, but another widget may lie on top, hence both names
// in the text.
QString RandomUser::movePointer() {
    std::vector<QWidget*> targets = visibleChildren<QWidget>(shownFrame());
    targets.push_back(shownFrame());
    targets.push_back(window_.toolbar());
    for (QWidget* w : visibleChildren<QWidget>(window_.toolbar())) targets.push_back(w);
    QWidget* target = dice_.oneOf(targets);
    const QPoint at(dice_.below(target->width()), dice_.below(target->height()));
    const QString reached = pointTo(target->mapTo(&window_, at));
    return QStringLiteral("move over %1 at (%2, %3), onto %4")
        .arg(names_.of(target))
        .arg(at.x())
        .arg(at.y())
        .arg(reached);
}

// Draws evenly among the cells, headers and corner included.
QString RandomUser::moveOntoCell() {
    const std::vector<CellGrid*> tables = grids();
    const CellGrid* grid = tables[static_cast<size_t>(dice_.below(static_cast<int>(tables.size())))];
    const Cell cell(grid, dice_.below(grid->rows()), dice_.below(grid->columns()));
    const QRect box = cell.geometry();
    // The geometry is in the coordinates of the frame holding the view, so the point is mapped
    // from the view's parent. A box at (37, 28) of 62 x 18 gives x from 37 to 98 and y from 28 to
    // 45.
    const QPoint at = box.topLeft() + QPoint(dice_.below(box.width()), dice_.below(box.height()));
    const QString reached = pointTo(grid->view()->parentWidget()->mapTo(&window_, at));
    return QStringLiteral("move over %1 at (%2, %3) of its frame, onto %4")
        .arg(names_.of(grid, cell.pos()))
        .arg(at.x())
        .arg(at.y())
        .arg(reached);
}

QString RandomUser::click() {
    const std::vector<PagingArrow*> arrows = arrowsOf(window_, window_.currentPage());
    // On a page with arrows, two clicks in ten go to an arrow. The dice is rolled before the check
    // for arrows, so it is used on the other pages too.
    if (dice_.below(10) < 2 && !arrows.empty()) return clickArrow(dice_.oneOf(arrows));
    const std::vector<CellGrid*> tables = grids();
    const int t = dice_.below(static_cast<int>(tables.size()));
    const CellGrid* grid = tables[static_cast<size_t>(t)];
    // An even draw would seldom hit the corner, once in 99 for a table of 11 x 9, so it gets a
    // tenth of the clicks for itself.
    const bool corner = dice_.below(10) == 0;
    const CellPos pos = corner ? CellPos{0, 0} : CellPos{dice_.below(grid->rows()), dice_.below(grid->columns())};
    const Cell cell(grid, pos.row, pos.column);
    QWidget* viewport = grid->view()->viewport();
    const QString reached = pointTo(viewport->mapTo(&window_, cell.centre()));
    // If the cell's centre is covered or out of sight, a click there would land on another widget.
    // The step ends without a click, and the model has heard only of the pointer move.
    if (window_.childAt(viewport->mapTo(&window_, cell.centre())) != viewport)
        return QStringLiteral("no click: %1 lies under %2").arg(reached, names_.of(grid, pos));
    test::click(cell);
    // Header cells are passed on as well; only the corner is held back.
    if (pos != CellPos{0, 0}) model_.work(pos);
    return QStringLiteral("click %1").arg(names_.of(grid, pos));
}

QString RandomUser::clickArrow(PagingArrow* arrow) {
    // Three times in four the pointer first travels to the arrow, which tells the model of the
    // hover; otherwise the click comes without that move.
    const bool hoverFirst = dice_.chance(75);
    if (hoverFirst) pointTo(arrow->mapTo(&window_, arrow->rect().center()));
    test::click(arrow);
    const auto pairs = arrowPairsOf(window_, window_.currentPage());
    for (size_t p = 0; p < pairs.size(); ++p) {
        for (int a = 0; a < 2; ++a) {
            if (arrow == pairs[p][static_cast<size_t>(a)]) model_.arrowClicked(static_cast<int>(p), a);
        }
    }
    return QStringLiteral("click %1%2")
        .arg(names_.of(arrow), hoverFirst ? QStringLiteral(" after moving onto it") : QString());
}

QString RandomUser::pressKey() {
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const std::vector<Key> moves = {
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
        {Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PgDn"},
        {Qt::Key_Left, Qt::AltModifier, "Alt+Left"},
        {Qt::Key_Right, Qt::AltModifier, "Alt+Right"},
        {Qt::Key_Up, Qt::AltModifier, "Alt+Up"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
    };
    static const std::vector<Key> picks = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
    };
    // On other pages the first test already fails, so no chance is rolled and only moving keys are
    // pressed.
    const bool pick = isBarPage(window_.currentPage()) && dice_.chance(30);
    const Key& key = dice_.oneOf(pick ? picks : moves);
    const std::vector<CellGrid*> tables = grids();
    const int t = dice_.below(static_cast<int>(tables.size()));
    // The key goes to a table drawn at random, wherever the pointer is, and the model gets the
    // same table number, key and modifiers.
    pressKeyInTable(tables[static_cast<size_t>(t)], key.key, key.modifiers);
    model_.key(t, key.key, key.modifiers);
    return QStringLiteral("%1 in %2").arg(QString::fromLatin1(key.name), names_.of(tables[static_cast<size_t>(t)]));
}

QString RandomUser::copyCell() {
    const std::vector<CellGrid*> tables = grids();
    const int t = dice_.below(static_cast<int>(tables.size()));
    const CellGrid* grid = tables[static_cast<size_t>(t)];
    // A known text goes in first. If the key copies nothing, the clipboard still holds it, which
    // is then what the model is told to expect.
    const QString before = QStringLiteral("before Ctrl+C");
    QApplication::clipboard()->setText(before);
    pressKeyInTable(grid, Qt::Key_C, Qt::ControlModifier);
    // The lit cell is taken from the model, not from the window, so the expected text does not
    // rest on the window's own idea of what is lit.
    const CellPos lit = model_.table(t).hovered;
    QString copied = before;
    if (lit.isDataCell()) {
        // A chooser row copies its bars as a drawing's text, a row without bars nothing.
        const QString bars = Cell(grid, lit.row, 1).text();
        if (model_.page() != PageId::Chooser) copied = Cell(grid, lit.row, lit.column).text();
        if (model_.page() == PageId::Chooser && !bars.isEmpty()) copied = barsAsCadText(bars);
    }
    // Replaces the "unknown" set at the start of act, so the content counts until the next step.
    model_.clipboardHolds(copied);
    return QStringLiteral("Ctrl+C in %1").arg(names_.of(grid));
}

// The drawn entry may be the one already shown. Only the chooser's four selectors are reported to
// the model; a pick in another page's selector matches none of the comparisons.
QString RandomUser::pickEntry() {
    const std::vector<QComboBox*> selectors = visibleChildren<QComboBox>(shownFrame());
    if (selectors.empty()) return QStringLiteral("no selector to pick from");
    QComboBox* selector = dice_.oneOf(selectors);
    const int index = dice_.below(selector->count());
    vz::test::pick(selector, index);
    if (selector == chooserOf(window_)->positionSelector()) model_.positionPicked(index);
    if (selector == chooserOf(window_)->coverSelector()) model_.coverPicked(index);
    if (selector == chooserOf(window_)->stirrupSelector()) model_.stirrupPicked(index);
    if (selector == chooserOf(window_)->layersSelector()) model_.layersPicked(index);
    return QStringLiteral("pick %1 entry %2 %3")
        .arg(names_.of(selector))
        .arg(index)
        .arg(shown(selector->itemText(index)));
}

QString RandomUser::typeSpacing() {
    QComboBox* box = window_.page<SlabBarPage>(PageId::SlabBars)->spacingSelector();
    QStringList steps;
    // In the other 30 of 100 cases nothing is selected first, so the new text joins what the box
    // already holds.
    if (dice_.chance(70)) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        steps << QStringLiteral("select all");
    }
    const QString text = dice_.chance(60) ? dice_.oneOf(hostile_) : randomText(dice_);
    switch (dice_.below(3)) {
        case 0:
            // Longer texts are not typed key by key: 100000 characters would take 200000 events.
            // They fall through and are sent at once instead.
            if (text.size() <= 64) {
                typeKeyByKey(box, text);
                steps << QStringLiteral("type %1 key by key").arg(shown(text));
                break;
            }
            [[fallthrough]];
        case 1:
            typeAtOnce(box, text);
            steps << QStringLiteral("type %1 at once").arg(shown(text));
            break;
        default:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            steps << QStringLiteral("paste %1").arg(shown(text));
    }
    // Half the time Enter follows, so the box is also left with text that was typed but not
    // confirmed.
    if (dice_.chance(50)) {
        const bool keypad = dice_.chance(20);
        QTest::keyClick(box, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        steps << QStringLiteral("Enter");
    }
    return QStringLiteral("cboMsSpace: ") + steps.join(QStringLiteral(", "));
}

QString RandomUser::typeChooserInput() {
    const ChooserPage* page = chooserOf(window_);
    // The position in this array is the number the model knows the box by, so the order must match
    // chooserTyped.
    QLineEdit* const boxes[] = {page->beamAreaBox(), page->beamWidthBox(), page->slabAreaBox()};
    const int b = dice_.below(3);
    QLineEdit* box = boxes[b];
    const TypedNumber& typed = dice_.oneOf(kChooserTexts);
    const QString text = QString::fromUtf8(typed.text);
    // Typing the same text again would leave the box unchanged, yet the model would be told of new
    // input.
    if (text == box->text()) return QStringLiteral("%1 holds %2 already").arg(names_.of(box), shown(text));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QString how;
    // No key event can carry an empty text, so the selected content is deleted instead.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
        how = QStringLiteral("delete");
    } else if (const int way = dice_.below(3); way == 0) {
        typeKeyByKey(box, text);
        how = QStringLiteral("type %1 key by key").arg(shown(text));
    } else if (way == 1) {
        typeAtOnce(box, text);
        how = QStringLiteral("type %1 at once").arg(shown(text));
    } else {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        how = QStringLiteral("paste %1").arg(shown(text));
    }
    // The entry holds the text together with the number it reads as, so the model need not parse
    // it.
    model_.chooserTyped(b, typed);
    return QStringLiteral("%1: select all, %2").arg(names_.of(box), how);
}

// Nothing is reported to the model here; the clipboard stays unknown, as act set it.
QString RandomUser::releaseCtrl() {
    QLineEdit* box = dice_.oneOf(copyBoxesOf(window_, window_.currentPage()));
    const int length = static_cast<int>(box->text().size());
    const int start = dice_.below(length + 1);
    // The selection never runs past the end. With the 14 characters of "φ8 @ 200 = 251" and a
    // start of 5, it is 0 to 9 long; an empty selection is a case too.
    const int selected = dice_.below(length - start + 1);
    box->setSelection(start, selected);
    const bool withC = dice_.chance(40);
    if (withC) {
        // QTest presses and releases Ctrl around the C, so both branches end with Ctrl let go.
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    } else {
        QTest::keyRelease(box, Qt::Key_Control);
    }
    return QStringLiteral("%1 in %2, %3 chars selected from %4")
        .arg(QString::fromLatin1(withC ? "Ctrl+C" : "release Ctrl"), names_.of(box))
        .arg(selected)
        .arg(start);
}

QString RandomUser::switchPage() {
    // The page already shown can be drawn too, and then its button is pressed again.
    const PageId page = pageAt(dice_.below(kPageCount));
    QWidget* button = window_.toolbar()->widgetForAction(window_.button(page));
    // The pointer travels to the button first, so the model hears of the toolbar before the page
    // changes.
    pointTo(button->mapTo(&window_, button->rect().center()));
    pressToolbarButton(window_, page);
    model_.showPage(page);
    return QStringLiteral("toolbar button \"%1\"").arg(QString::fromLatin1(pageEntryOf(page).key));
}

// Clicks the pin directly, without a reported pointer move, and tells the model nothing of it.
QString RandomUser::togglePin() {
    test::click(window_.pin());
    return QStringLiteral("click picPin");
}

}  // namespace vz::test::soak
