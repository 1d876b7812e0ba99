#include "copy/CadCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "copy/CadText.h"

namespace vz {

namespace {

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
