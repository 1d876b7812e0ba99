#pragma once
// The window's toolbar. Each page switch disables and enables it, which repaints it;
// the style draws its background line by line, several times what the page's table
// costs to paint. The background is drawn once per size and state and copied after.

#include <QPixmap>
#include <QToolBar>

namespace vz {

class CachedToolBar : public QToolBar {
public:
    explicit CachedToolBar(QWidget* parent) : QToolBar(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Drawn {
        QSize size;
        qreal scale = 0;
        int state = 0;
        qint64 palette = 0;
        bool operator==(const Drawn&) const = default;
    };
    Drawn drawn_;
    QPixmap background_;
};

}  // namespace vz
