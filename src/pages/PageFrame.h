#pragma once
// A page's frame. It reports pointer moves over its own background (not over one of
// its controls), which reset the page's paging arrows.

#include <QFrame>
#include <vector>

namespace vz {

// Every page's frame is this size in twips; the main window places it.
inline constexpr int kPageFrameWidth = 8175;
inline constexpr int kPageFrameHeight = 5415;

class PageFrame : public QFrame {
    Q_OBJECT
public:
    explicit PageFrame(QWidget* parent);

    // Tab goes through the page as it reads: its tables top to bottom, then its other
    // controls row by row, each row from left to right, and so round again. A page of
    // parts goes through them in the order given, each part's controls as they read.
    void setReadingTabOrder();
    void setTabParts(std::vector<QWidget*> parts) { tabParts_ = std::move(parts); }

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::vector<QWidget*> tabParts_;
};

}  // namespace vz
