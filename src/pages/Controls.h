#pragma once
// Small helpers that set up the plain controls of the pages the same way.

#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

namespace vz {

// A frame with a caption, placed in twips.
QGroupBox* makeGroup(QWidget* parent, const QString& caption, int left, int top, int width, int height);

// A frame's caption as a name read aloud: "查询结果:" is "查询结果".
QString captionAsName(QString caption);

// A read-only result box without border, in bold "宋体" 9 pt, on a system colour.
// Assistive technology names it by the caption of the frame it sits in.
QLineEdit* makeResultBox(QWidget* parent, int left, int top, int width, int height, QPalette::ColorRole background);

// The background of a box that shows a value.
void setBoxBackground(QWidget* box, const QColor& colour);

// Every drop-down list of the pages is made here.
QComboBox* makeSelector(QWidget* parent, int left, int top, int width, int height);

QLabel* makeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height, bool bold = true);

// A tool tip that names the key doing the same: "梁钢筋面积查询表 (Ctrl+1)".
QString withKeyName(const QString& text, const QKeySequence& key);

// Gives each control its objectName, by which tests and tools find it.
void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

// Every pick of an entry by the user, also of the entry already shown, runs the
// handler, once. Only the user's picks do (QComboBox::activated): an entry selected
// from code runs nothing, and the page refills once when it has set all it sets.
void onPick(QComboBox* combo, QObject* context, std::function<void()> picked);

// Selects the entry at `position` from code; a position the list does not have leaves
// the selector as it is.
void selectEntry(QComboBox* combo, int position);

// The selector's entries anew, then the entry at `position` selected from code. A
// selector that holds these entries already keeps them (each page build fills its
// selectors, and making the list again is a good part of a page switch); it is only
// set back to no entry, which also clears what was typed into an editable one.
void fillSelector(QComboBox* combo, const QStringList& entries, int position);

// The texts of the selector's entries, in their order.
QStringList entriesOf(const QComboBox* combo);

// Selects from code the entry whose text is kept under `key`, or the one at `fallback`
// when none of the entries is.
void selectKeptEntry(QComboBox* combo, const QString& key, int fallback);

// Keeps the entry the selector shows by its text; a selector that shows none keeps nothing.
void keepEntry(const QComboBox* combo, const QString& key);

// The texts from..to in steps, as a selector's entries: "15", "20", ... "80".
QStringList numberRange(int from, int to, int step = 1);

}  // namespace vz
