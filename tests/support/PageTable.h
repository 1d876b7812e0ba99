#pragma once
// What the widget tests know of every page of the catalogue, written here once: a test
// that walks the pages walks this table, so a new page is one more row here and no edit
// of the tests that walk them all.

#include <array>

#include "app/MainWindow.h"
#include "app/PageCatalogue.h"

namespace vz::test {

struct PageRow {
    PageId id;
    const char* name;  // the page in a test's name
    // What is done on the page before its tables show answers (nullptr: nothing).
    void (*prepareAnswers)(MainWindow& window) = nullptr;
};

// Every page, in the order of the catalogue.
const std::array<PageRow, kPageCount>& pageTable();
const PageRow& pageRow(PageId id);

// The page shown, made to show answers in its tables: the chooser's areas typed.
void giveAnswers(MainWindow& window, PageId id);

// The page of the window as its own class.
template <class Kind>
Kind* pageOf(const MainWindow& window, PageId id) {
    return dynamic_cast<Kind*>(window.page(id));
}

}  // namespace vz::test
