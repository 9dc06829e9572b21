#pragma once
// The colours by which the checks mark a field or a cell, and the result window its
// counters, as the models keep colours (blue-green-red; controls::colorValue shows them).

#include "controls/colorvalue.h"

namespace faultcolors {

inline constexpr quint32 kOk = controls::kWindowColor; ///< the value passed its checks
inline constexpr quint32 kRequired = 255;              ///< red: a required item is empty
inline constexpr quint32 kCharacter = 26367;           ///< orange: a forbidden character or a bad date
/// The result window names character faults on a lighter orange than the fields show.
inline constexpr quint32 kCharacterLabel = 0x80FF;
inline constexpr quint32 kLength = 0xFF00FF;      ///< magenta: too long or the wrong format
inline constexpr quint32 kFileMissing = 0xFF0000; ///< blue: a named file is not in its folder

} // namespace faultcolors
