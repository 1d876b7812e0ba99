#pragma once
// The bare window start-up is compared with: a main window of Varavezu's size with
// the same toolbar (a button for each page of the catalogue and "退出", with their symbols
// and captions in the window's font, after the pin's room), and nothing else.

#include <QMainWindow>
#include <memory>

namespace vz {

std::unique_ptr<QMainWindow> makeBareWindow();

}  // namespace vz
