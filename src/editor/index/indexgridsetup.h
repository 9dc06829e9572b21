#pragma once
// Setting up one grid of an index editor from its layout.

#include "editor/index/indexgridlayouts.h"

#include "controls/grid.h"

/// Shape, widths and heights, numbered rows, headers with their colours, alignments and
/// the item of each data column (base item + field); the current cell on the first data
/// cell. Throws platform::Error on a fault.
void setUpIndexGrid(controls::Grid &grid, const IndexGridLayout &layout, int baseItem, controls::FitMode fit);
