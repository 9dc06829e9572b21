#pragma once
// Sizes and positions of the windows' layouts are given in twips: 15 twips are one
// logical pixel.

namespace controls {

inline constexpr int kTwipsPerPixel = 15;

} // namespace controls
