#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <array>
#include <utility>
#include <vector>

#include "app/CachedToolBar.h"
#include "app/Pictures.h"
#include "app/PinPicture.h"
#include "beambars/BeamBarPage.h"
#include "copy/CadCopy.h"
#include "copy/TableKeys.h"
#include "copy/TableOut.h"
#include "grid/CellGrid.h"
#include "grid/Fonts.h"
#include "grid/Twips.h"
#include "pages/Controls.h"
#include "pages/Page.h"
#include "pages/PageFrame.h"

namespace vz {

namespace {

constexpr int kWindowWidth = 8310;
constexpr int kWindowHeight = 6075;
constexpr int kFrameLeft = 60;
constexpr int kFrameTop = 600;
constexpr int kPinLeft = 120;
constexpr int kPinTop = 120;
constexpr int kPinSize = 255;

int slot(PageId id) {
    return static_cast<int>(id);
}

// Keeps the toolbar disabled for as long as a page is torn down and built, and
// enables it again however the switch ends.
// The toolbar is disabled while a page is built, and enabled when it is shown. Both
// happen before the window paints again, so the toolbar looks the same before and
// after: its widgets are not told of the change, which would only repaint them all.
class ToolbarDisabled : public QObject {
public:
    explicit ToolbarDisabled(QToolBar* toolbar) : toolbar_(toolbar), widgets_(toolbar->findChildren<QWidget*>()) {
        widgets_ << toolbar_;
        for (QWidget* w : widgets_) w->installEventFilter(this);
        toolbar_->setEnabled(false);
    }
    ~ToolbarDisabled() override {
        toolbar_->setEnabled(true);
        for (QWidget* w : widgets_) w->removeEventFilter(this);
    }
    ToolbarDisabled(const ToolbarDisabled&) = delete;
    ToolbarDisabled& operator=(const ToolbarDisabled&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::EnabledChange; }

private:
    QToolBar* toolbar_;
    QList<QWidget*> widgets_;
};

// Gives the frame its names, its place in the window and its tab order, hidden.
void placeFrame(const PageEntry& entry, PageFrame* frame) {
    frame->setObjectName(QString::fromLatin1(entry.objectName));
    // Read aloud by the caption of its toolbar button.
    frame->setAccessibleName(QString::fromUtf8(entry.caption));
    frame->setGeometry(twipsRect(kFrameLeft, kFrameTop, kPageFrameWidth, kPageFrameHeight));
    frame->hide();
    frame->setReadingTabOrder();
}

}  // namespace

// The pages by PageId, each made from its catalogue row the first time it is asked
// for, the beam bar page at once: the beam ratio page reads its sum and cover.
class MainWindow::Pages {
public:
    // `equip` adds to each page, once it is made, what the window gives every page.
    Pages(QWidget* area, CreationFailureHandler onCreationFailure, std::function<void(Page&)> equip)
        : context_{area, std::move(onCreationFailure), [this](PageId id) -> Page& { return *page(id); }},
          equip_(std::move(equip)) {
        page(PageId::BeamBars);
    }

    Page* page(PageId id) {
        std::unique_ptr<Page>& kept = pages_[slot(id)];
        if (!kept) {
            const PageEntry& entry = pageEntryOf(id);
            kept = entry.make(context_);
            placeFrame(entry, kept->frame());
            equip_(*kept);
        }
        return kept.get();
    }
    // The pages made so far.
    std::vector<Page*> made() const {
        std::vector<Page*> pages;
        for (const auto& page : pages_) {
            if (page) pages.push_back(page.get());
        }
        return pages;
    }

private:
    PageContext context_;
    std::function<void(Page&)> equip_;
    std::array<std::unique_ptr<Page>, kPageCount> pages_;
};

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmTextGrid"));
    setWindowTitle(QStringLiteral("Varavezu"));
    setWindowIcon(vz::windowIcon());
    // A fixed size: X11 window managers read it from the size hints (minimum and maximum
    // alike), Windows from the frame. Without the fixed-size hint the window gets a sizing
    // frame (WS_THICKFRAME), which Wine hands on to the window manager as leave to resize
    // and maximize the window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(kWindowWidth), twipsToPixels(kWindowHeight));
    setFont(windowFont());

    createToolbar();
    // The bar results go into drawings as CAD text, all by one symbol rule.
    cadSymbol_ = new CadSymbolChoice(this);
    // The table keys act on the page shown, wherever the focus is.
    tableKeys_ = new TableKeys(this);
    pages_ = std::make_unique<Pages>(
        this, [this](PageFrame* f) { endAfterCreationFailure(f); }, [this](Page& page) { equip(page); });
    buildAndShow(PageId::BeamBars);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

MainWindow::~MainWindow() = default;

QFont MainWindow::windowFont() {
    return cjkFont(QStringLiteral("宋体"), 9);
}

void MainWindow::createToolbar() {
    toolbar_ = new CachedToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    // The pin sits at (120, 120) twips on the toolbar, where the toolbar's own layout
    // would not put it; the buttons start after the room kept for it.
    auto* pinRoom = new QWidget(toolbar_);
    pinRoom->setFixedSize(twipsToPixels(kPinLeft + kPinSize), 1);
    toolbar_->addWidget(pinRoom);
    pin_ = new PinPicture(toolbar_);
    pin_->setObjectName(QStringLiteral("picPin"));
    pin_->move(twipsToPixels(kPinLeft), twipsToPixels(kPinTop));
    pin_->raise();
    connect(pin_, &PinPicture::clicked, this, &MainWindow::togglePin);

    for (const PageEntry& entry : pageCatalogue()) addPageButton(entry);
    toolbar_->addSeparator();
    addExitButton();

    // Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous page, round the toolbar.
    const auto stepPage = [this](int step) {
        showPage(static_cast<PageId>((slot(currentPage_) + step + kPageCount) % kPageCount));
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [stepPage] { stepPage(1); });
    // Shift+Tab comes as Key_Backtab with Shift held; X11, Wayland and Windows match it to
    // shortcuts by the key's own symbol, Tab with Ctrl+Shift, and Qt matches any other
    // platform's Backtab as Tab too. Ctrl+Backtab, which X11 offers as well, stays unbound:
    // two shortcuts that match one press are ambiguous, and neither fires.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this), &QShortcut::activated, this,
            [stepPage] { stepPage(-1); });

