#pragma once
// Qt's own texts (the context menu of a text box, the buttons of a message box) in
// Simplified Chinese, like the rest of the window, from the translations Qt ships
// (Debian package qt6-translations-l10n).

class QCoreApplication;

namespace vz {

// Installs Qt's Simplified Chinese translation into the application, which owns it.
// False when the translation is not installed: Qt's texts then stay in English.
bool installQtTranslations(QCoreApplication& app);

}  // namespace vz
