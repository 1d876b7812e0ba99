#include "beamratio/BeamRatioPage.h"

#include "grid/PageFrame.h"

namespace vz {

BeamRatioPage::BeamRatioPage(QWidget* parent, BeamBarPage& beamBars) : Fra(new PageFrame(parent)) {}

}  // namespace vz
