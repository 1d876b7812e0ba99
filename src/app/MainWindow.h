#pragma once
// The main window: toolbar with a button for each page of the catalogue and "退出", the
// pin, the pages' frames and the page switch. Everything page-specific lives in the pages.
// A page is made when it is first shown or asked for, so that a start makes the first
// page alone.

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "app/PageCatalogue.h"

class QAction;
class QToolBar;

namespace vz {

class CadSymbolChoice;
class PinPicture;
class TableKeys;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Makes, builds and shows the beam bar page and pins the window.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    PageId currentPage() const { return currentPage_; }
    QToolBar* toolbar() const { return toolbar_; }
    // The toolbar button that shows the page, and "退出".
    QAction* button(PageId id) const;
    QAction* exitButton() const { return exitButton_; }
    PinPicture* pin() const { return pin_; }
    // The pages, each made here if it was not yet; the second as its own class.
    Page* page(PageId id) const;
    template <class Kind>
    Kind* page(PageId id) const {
        return dynamic_cast<Kind*>(page(id));
    }
    // The one rule of the bar symbol in every CAD text copied.
    CadSymbolChoice* cadSymbol() const { return cadSymbol_; }

    // A page's toolbar button clicked: the page shown is left and that page is shown instead.
    void showPage(PageId id);
    // "退出" clicked: the program ends.
    void exitProgram();
    // Leaves the page shown: its tables forget the pointer's last cell and hide their tool tips.
    void leavePage(PageId page);

    // Restores the window from minimised and brings it to the front.
    void bringToFront();

    // The font of everything in the window: "宋体" 9 pt.
    static QFont windowFont();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Pages;
    void equip(Page& page);

    void createToolbar();
    void addPageButton(const PageEntry& entry);
    void addExitButton();
    // Hides every page made, the page shown left first.
    void hidePages();
    void buildAndShow(PageId id);
    // No control of a hidden page keeps the keyboard.
    void dropFocusOfHiddenControl();
    void togglePin();
    void setStaysOnTop(bool onTop);
    void endAfterCreationFailure(class PageFrame* frame);

    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, kPageCount> pageButtons_{};
    QAction* exitButton_ = nullptr;
    PinPicture* pin_ = nullptr;
    CadSymbolChoice* cadSymbol_ = nullptr;
    TableKeys* tableKeys_ = nullptr;
    std::unique_ptr<Pages> pages_;
    PageId currentPage_ = PageId::BeamBars;
    // Set once a page could not create its cells: the program is about to end.
    bool ending_ = false;
};

}  // namespace vz
