#include "copy/CadCopy.h"

#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "keptchoices/Choices.h"

namespace vz {

namespace {

const QString kSymbolKey = QStringLiteral("copy/cadSymbol");

// The symbol rules in the order of CadSymbol.
const struct {
    const char* objectName;
    const char* text;
} kSymbolItems[kCadSymbolCount] = {
    {"mnuCadSymbolByDiameter", "按直径 (%%130 / %%131)"},
    {"mnuCadSymbolHpb300", "HPB300 %%130"},
    {"mnuCadSymbolHrb335", "HRB335 %%131"},
    {"mnuCadSymbolHrb400", "HRB400 %%132"},
};

// Copies the CAD text of the box's selection when Ctrl is released in it.
class CtrlReleaseCopy : public QObject {
public:
    CtrlReleaseCopy(QLineEdit* box, const CadSymbolChoice& symbol) : QObject(box), box_(box), symbol_(symbol) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control) {
            copyCadText(box_->selectedText(), symbol_.current());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
    const CadSymbolChoice& symbol_;
};

// Opens the menu on a press of any button but the left one, or from the keyboard, and
// keeps the box's own context menu from showing as well.
class PopupOnPress : public QObject {
public:
    PopupOnPress(QLineEdit* box, QMenu* menu) : QObject(box), box_(box), menu_(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ContextMenu) {
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
                menu_->popup(box_->mapToGlobal(box_->rect().center()));
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::LeftButton) {
                menu_->popup(press->globalPosition().toPoint());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
    QMenu* menu_;
};

// The box's own context menu with the CAD entries after it.
class ContextMenuWithCad : public QObject {
public:
    ContextMenuWithCad(QLineEdit* box, QAction* cadCopy, QMenu* symbols)
        : QObject(box), box_(box), cadCopy_(cadCopy), symbols_(symbols) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
        QMenu* menu = box_->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("mnuResultBox"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(cadCopy_);
        menu->addMenu(symbols_);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    QLineEdit* box_;
    QAction* cadCopy_;
    QMenu* symbols_;
};

// Puts the text on the clipboard. Without a GUI application there is no clipboard to
// write to.
void putOnClipboard(const QString& text) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

struct CadItems {
    QAction* cadCopy;
    QMenu* symbols;
};

// 复制为CAD文字 and the menu of symbol rules, which shows the rule in force.
CadItems makeCadItems(QLineEdit* box, CadSymbolChoice& symbol) {
    auto* cadCopy = new QAction(QStringLiteral("复制为CAD文字"), box);
    cadCopy->setObjectName(QStringLiteral("mnuCadCopy"));
    QObject::connect(cadCopy, &QAction::triggered, box, [box, &symbol] { copyCadText(box->text(), symbol.current()); });

    auto* symbols = new QMenu(QStringLiteral("CAD符号"), box);
    symbols->setObjectName(QStringLiteral("mnuCadSymbol"));
    auto* group = new QActionGroup(symbols);
    for (int i = 0; i < kCadSymbolCount; ++i) {
        QAction* item = symbols->addAction(QString::fromUtf8(kSymbolItems[i].text));
        item->setObjectName(QString::fromLatin1(kSymbolItems[i].objectName));
        item->setCheckable(true);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, box, [&symbol, i] { symbol.choose(static_cast<CadSymbol>(i)); });
    }
    // Another box's menu may have changed the rule since this one was last open.
    const auto showCurrent = [symbols, &symbol] {
        symbols->actions().at(static_cast<int>(symbol.current()))->setChecked(true);
    };
    QObject::connect(symbols, &QMenu::aboutToShow, symbols, showCurrent);
    showCurrent();
    return {cadCopy, symbols};
}

// The rules' texts, in the order of CadSymbol: a rule is kept by its text.
QStringList symbolTexts() {
    QStringList texts;
    for (const auto& item : kSymbolItems) texts << QString::fromUtf8(item.text);
    return texts;
}

}  // namespace

CadSymbolChoice::CadSymbolChoice(QObject* parent)
    : QObject(parent), current_(static_cast<CadSymbol>(choices::rememberedEntry(kSymbolKey, symbolTexts(), 0))) {}

void CadSymbolChoice::choose(CadSymbol symbol) {
    current_ = symbol;
    choices::rememberText(kSymbolKey, symbolTexts().at(static_cast<qsizetype>(symbol)));
}

QString copyCadText(const QString& text, CadSymbol symbol) {
    if (text.isEmpty()) return QString();
    const QString cad = cadText(text, symbol);
    putOnClipboard(cad);
    return cad;
}

void installCadCopy(QLineEdit* box, const CadSymbolChoice& symbol) {
    box->installEventFilter(new CtrlReleaseCopy(box, symbol));
}

void installCadMenu(QLineEdit* box, CadSymbolChoice& symbol) {
    const CadItems items = makeCadItems(box, symbol);
    box->installEventFilter(new ContextMenuWithCad(box, items.cadCopy, items.symbols));
}

QMenu* installCopyMenu(QLineEdit* box, CadSymbolChoice& symbol) {
    auto* menu = new QMenu(QStringLiteral("复制"), box);
    menu->setObjectName(QStringLiteral("mnuCopy"));
    // 拷贝 copies the text as the box shows it, 格式拷贝 as CAD text.
    QAction* plainCopy = menu->addAction(QStringLiteral("拷贝(&C)"));
    plainCopy->setObjectName(QStringLiteral("mnuOrdinCopy"));
    QObject::connect(plainCopy, &QAction::triggered, box, [box] {
        const QString text = box->hasSelectedText() ? box->selectedText() : box->text();
        if (!text.isEmpty()) putOnClipboard(text);
    });
    QAction* formatCopy = menu->addAction(QStringLiteral("格式拷贝(S)"));
    formatCopy->setObjectName(QStringLiteral("mnuFormatCopy"));
    QObject::connect(formatCopy, &QAction::triggered, box,
                     [box, &symbol] { copyCadText(box->text(), symbol.current()); });
    const CadItems items = makeCadItems(box, symbol);
    menu->addSeparator();
    menu->addAction(items.cadCopy);
    menu->addMenu(items.symbols);
    box->installEventFilter(new PopupOnPress(box, menu));
    return menu;
}

}  // namespace vz
