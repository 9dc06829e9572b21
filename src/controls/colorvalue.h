#pragma once
// Colour values as the management-file models and their checks keep them: 32-bit
// integers in blue-green-red order (255 is red, 0xFF0000 blue), or a system colour
// when the top bit is set (0x80000005 the window colour, 0x80000008 window text, 0x80000011
// grey text).

#include <QColor>
#include <QtGlobal>

namespace controls {

inline constexpr quint32 kWindowColor = 0x80000005;
inline constexpr quint32 kWindowTextColor = 0x80000008;
/// The grey in which disabled text is drawn; read-only grids show their values in it.
inline constexpr quint32 kGrayTextColor = 0x80000011;

/// The colour of such a value; a system colour comes from the application's palette,
/// an unknown one is invalid (the control's default).
QColor colorValue(quint32 value);

} // namespace controls
