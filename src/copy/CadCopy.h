#pragma once
// The result and sum boxes of the bar pages put CAD text on the clipboard: of their
// selection when Ctrl is released in them, of their whole text from their context
// menu, which also offers the rule of the bar symbol. One rule holds for every copy,
// and is kept from one run to the next.

#include <QObject>
#include <QString>

#include "copy/CadText.h"

class QLineEdit;
class QMenu;

namespace vz {

// The bar symbol rule that CAD copies follow: the one kept from the last run, by the
// diameter when none was kept.
class CadSymbolChoice : public QObject {
    Q_OBJECT
public:
    explicit CadSymbolChoice(QObject* parent);

    CadSymbol current() const { return current_; }
    // Holds from now on and is kept for the next run.
    void choose(CadSymbol symbol);

private:
    CadSymbol current_;
};

// The CAD text of the given text by the rule, also put on the clipboard unless the
// text is empty. A clipboard that cannot be written is left alone.
QString copyCadText(const QString& text, CadSymbol symbol = CadSymbol::ByDiameter);

// Releasing Ctrl in the box copies the CAD text of its selection (nothing when
// nothing is selected). Ctrl+C copies the plain selection first; the release of Ctrl
// then replaces it.
void installCadCopy(QLineEdit* box, const CadSymbolChoice& symbol);

// The box's context menu is its own (copy, select all) with 复制为CAD文字 (the whole
// text) and the menu of symbol rules "CAD符号" after it.
void installCadMenu(QLineEdit* box, CadSymbolChoice& symbol);

// For the beam bar sum box: the pop-up menu "复制" that any mouse button but the left
// one (or the menu key) opens over the box, in place of the box's own context menu.
// Its first two items copy the box's text: 拷贝 as shown (the selection when there is
// one), 格式拷贝 as CAD text, as 复制为CAD文字 after them does; "CAD符号" follows.
QMenu* installCopyMenu(QLineEdit* box, CadSymbolChoice& symbol);

}  // namespace vz
