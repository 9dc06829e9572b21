#pragma once
// The controls of a list editor that its model shows values in, reads and colours: the
// grid of records (documents or drawings), the original files and the 予備 entries of the
// record chosen in the chooser, and the text boxes (the remark box among them). The editor
// window implements it; the model never knows the window.

#include <vector>

namespace controls {
class Grid;
class TextInput;
} // namespace controls

class ListControls
{
public:
    virtual ~ListControls() = default;

    /// The text boxes in the window's order; TextInput::index() is the item a box edits.
    virtual std::vector<controls::TextInput *> inputBoxes() = 0;

    virtual controls::Grid &recordGrid() = 0;   ///< header row 0, record i in row i + 1
    virtual controls::Grid &originalGrid() = 0; ///< of the chosen record: header row 0, file j in row j + 1
    virtual controls::Grid &reservedGrid() = 0; ///< of the chosen record: no header, entry k in row k

    /// The record-grid row of the record chosen in the chooser (the data of its entry);
    /// -1 while no entry is chosen.
    virtual int chosenRow() const = 0;
};
