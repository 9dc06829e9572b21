#pragma once
// The item table of a management file: one entry for every element that a model
// holds, filled when the model is created and never changed.

#include "common/charcheck.h"
#include "common/itemlimits.h"

#include <span>

#include <QString>

/// Whether an item must be filled in. Only Required is ever tested; the two others
/// keep the distinction that the tables make.
enum ItemNeed { kRequired = 0, kOptional = 1, kOptionalOther = 2 };

struct ItemDef {
    const char16_t *name; ///< the element name
    CharKind kind;        ///< the characters it allows
    int maxLength;        ///< in Shift_JIS bytes; 0 (or unused) for a group
    ItemNeed need;
    int parent; ///< index of the enclosing group entry, -1 at the top
    QString elementName() const { return QString::fromUtf16(name); }
};

/// A model's view of its item table; maxLength() of an index outside the table throws
/// the subscript-out-of-range error.
class ItemTable : public ItemLimits
{
public:
    explicit ItemTable(std::span<const ItemDef> items) : m_items(items) {}
    int maxLength(int index) const override;
    const ItemDef &item(int index) const;
    int size() const { return static_cast<int>(m_items.size()); }

private:
    std::span<const ItemDef> m_items;
};
