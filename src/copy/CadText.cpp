#include "copy/CadText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace vz {

namespace {

const QChar kBarSymbol(0x03C6);                          // φ
const QString kSmallBarsCode = QStringLiteral("%%130");  // 6 to 10 mm
const QString kLargeBarsCode = QStringLiteral("%%131");  // 12 mm and more

// A digit's value; 0 for any other character.
int DigitValue(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0; }

// The code of the bar whose diameter starts at `first` in the text: diameters starting
// with 6 to 9 are small, "1" is small only as 10 (or a "1" before a non-digit).
const QString& CodeOfDiameterAt(const QString& text, qsizetype first) {
    const int leading = DigitValue(text[first]);
    if (leading >= 6) return kSmallBarsCode;
    if (leading == 1) {
        const bool secondIsZero = first + 1 < text.size() && DigitValue(text[first + 1]) == 0;
        return secondIsZero ? kSmallBarsCode : kLargeBarsCode;
    }
    return kLargeBarsCode;
}

// Copies the CAD text of the box's selection when Ctrl is released in it.
class CtrlReleaseCopy : public QObject {
public:
    explicit CtrlReleaseCopy(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control) {
            CopyCadText(box_->selectedText());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
};

// Opens the menu on a press of any button but the left one, and keeps the box's own
// context menu from showing as well.
class PopupOnPress : public QObject {
public:
    PopupOnPress(QLineEdit* box, QMenu* menu) : QObject(box), box_(box), menu_(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ContextMenu) return true;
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

}  // namespace

QString CadText(const QString& text) {
    QString cad;
    cad.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool isSymbolBeforeDiameter = text[i] == kBarSymbol && i + 1 < text.size();
        if (isSymbolBeforeDiameter) {
            cad += CodeOfDiameterAt(text, i + 1);
        } else {
            cad += text[i];
        }
    }
    return cad;
}

QString CopyCadText(const QString& text) {
    if (text.isEmpty()) return QString();
    const QString cad = CadText(text);
    // Without a GUI application there is no clipboard to write to.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(cad);
    }
    return cad;
}

void InstallCadCopy(QLineEdit* box) { box->installEventFilter(new CtrlReleaseCopy(box)); }

QMenu* InstallCopyMenu(QLineEdit* box) {
    auto* menu = new QMenu(QStringLiteral("复制"), box);
    menu->setObjectName(QStringLiteral("mnuCopy"));
    menu->addAction(QStringLiteral("拷贝(&C)"))->setObjectName(QStringLiteral("mnuOrdinCopy"));
    menu->addAction(QStringLiteral("格式拷贝(S)"))->setObjectName(QStringLiteral("mnuFormatCopy"));
    box->installEventFilter(new PopupOnPress(box, menu));
    return menu;
}

}  // namespace vz
