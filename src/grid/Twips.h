#pragma once
// Every position and size of a control is given in twips; one logical pixel is
// 15 twips (1440 twips per inch at 96 dpi). Qt scales logical pixels on high-DPI
// screens by itself.

#include <QRect>
#include <cmath>

namespace vz {

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    // Nearest pixel; halves go up, which keeps neighbouring edges together.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A rectangle in twips as logical pixels. Both edges are converted, not the size, so
// cells that share an edge in twips share it in pixels too.
inline QRect twipsRect(int left, int top, int width, int height) {
    const int x0 = twipsToPixels(left);
    const int y0 = twipsToPixels(top);
    return QRect(x0, y0, twipsToPixels(left + width) - x0, twipsToPixels(top + height) - y0);
}

}  // namespace vz
