/*
 * Turns a stored 32-bit colour number into a QColor, reading system colours from the palette at
 * each call.
 */
#include "controls/colorvalue.h"

#include <QGuiApplication>
#include <QPalette>

namespace controls {

QColor colorValue(quint32 value)
{
    if (value == kWindowColor)
        return QGuiApplication::palette().color(QPalette::Base);
    if (value == kWindowTextColor)
        return QGuiApplication::palette().color(QPalette::Text);
    if (value == kGrayTextColor)
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    // The known system colours have this bit too, so they must be tested first.
    if (value & 0x80000000u)
        return {};
    // The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace controls
