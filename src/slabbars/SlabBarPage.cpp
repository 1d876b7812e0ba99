#include "slabbars/SlabBarPage.h"

#include "grid/PageFrame.h"

namespace vz {

SlabBarPage::SlabBarPage(QWidget* parent, const QString& spaceList, const QString& diameterList, CreationFailureHandler onCreationFailure) : Fra(new PageFrame(parent)) {}

}  // namespace vz
