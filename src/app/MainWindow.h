#pragma once
// The main window: toolbar with the five page buttons and "退出", the pin, the five
// page frames and the page switch. Everything page-specific lives in the pages.

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "grid/Page.h"

class QAction;
class QToolBar;

namespace vz {

class CadSymbolChoice;
class PinPicture;
class AnchoragePage;
class BeamBarPage;
class BeamRatioPage;
class SlabBarPage;
class StirrupPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The load: places the frames, builds the beam bar page and pins the window.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    PageId currentPage() const { return currentPage_; }
    QToolBar* toolbar() const { return toolbar_; }
    QAction* button(const QString& key) const;
    PinPicture* pin() const { return pin_; }
    Page* page(PageId id) const;
    BeamBarPage* beamBarPage() const { return beamBars_; }
    BeamRatioPage* beamRatioPage() const { return beamRatio_; }
    SlabBarPage* slabBarPage() const { return slabBars_; }
    StirrupPage* stirrupPage() const { return stirrups_; }
    AnchoragePage* anchoragePage() const { return anchorage_; }
    CadSymbolChoice* cadSymbol() const { return cadSymbol_; }

    // A toolbar button's click, by the button's key.
    void onButtonClicked(const QString& key);
    // Leaves the page shown: what the pointer and keyboard did on its tables ends.
    void leavePage(PageId page);

    // Restores the window from minimised and brings it to the front.
    void bringToFront();

    // The diameters and spacings of the slab bar page; the stirrup page offers the spacings too.
    static const QString kSlabDiameterList;
    static const QString kSpacingList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createToolbar();
    void createPages();
    // Keeps the page as the page of `id` and gives it back by its kind.
    template <class Kind>
    Kind* keep(PageId id, std::unique_ptr<Kind> page);
    void placeFrames();
    void showPage(PageId id);
    void togglePin();
    void setStaysOnTop(bool onTop);
    void endAfterCreationFailure(class PageFrame* frame);

    QToolBar* toolbar_ = nullptr;
    PinPicture* pin_ = nullptr;
    // The pages by PageId, and each by its own kind for what only it offers.
    std::array<std::unique_ptr<Page>, kPageCount> pages_;
    BeamBarPage* beamBars_ = nullptr;
    BeamRatioPage* beamRatio_ = nullptr;
    SlabBarPage* slabBars_ = nullptr;
    StirrupPage* stirrups_ = nullptr;
    AnchoragePage* anchorage_ = nullptr;
    CadSymbolChoice* cadSymbol_ = nullptr;
    PageId currentPage_ = PageId::BeamBars;
    // Set once a page could not create its cells: the program is about to end.
    bool ending_ = false;
};

}  // namespace vz
