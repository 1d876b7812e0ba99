#pragma once
// The result and sum boxes of the bar pages put the CAD text of their selection on the
// clipboard when Ctrl is released in them.

#include <QString>

class QLineEdit;
class QMenu;

namespace vz {

// The CAD text of the given text, also put on the clipboard unless the text is empty.
// A clipboard that cannot be written is left alone.
QString CopyCadText(const QString& text);

// Releasing Ctrl in the box copies the CAD text of its selection (nothing when
// nothing is selected). Ctrl+C copies the plain selection first; the release of Ctrl
// then replaces it.
void InstallCadCopy(QLineEdit* box);

// The pop-up menu "复制" that any mouse button but the left one opens over the box,
// in place of the box's own context menu. Its two items do nothing.
QMenu* InstallCopyMenu(QLineEdit* box);

}  // namespace vz
