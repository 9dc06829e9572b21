#pragma once
// The rows of the benchmark: each compares one figure with its reference, measured in
// the same run. A row holds when the figure is at most `limit` times its reference.
// To add a row, add an entry to the table in rows.cpp (and, for a new kind of work, a
// measurement to Measurements).

#include "measurements.h"

#include <functional>
#include <vector>

enum class Unit { Seconds, Milliseconds, Megabytes };

struct Row {
    const char *work;      ///< what is measured
    const char *reference; ///< what it is measured against
    Unit unit;
    double limit;
    std::function<double(Measurements &)> figure;
    std::function<double(Measurements &)> referenceFigure;
};

const std::vector<Row> &benchRows();
