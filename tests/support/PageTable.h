#pragma once
// What the widget tests know of every page of the catalogue, written here once: a test
// that walks the pages walks this table, so a new page is one more row here and no edit
// of the tests that walk them all. The captions and tool tips are the documented texts,
// not the catalogue's own, so a wrong caption in the catalogue fails the tests.

#include <array>
#include <span>

#include "app/MainWindow.h"
#include "app/PageCatalogue.h"

namespace vz::test {

// A table of a page: the name it is read aloud by, its rows and columns, headers included.
struct GridShape {
    const char* name;
    int rows;
    int columns;
};

struct PageRow {
    PageId id;
    const char* name;                  // the page in a test's name
    const char* caption;               // of its toolbar button
    const char* toolTip;               // of its toolbar button, with the shortcut's name
    std::span<const GridShape> grids;  // its tables as first shown, in the order of Page::grids()
    // The read-only boxes that Tab reaches: result, sum and area boxes.
    int tabbedBoxes;
    // The frames with a caption that it shows as it starts.
    int captionedFrames;
    // What is done on the page before its tables show answers (nullptr: nothing).
    void (*prepareAnswers)(MainWindow& window) = nullptr;
};

// Every page, in the order of the catalogue.
const std::array<PageRow, kPageCount>& pageTable();
const PageRow& pageRow(PageId id);

// The page shown, made to show answers in its tables: the chooser's areas typed.
void giveAnswers(MainWindow& window, PageId id);

}  // namespace vz::test
