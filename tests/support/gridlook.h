#pragma once
// Test support: whether a grid shows texts whole, measured in its own font at its
// columns' widths as it draws them.

#include <QString>
#include <QStringList>

namespace controls {
class Grid;
}

/// Whether a data cell of the column shows the text on one line.
bool fitsOneLine(const controls::Grid &grid, int col, const QString &text);

/// The headers that do not show whole in their columns, each as "header (pixels)": on one
/// line where the grid keeps cells on one line, wrapped into the header row's height where
/// it wraps them, a pixel clear of each side of the header's label.
QStringList cutHeaders(const controls::Grid &grid);
