#pragma once
// Parts of the item tables of the list files: every table starts with the ソフトウェア情報
// group.

#include "editor/itemdef.h"

#include <array>
#include <cstddef>

/// The six entries of the ソフトウェア情報 group, its double-byte texts of the kind given.
constexpr std::array<ItemDef, 6> softwareItems(CharKind text)
{
    return {{
        {u"ソフトウェア情報", ckGroup, 0, kOptional, -1},
        {u"ソフトウェア名", text, 128, kOptional, 0},
        {u"バージョン情報", ckAscii, 127, kOptional, 0},
        {u"メーカ名", text, 128, kOptional, 0},
        {u"メーカ連絡先", text, 254, kOptional, 0},
        {u"ソフトメーカ用TAG", text, 128, kOptional, 0},
    }};
}

/// One table of the entries of two.
template <std::size_t N, std::size_t M>
constexpr std::array<ItemDef, N + M> joinItems(const std::array<ItemDef, N> &head,
                                               const std::array<ItemDef, M> &tail)
{
    std::array<ItemDef, N + M> items{};
    for (std::size_t i = 0; i < N; ++i)
        items[i] = head[i];
    for (std::size_t i = 0; i < M; ++i)
        items[N + i] = tail[i];
    return items;
}
