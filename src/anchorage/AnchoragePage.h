#pragma once
// Work in progress: the page's frame only.

#include <QString>

#include "grid/Page.h"

class QWidget;

namespace vz {



class AnchoragePage : public Page {
public:
    AnchoragePage(QWidget* parent);
    PageFrame* frame() const override { return Fra; }
    void build() override {}
    void unloadCells() override {}

private:
    PageFrame* Fra = nullptr;
};

}  // namespace vz
