#pragma once
// Settings files of the version before choices were kept by their entries' texts: such
// a file holds the position of each entry in its list instead. It is carried over once,
// on the first read or write of a run that finds it: every position becomes the text of
// its entry in the list as that version had it, and the file is marked as one of texts.

class QSettings;

namespace vz::choices {

// Carries a store of positions over to texts, and writes it; a store of texts, or one
// that holds nothing, is left as it is.
void carryOver(QSettings& settings);

// Marks the store as one of texts, as everything this version writes is.
void markAsTexts(QSettings& settings);

}  // namespace vz::choices