    // The pointer over the toolbar takes away the beam bar page's arrow highlight.
    toolbar_->setMouseTracking(true);
    toolbar_->installEventFilter(this);
    for (QToolButton* tb : toolbar_->findChildren<QToolButton*>()) {
        tb->setMouseTracking(true);
        tb->installEventFilter(this);
    }
}

void MainWindow::addPageButton(const PageEntry& entry) {
    QAction* action = toolbar_->addAction(toolbarIcon(entry.id), QString::fromUtf8(entry.caption));
    // Ctrl+1 to Ctrl+6 show the pages in the toolbar's order.
    const int place = slot(entry.id);
    const QKeySequence shortcut(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + place));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(withKeyName(QString::fromUtf8(entry.toolTip), shortcut));
    connect(action, &QAction::triggered, this, [this, id = entry.id] { showPage(id); });
    pageButtons_[static_cast<std::size_t>(place)] = action;
}

void MainWindow::addExitButton() {
    exitButton_ = toolbar_->addAction(exitIcon(), QString::fromUtf8(kExitCaption));
    connect(exitButton_, &QAction::triggered, this, &MainWindow::exitProgram);
    // Qt falls back to the caption for an action without a tool tip; "退出" shows none.
    toolbar_->widgetForAction(exitButton_)->setToolTip(QString());
}

void MainWindow::equip(Page& page) {
    // Every table can be copied whole, saved and printed, from its menu and by the window's
    // keys; a table of bars copies a row as CAD text.
    std::vector<TableKeys::Table> tables;
    for (const PageTable& table : page.tables()) {
        auto* out = new TableOut(*table.grid, table.content);
        if (table.drawingText) out->addCadRowCopy(table.drawingText, *cadSymbol_);
        tables.push_back({out, table.inputs});
    }
    tableKeys_->addPage(page.frame(), tables);
    // The result and sum boxes of the bar pages copy CAD text; the beam bar sum box keeps
    // its own pop-up menu, the others Qt's, each with the CAD entries.
    const CadTextBoxes boxes = page.cadTextBoxes();
    for (QLineEdit* box : boxes.all()) installCadCopy(box, *cadSymbol_);
    for (QLineEdit* box : boxes.withStandardMenu) installCadMenu(box, *cadSymbol_);
    for (QLineEdit* box : boxes.withCopyMenu) installCopyMenu(box, *cadSymbol_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        page<BeamBarPage>(PageId::BeamBars)->toolbarPointerMoved();
    }
    return QMainWindow::eventFilter(watched, event);
}

QAction* MainWindow::button(PageId id) const {
    return pageButtons_[static_cast<std::size_t>(slot(id))];
}

Page* MainWindow::page(PageId id) const {
    const int place = slot(id);
    return place >= 0 && place < kPageCount ? pages_->page(id) : nullptr;
}

void MainWindow::showPage(PageId id) {
    ToolbarDisabled disabled(toolbar_);
    hidePages();
    buildAndShow(id);
    dropFocusOfHiddenControl();
}

void MainWindow::exitProgram() {
    ToolbarDisabled disabled(toolbar_);
    hidePages();
    close();
    QCoreApplication::exit(0);
}

void MainWindow::hidePages() {
    leavePage(currentPage_);
    for (Page* page : pages_->made()) page->frame()->hide();
}

// While a page hides, Qt looks for a control to hand the keyboard to and finds none (the
// other frames are hidden, the toolbar is disabled), so a control of the page left would
// keep it and take the keys pressed on the page shown.
void MainWindow::dropFocusOfHiddenControl() {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && isAncestorOf(focus) && !focus->isVisible()) focus->clearFocus();
}

void MainWindow::buildAndShow(PageId id) {
    Page* shown = page(id);
    shown->build();
    if (!ending_) shown->frame()->show();
    currentPage_ = id;
}

void MainWindow::leavePage(PageId id) {
    if (Page* p = page(id)) p->leave();
}

void MainWindow::togglePin() {
    const bool pinNow = !pin_->isPinned();
    pin_->setPinned(pinNow);
    setStaysOnTop(pinNow);
}

void MainWindow::setStaysOnTop(bool onTop) {
    // Changing the widget's flags would hide the window; the native window's flag
    // keeps it mapped.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

void MainWindow::bringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::endAfterCreationFailure(PageFrame* frame) {
    ending_ = true;
    frame->hide();
    QMessageBox::critical(this, QStringLiteral("钢筋面积查询"),
                          QStringLiteral("对不起!你运行的程序太多，请先关闭再运行"));
    // Queued, so that a failure during the load still ends the program once it runs.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

}  // namespace vz
