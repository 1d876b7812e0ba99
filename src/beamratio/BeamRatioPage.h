#pragma once
// Work in progress: the page's frame only.

#include <QString>

#include "grid/Page.h"

class QWidget;

namespace vz {

class BeamBarPage;

class BeamRatioPage : public Page {
public:
    BeamRatioPage(QWidget* parent, BeamBarPage& beamBars);
    PageFrame* frame() const override { return Fra; }
    void build() override {}
    void unloadCells() override {}

private:
    PageFrame* Fra = nullptr;
};

}  // namespace vz
