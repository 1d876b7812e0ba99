#pragma once
// Drives the real main window the way a user does: pointer moves, clicks, picks.

#include <QComboBox>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/MainWindow.h"

namespace vz::test {

// A new main window, shown and exposed.
std::unique_ptr<MainWindow> OpenWindow();

// The pointer moves over the widget (at its centre unless a point is given), no button held.
void MoveOver(QWidget* widget, QPoint at = QPoint(-1, -1));
// Press and release of the left button over the widget.
void Click(QWidget* widget);
// A user's pick of entry `index` in a drop-down list.
void Pick(QComboBox* combo, int index);
// A user's click on a toolbar button, by its key ("mb", "mp", "ms", "tjpg", "mg", "exit").
void PressToolbarButton(MainWindow& window, const QString& key);

// What a message box said.
struct MessageBoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
// Runs the action, accepting the message box it shows, and tells what the box said.
MessageBoxSeen AcceptMessageBoxDuring(const std::function<void()>& action);

}  // namespace vz::test
