#pragma once
// The controls of an index editor that its model shows values in, reads and colours: the
// text boxes (one per editable item, known by its item number), the visible faces of the
// hidden boxes (a combo box or a date box in front of a box that the user never sees), and
// the three grids. The editor window implements it; the model never knows the window.

#include <QColor>
#include <QString>

#include <vector>

namespace controls {
class Grid;
class TextInput;
} // namespace controls

class IndexControls
{
public:
    virtual ~IndexControls() = default;

    /// The text boxes in the window's order; TextInput::index() is the item a box edits.
    virtual std::vector<controls::TextInput *> inputBoxes() = 0;

    /// Whether the box of the item stands hidden behind a face, and whether that face is a
    /// date box (whose empty text the model may fill in).
    virtual bool hasFace(int item) const = 0;
    virtual bool isDateFace(int item) const = 0;
    virtual QString faceText(int item) const = 0;
    virtual void setFaceText(int item, const QString &text) = 0;
    virtual void setFaceColor(int item, const QColor &color) = 0;

    virtual controls::Grid &facilityGrid() = 0; ///< 施設情報: header row 0, facility i in row i + 1
    virtual controls::Grid &buildingGrid() = 0; ///< 建築物情報 of one facility: building j in row j + 1
    virtual controls::Grid &reservedGrid() = 0; ///< 予備: no header, entry k in row k, column 1
};
