/*
 * Finds the one factor by which a grid's columns widen, by measuring the sample texts with the
 * caller's cellWidth.
 */
#include "controls/twips.h"

namespace controls {

double twipsScale(const std::function<int(const QString &text)> &cellWidth)
{
    double scale = 1;
    for (const TwipsSample &sample : kTwipsSamples) {
        const double columnPixels = double(sample.twips) / kTwipsPerPixel;
        // A 1000-twip sample has 66.67 pixels, so a cell that needs 80 raises the scale to 1.2.
        scale = std::max(scale, cellWidth(QString::fromUtf16(sample.text)) / columnPixels);
    }
    return scale;
}

} // namespace controls
