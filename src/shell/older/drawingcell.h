#pragma once
// The two dialogs that fill one cell of the drawing editor's grid write there.

namespace controls {
class Grid;
}

/// The columns of the drawing grid that the dialogs fill: 階数, a list of floors, and
/// 工事種別, a list of construction kinds, each joined by ",".
enum DrawingCellColumn { kFloorColumn = 3, kKindColumn = 9 };

/// A cell of the drawing grid, given by the editor that opens the dialog.
struct DrawingCell {
    controls::Grid &grid;
    int row;
};
