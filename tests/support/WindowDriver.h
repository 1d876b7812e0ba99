#pragma once
// Drives the real main window the way a user does: pointer moves, clicks, picks.

#include <QComboBox>
#include <QKeyCombination>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QSettings>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "app/MainWindow.h"

namespace vz::test {

// A new main window, shown and exposed.
std::unique_ptr<MainWindow> openWindow();

// The pointer moves over the widget (at its centre unless a point is given), no button held.
void moveOver(QWidget* widget, QPoint at = QPoint(-1, -1));
// Press and release of the left button over the widget.
void click(QWidget* widget);
// A user's pick of entry `index` in a drop-down list.
void pick(QComboBox* combo, int index);
// A user's click on the toolbar button of a page.
void pressToolbarButton(MainWindow& window, PageId page);
// A user's click on "退出".
void pressExitButton(MainWindow& window);

// A key pressed and released where the keyboard is: in the widget that has it, or in the
// window when none has.
void pressKey(QWidget* window, QKeyCombination key);

// Which way the keyboard walks the focus chain: Tab, or Shift+Tab.
enum class TabWay { Forward, Backward };
// Tab (Shift+Tab backward) pressed where the keyboard is, `presses` times or until `until`
// has the keyboard; the widget that has the keyboard after each press (nullptr for none).
QList<QWidget*> walkFocus(QWidget* window, int presses, TabWay way = TabWay::Forward, const QWidget* until = nullptr);
// Tab pressed until the widget has the keyboard; false when the focus chain of the window
// never brings it there.
bool tabTo(QWidget* window, const QWidget* target);

// The store of the choices the window keeps, as the window reads and writes it.
QSettings keptStore();
// A choice kept as this version keeps it: its text, in a store marked as one of texts
// (settingsFormat=2), which nothing carries over as a store of positions.
void keepText(const QString& key, const QString& text);

// What a message box said.
struct MessageBoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
// Runs the action, accepting the message box it shows, and tells what the box said.
MessageBoxSeen acceptMessageBoxDuring(const std::function<void()>& action);

}  // namespace vz::test

namespace vz {
// A page in a test's messages, by its short name in the catalogue.
std::ostream& operator<<(std::ostream& out, PageId page);
}  // namespace vz
