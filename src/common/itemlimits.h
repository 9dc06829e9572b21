#pragma once
// What the length cuts of the grid and the text boxes need of a model: the
// maximum length of an item, in Shift_JIS bytes, by its index in the item table.

class ItemLimits
{
public:
    virtual ~ItemLimits() = default;
    /// The maximum length in Shift_JIS bytes of the item with this index.
    virtual int maxLength(int index) const = 0;
};
