#pragma once
// The look of a grid cell: its background with a plain one-pixel border. Neighbouring
// cells overlap by two pixels, so the later cell's border covers the earlier one's and
// the table looks ruled with single lines. The application's style would draw each
// cell's frame as an antialiased rounded rectangle, which costs most of a page's paint.

#include <QProxyStyle>

namespace vz {

class CellStyle : public QProxyStyle {
    Q_OBJECT
public:
    CellStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace vz
