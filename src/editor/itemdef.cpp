#include "editor/itemdef.h"

#include "platform/error.h"

const ItemDef &ItemTable::item(int index) const
{
    if (index < 0 || index >= size())
        throw platform::Error(QStringLiteral("インデックスが有効範囲にありません。"),
                              platform::kErrSubscript);
    return m_items[static_cast<size_t>(index)];
}

int ItemTable::maxLength(int index) const
{
    return item(index).maxLength;
}
