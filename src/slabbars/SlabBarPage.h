#pragma once
// Work in progress: the page's frame only.

#include <QString>

#include "grid/Page.h"

class QWidget;

namespace vz {



class SlabBarPage : public Page {
public:
    SlabBarPage(QWidget* parent, const QString& spaceList, const QString& diameterList, CreationFailureHandler onCreationFailure);
    PageFrame* frame() const override { return Fra; }
    void build() override {}
    void unloadCells() override {}

private:
    PageFrame* Fra = nullptr;
};

}  // namespace vz
