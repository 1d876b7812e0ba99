#include "stirrups/StirrupPage.h"

#include "grid/PageFrame.h"

namespace vz {

StirrupPage::StirrupPage(QWidget* parent, const QString& spaceList) : Fra(new PageFrame(parent)) {}

}  // namespace vz
