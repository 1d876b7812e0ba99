#pragma once
// Choices a user makes that the program keeps from one run to the next (the code
// edition, the checks, the CAD symbol, the bar chooser's inputs), in one settings file in the platform's standard
// place: ~/.config/Varavezu/Varavezu.ini on Linux, %APPDATA%\Varavezu\Varavezu.ini on
// Windows (a file there, rather than the registry, reads the same everywhere). A choice is
// kept as a text: the text of the entry picked in its selector ("HRB400", "一级"), so that
// it stays the same entry when the list around it changes, or a text as typed. A file of
// the version that kept positions is carried over to texts (keptchoices/CarryOver.h). A store
// that is missing, cannot be read, holds something else or cannot be written gives the
// defaults, and says nothing. So does a damaged one (a file the settings reader cannot
// make out whole): every default for as long as it stands, until the next choice made
// starts it anew.

#include <QString>
#include <QStringList>

namespace vz::choices {

// The text kept under `key`, or `fallback` when there is none or it cannot be read.
QString rememberedText(const QString& key, const QString& fallback);

// Keeps the text under `key`; a store that cannot be read or written is left as it is,
// and a damaged one is replaced by one that keeps this choice alone.
void rememberText(const QString& key, const QString& text);

// The position among `entries` of the entry kept by its text under `key`, or `fallback`
// when there is none, it cannot be read, or the entries no longer hold it.
int rememberedEntry(const QString& key, const QStringList& entries, int fallback);

}  // namespace vz::choices
