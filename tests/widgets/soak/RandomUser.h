#pragma once
// The soak test's random user: one random action at a time on the real window, pointer
// and keyboard, chosen from the seed alone, each described for the log and told to the
// model; with the texts it types.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <random>
#include <vector>

#include "app/MainWindow.h"
#include "pages/Page.h"
#include "pages/PageFrame.h"
#include "widgets/soak/SoakModel.h"

namespace vz::test::soak {

// Random choices from the seed alone, the same on every machine (the engine's output
// is fixed by the standard; the distributions of the library are not).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937_64 engine_;
};

// ---------------------------------------------------------------------------------
// The pointer: a move onto another widget first sends Leave to the widgets it leaves
// and Enter to those it enters, as the window system does, so that a table notices
// that the pointer went away.

class Pointer {
public:
    // Returns the widgets left.
    std::vector<QWidget*> moveTo(QWidget* hit, QPoint at);

private:
    QPointer<QWidget> under_;
};

// ---------------------------------------------------------------------------------
// The user: one random action at a time, each described for the log, and the model
// told what it did.

class RandomUser {
public:
    RandomUser(MainWindow& window, WindowModel& model, const ControlNames& names, std::uint64_t seed);

    QString act();

private:
    QWidget* shownFrame() const { return window_.page(window_.currentPage())->frame(); }
    std::vector<CellGrid*> grids() const { return gridsOf(window_, window_.currentPage()); }

    // Where the keyboard went: on a table of the chooser, or elsewhere.
    void tellModelOfKeyboard();

    // The pointer onto the widget that lies on top at a point of the window; the model
    // learns which table cell, arrow or background it reached and which tables it left.
    QString pointTo(QPoint inWindow);

    void tellModelOfMove(QWidget* hit, QPoint at);

    // The toolbar watches itself and its buttons. A move with no button held goes to
    // the widget under the pointer and on to its parents while each ignores it, but Qt
    // drops it at the first widget that does not track the pointer (the separator, the
    // pin), so those keep it from the toolbar.
    bool seenByToolbar(const QWidget* hit) const;

    // The pointer over any visible control of the page shown or of the toolbar.
    QString movePointer();

    // The pointer onto any point of a cell (header cells and the corner included) of
    // one of the page's tables; neighbouring cells may overlap there.
    QString moveOntoCell();

    // A click on a cell (header cells and the corner included) after moving onto it, or
    // on an arrow, mostly after moving onto the arrow.
    QString click();

    QString clickArrow(PagingArrow* arrow);

    // A key in one of the page's tables: moving keys, Enter and Space on the bar pages
    // (they pick as a click does) and the paging keys Alt+arrow.
    QString pressKey();

    // Ctrl+C in one of the page's tables copies the text of its lit cell; with none lit
    // it leaves the clipboard as it was.
    QString copyCell();

    QString pickEntry();

    // Text typed key by key, in one go (as an input method commits it) or pasted,
    // mostly over the whole old text, sometimes followed by Enter.
    QString typeSpacing();

    // A new text over the whole old one in one of the chooser's boxes: key by key, at once
    // (as an input method commits it) or pasted; an empty one by deleting the old.
    QString typeChooserInput();

    // Ctrl released in a result or sum box after selecting part of its text, alone or
    // as the end of Ctrl+C.
    QString releaseCtrl();

    // The pointer onto a page's toolbar button, then a click on it.
    QString switchPage();

    QString togglePin();

    MainWindow& window_;
    WindowModel& model_;
    const ControlNames& names_;
    Dice dice_;
    Pointer pointer_;
    std::vector<QString> hostile_;
};

}  // namespace vz::test::soak
