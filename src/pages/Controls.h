#pragma once
// Small helpers that set up the plain controls of the pages the same way.

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <functional>
#include <initializer_list>
#include <utility>

#include "general/Choices.h"
#include "grid/Fonts.h"
#include "grid/Twips.h"
#include "pages/CaptionFrame.h"

namespace vz {

// A frame with a caption, placed in twips.
inline QGroupBox* makeGroup(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* group = new CaptionFrame(caption, parent);
    group->setGeometry(twipsRect(left, top, width, height));
    return group;
}

// A frame's caption as a name read aloud: "查询结果:" is "查询结果".
inline QString captionAsName(QString caption) {
    caption = caption.trimmed();
    while (caption.endsWith(u':') || caption.endsWith(u'：')) caption.chop(1);
    return caption.trimmed();
}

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

// A read-only result box without border, in bold "宋体" 9 pt, on a system colour.
// Assistive technology names it by the caption of the frame it sits in.
inline QLineEdit* makeResultBox(QWidget* parent, int left, int top, int width, int height,
                                QPalette::ColorRole background) {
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

// The background of a box that shows a value.
inline void setBoxBackground(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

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

// Every drop-down list of the pages is made here.
inline QComboBox* makeSelector(QWidget* parent, int left, int top, int width, int height) {
    auto* combo = new Selector(parent);
    combo->setGeometry(twipsRect(left, top, width, height));
    return combo;
}

inline QLabel* makeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                         bool bold = true) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(left, top, width, height));
    label->setFont(cjkFont(QStringLiteral("宋体"), 9, bold));
    return label;
}

// A tool tip that names the key doing the same: "梁钢筋面积查询表 (Ctrl+1)".
inline QString withKeyName(const QString& text, const QKeySequence& key) {
    return text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')';
}

// Gives each control its objectName, by which tests and tools find it.
inline void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
    for (const auto& [control, name] : controls) control->setObjectName(QString::fromLatin1(name));
}

// Every pick of an entry by the user, also of the entry already shown, runs the
// handler, once. Only the user's picks do (QComboBox::activated): an entry selected
// from code runs nothing, and the page refills once when it has set all it sets.
inline void onPick(QComboBox* combo, QObject* context, std::function<void()> picked) {
    QObject::connect(combo, &QComboBox::activated, context, [picked = std::move(picked)] { picked(); });
}

// Selects the entry at `position` from code; a position the list does not have leaves
// the selector as it is.
inline void selectEntry(QComboBox* combo, int position) {
    if (position >= 0 && position < combo->count()) combo->setCurrentIndex(position);
}

inline bool holdsEntries(const QComboBox* combo, const QStringList& entries) {
    if (combo->count() != entries.size()) return false;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) != entries[i]) return false;
    }
    return true;
}

// The selector's entries anew, then the entry at `position` selected from code. A
// selector that holds these entries already keeps them (each page build fills its
// selectors, and making the list again is a good part of a page switch); it is only
// set back to no entry, which also clears what was typed into an editable one.
inline void fillSelector(QComboBox* combo, const QStringList& entries, int position) {
    if (holdsEntries(combo, entries)) {
        combo->setCurrentIndex(-1);
    } else {
        combo->clear();
        combo->addItems(entries);
    }
    selectEntry(combo, position);
}

// The texts of the selector's entries, in their order.
inline QStringList entriesOf(const QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
    return entries;
}

// Selects from code the entry whose text is kept under `key`, or the one at `fallback`
// when none of the entries is.
inline void selectKeptEntry(QComboBox* combo, const QString& key, int fallback) {
    combo->setCurrentIndex(choices::rememberedEntry(key, entriesOf(combo), fallback));
}

// Keeps the entry the selector shows by its text; a selector that shows none keeps nothing.
inline void keepEntry(const QComboBox* combo, const QString& key) {
    if (combo->currentIndex() >= 0) choices::rememberText(key, combo->currentText());
}

// The texts from..to in steps, as a selector's entries: "15", "20", ... "80".
inline QStringList numberRange(int from, int to, int step = 1) {
    QStringList items;
    for (int v = from; v <= to; v += step) items << QString::number(v);
    return items;
}

}  // namespace vz
