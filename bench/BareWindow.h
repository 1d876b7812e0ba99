#pragma once
// The bare window start-up is compared with: a main window of Varavezu's size with
// the same toolbar (the six buttons with their symbols and captions in the window's
// font, after the pin's room), and nothing else.

#include <QMainWindow>
#include <memory>

namespace vz {

std::unique_ptr<QMainWindow> MakeBareWindow();

// The bare window with one plain widget in the place of the start page, painting the
// start table's cells (header fill, rule, the bar areas centred, the corner's labels)
// in the fonts the start page uses: what the first window costs without any of the
// program's own machinery.
std::unique_ptr<QMainWindow> MakeBareWindowWithStartTable();

}  // namespace vz
