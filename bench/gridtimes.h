#pragma once
// What one step of the index editors' grids costs: the grids of one kind over its real
// model, shown on the offscreen platform, with a given number of facilities.

/// The best times of one step, in seconds.
struct GridTimes {
    double edit = 0;   ///< a finished edit of a facility name
    double change = 0; ///< a change of the chosen facility (its buildings shown)
    double insert = 0; ///< 行挿入 on the first facility row
};

enum class GridKind { Design, Construction };

/// Needs a QApplication. Each step runs `repetitions` times.
GridTimes measureIndexGrids(GridKind kind, int facilities, int repetitions);
