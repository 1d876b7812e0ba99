#include "pages/Controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "grid/Fonts.h"
#include "grid/Twips.h"
#include "keptchoices/Choices.h"
#include "pages/CaptionFrame.h"

namespace vz {

namespace {

// A box without border, which the style gives no focus frame: it draws the style's
// focus mark itself while it has the focus, so that Tab onto it shows, empty or not.
class BorderlessBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.backgroundColor = palette().color(QPalette::Base);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
    }
};

// A drop-down list that keeps its own keys while it has the keyboard: Alt+↓ opens its
// list and Alt+↑ selects the entry above, as in any drop-down list, and the page's
// paging keys do not see them. A widget takes a key before the shortcuts by accepting
// its shortcut override.
class Selector : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && isListKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QComboBox::event(event);
    }

private:
    static bool isListKey(const QKeyEvent& key) {
        const bool upOrDown = key.key() == Qt::Key_Down || key.key() == Qt::Key_Up;
        return upOrDown && (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    }
};

bool holdsEntries(const QComboBox* combo, const QStringList& entries) {
    if (combo->count() != entries.size()) return false;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) != entries[i]) return false;
    }
    return true;
}

}  // namespace

QGroupBox* makeGroup(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* group = new CaptionFrame(caption, parent);
    group->setGeometry(twipsRect(left, top, width, height));
    return group;
}

QString captionAsName(QString caption) {
    caption = caption.trimmed();
    while (caption.endsWith(u':') || caption.endsWith(u'：')) caption.chop(1);
    return caption.trimmed();
}

QLineEdit* makeResultBox(QWidget* parent, int left, int top, int width, int height, QPalette::ColorRole background) {
    auto* box = new BorderlessBox(parent);
    if (const auto* frame = qobject_cast<const QGroupBox*>(parent))
        box->setAccessibleName(captionAsName(frame->title()));
    box->setGeometry(twipsRect(left, top, width, height));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFont(cjkFont(QStringLiteral("宋体"), 9, true));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(background));
    box->setPalette(palette);
    return box;
}

void setBoxBackground(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

QComboBox* makeSelector(QWidget* parent, int left, int top, int width, int height) {
    auto* combo = new Selector(parent);
    combo->setGeometry(twipsRect(left, top, width, height));
    return combo;
}

QLabel* makeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height, bool bold) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(left, top, width, height));
    label->setFont(cjkFont(QStringLiteral("宋体"), 9, bold));
    return label;
}

QString withKeyName(const QString& text, const QKeySequence& key) {
    return text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')';
}

void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
    for (const auto& [control, name] : controls) control->setObjectName(QString::fromLatin1(name));
}

void onPick(QComboBox* combo, QObject* context, std::function<void()> picked) {
    QObject::connect(combo, &QComboBox::activated, context, [picked = std::move(picked)] { picked(); });
}

void selectEntry(QComboBox* combo, int position) {
    if (position >= 0 && position < combo->count()) combo->setCurrentIndex(position);
}

void fillSelector(QComboBox* combo, const QStringList& entries, int position) {
    if (holdsEntries(combo, entries)) {
        combo->setCurrentIndex(-1);
    } else {
        combo->clear();
        combo->addItems(entries);
    }
    selectEntry(combo, position);
}

QStringList entriesOf(const QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
    return entries;
}

void selectKeptEntry(QComboBox* combo, const QString& key, int fallback) {
    combo->setCurrentIndex(choices::rememberedEntry(key, entriesOf(combo), fallback));
}

void keepEntry(const QComboBox* combo, const QString& key) {
    if (combo->currentIndex() >= 0) choices::rememberText(key, combo->currentText());
}

QStringList numberRange(int from, int to, int step) {
    QStringList items;
    for (int v = from; v <= to; v += step) items << QString::number(v);
    return items;
}

}  // namespace vz
