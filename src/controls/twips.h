#pragma once
// Sizes and positions of the windows' layouts are given in twips: 15 twips are one
// logical pixel.
//
// The grids' column widths in twips were made for the 9-point interface font of the
// desktop that the users work on. A grid whose font draws wider scales its widths, all
// by one factor, so that what a width was made for still fits it on one line and the
// columns keep their proportions. Heights are not scaled: a row of 300 twips holds a
// line of a wider font too, and the grid never makes a row lower than one line.

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

namespace controls {

inline constexpr int kTwipsPerPixel = 15;

/// A text that a column width was made for: in the interface font the widths were set
/// for, it fills a column of that width on one line.
struct TwipsSample {
    const char16_t *text;
    int twips;
};

/// A date, a file name of 8 and 3 characters, and a header of five full-width characters.
inline constexpr TwipsSample kTwipsSamples[] = {
    {u"2012-04-01", 1000},
    {u"PLAN0001.PDF", 1400},
    {u"資料作成日", 1000},
};

/// The factor by which a grid's widths in twips grow: the least at which every sample
/// fits its width, never below 1. cellWidth gives the pixels that a cell needs to show a
/// text on one line, margins and grid line included.
double twipsScale(const std::function<int(const QString &text)> &cellWidth);

/// A width in twips as pixels, at a grid's scale.
inline int twipsToPixels(int twips, double scale)
{
    return std::max(0, int(std::lround(double(twips) * scale / kTwipsPerPixel)));
}

/// The inverse: a width in pixels as twips, at a grid's scale.
inline int pixelsToTwips(int pixels, double scale)
{
    return int(std::lround(double(pixels) * kTwipsPerPixel / scale));
}

} // namespace controls
