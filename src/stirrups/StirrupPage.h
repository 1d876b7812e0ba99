#pragma once
// Work in progress: the page's frame only.

#include <QString>

#include "grid/Page.h"

class QWidget;

namespace vz {



class StirrupPage : public Page {
public:
    StirrupPage(QWidget* parent, const QString& spaceList);
    PageFrame* frame() const override { return Fra; }
    void build() override {}
    void unloadCells() override {}

private:
    PageFrame* Fra = nullptr;
};

}  // namespace vz
