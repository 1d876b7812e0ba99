#pragma once
// The page catalogue: one row per page, in the order of the toolbar. The toolbar and its
// symbols, the page switch, the benchmarks and the tests' driver read it; a new page is
// its folder, its PageId and its row.

#include <array>
#include <functional>
#include <memory>

#include "app/Pictures.h"
#include "pages/Page.h"

class QWidget;

namespace vz {

// The pages, in the order of the toolbar.
enum class PageId { BeamBars, BeamRatio, SlabBars, Stirrups, Anchorage, Chooser };
inline constexpr int kPageCount = 6;

// What a page is made with.
struct PageContext {
    // The frames are placed in its coordinates, below the toolbar.
    QWidget* area = nullptr;
    CreationFailureHandler onCreationFailure;
    // Another page, made first if it was not yet: the beam ratio page reads the beam bar page.
    std::function<Page&(PageId)> page;

    template <class Kind>
    Kind& pageAs(PageId id) const {
        return dynamic_cast<Kind&>(page(id));
    }
};

using PageFactory = std::unique_ptr<Page> (*)(const PageContext& context);

struct PageEntry {
    PageId id;
    const char* caption;     // of its toolbar button, and the name its frame is read aloud by
    const char* toolTip;     // of its toolbar button, before the shortcut's name
    Drawing icon;            // the toolbar button's symbol
    const char* objectName;  // of its frame
    const char* key;         // the page's short name where a text names it (benchmark labels)
    PageFactory make;
};

// Every page, in the order of PageId.
const std::array<PageEntry, kPageCount>& pageCatalogue();
const PageEntry& pageEntryOf(PageId id);

// The caption of the toolbar's last button, which ends the program.
inline constexpr const char* kExitCaption = "退出";

}  // namespace vz
