#pragma once
// The colours of the grids' column headers, as the models keep colours (blue-green-red),
// shared by every editor's tables.

#include <QtGlobal>

inline constexpr quint32 kRequiredHeader = 0xFF0000; ///< blue: an item that must be filled in
inline constexpr quint32 kOptionalHeader = 0x00A000; ///< RGB(0, 160, 0): one that may stay empty
