#pragma once
// What the main window needs of a page: its frame, a build that creates and fills
// its cells, and the removal of those cells when another page is chosen.

#include <functional>

namespace vz {

class PageFrame;

class Page {
public:
    virtual ~Page() = default;

    virtual PageFrame* frame() const = 0;
    // Creates, lays out and fills the page's cells; leaves the frame's visibility alone.
    virtual void build() = 0;
    // Removes every cell the build created; cell 0 of each array stays.
    virtual void unloadCells() = 0;
    // The pointer moved over the toolbar.
    virtual void toolbarPointerMoved() {}
};

// What a page whose cells cannot be created calls: the program shows why and ends.
using CreationFailureHandler = std::function<void(PageFrame* frame)>;

}  // namespace vz
