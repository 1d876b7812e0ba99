#include "anchorage/AnchoragePage.h"

#include "grid/PageFrame.h"

namespace vz {

AnchoragePage::AnchoragePage(QWidget* parent) : Fra(new PageFrame(parent)) {}

}  // namespace vz
