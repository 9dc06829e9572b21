#pragma once
// The colours in which every editor names its items, in grid headers and beside its boxes
// (blue-green-red, as controls::colorValue shows them).

#include <QtGlobal>

inline constexpr quint32 kRequiredHeader = 0xFF0000; ///< blue: an item that must be filled in
inline constexpr quint32 kOptionalHeader = 0x00A000; ///< RGB(0, 160, 0): one that may stay empty
