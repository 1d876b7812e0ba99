#pragma once
// The main window: toolbar with the five page buttons and "退出", the pin, the five
// page frames and the page switch. Everything page-specific lives in the pages. A page
// is made when it is first shown or asked for, so that a start makes the first page alone.

#include <QFont>
#include <QMainWindow>
#include <QString>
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
class TableKeys;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Makes, builds and shows the beam bar page and pins the window.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    PageId currentPage() const { return currentPage_; }
    QToolBar* toolbar() const { return toolbar_; }
    QAction* button(const QString& key) const;
    PinPicture* pin() const { return pin_; }
    // The pages, each made here if it was not yet.
    Page* page(PageId id) const;
    BeamBarPage* beamBarPage() const;
    BeamRatioPage* beamRatioPage() const;
    SlabBarPage* slabBarPage() const;
    StirrupPage* stirrupPage() const;
    AnchoragePage* anchoragePage() const;
    // The one rule of the bar symbol in every CAD text copied.
    CadSymbolChoice* cadSymbol() const { return cadSymbol_; }

    // A toolbar button's click, by the button's key.
    void onButtonClicked(const QString& key);
    // Leaves the page shown: its tables forget the pointer's last cell and hide their tool tips.
    void leavePage(PageId page);

    // Restores the window from minimised and brings it to the front.
    void bringToFront();

    // The font of everything in the window: "宋体" 9 pt.
    static QFont WindowFont();

    // The diameters and spacings of the slab bar page; the stirrup page offers the spacings too.
    static const QString kSlabDiameterList;
    static const QString kSpacingList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Pages;
    void equip(Page& page);

    void createToolbar();
    void showPage(PageId id);
    void togglePin();
    void setStaysOnTop(bool onTop);
    void endAfterCreationFailure(class PageFrame* frame);

    QToolBar* toolbar_ = nullptr;
    PinPicture* pin_ = nullptr;
    CadSymbolChoice* cadSymbol_ = nullptr;
    TableKeys* tableKeys_ = nullptr;
    std::unique_ptr<Pages> pages_;
    PageId currentPage_ = PageId::BeamBars;
    // Set once a page could not create its cells: the program is about to end.
    bool ending_ = false;
};

}  // namespace vz
