// listItemAt and listItemCount with random lists and delimiters: the count and the
// items must agree.

#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "numbers/NumbersAndLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString delimiter;
    QString list;
    vz::fuzz::splitShortFirst(data, size, 3, delimiter, list);

    const int count = vz::listItemCount(list, delimiter);
    if (count < 0) std::abort();
    for (int n = -1; n <= 0; ++n) {
        if (!vz::listItemAt(list, n, delimiter).isEmpty()) std::abort();
    }
    // A delimiter of blanks counts as one blank while an item is looked up with the
    // delimiter itself, so the two agree only for delimiters that hold no blank.
    if (delimiter.isEmpty() || delimiter.contains(u' ')) return 0;
    if (!vz::listItemAt(list, count + 1, delimiter).isEmpty()) std::abort();
    for (int n = 1; n <= count; ++n) {
        const QString item = vz::listItemAt(list, n, delimiter);
        if (!list.contains(item)) std::abort();      // every item is text of the list
        if (item.contains(delimiter)) std::abort();  // and holds no delimiter
    }
    return 0;
}
