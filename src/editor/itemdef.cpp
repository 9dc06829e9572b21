#include "editor/itemdef.h"

#include "platform/error.h"

void throwSubscriptError()
{
    throw platform::Error(QStringLiteral("インデックスが有効範囲にありません。"), platform::kErrSubscript);
}

const ItemDef &ItemTable::item(int index) const
{
    if (index < 0 || index >= size())
        throwSubscriptError();
    return m_items[static_cast<size_t>(index)];
}

int ItemTable::maxLength(int index) const
{
    return item(index).maxLength;
}
