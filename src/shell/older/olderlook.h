#pragma once
// What the older menus and dialogs share of their looks.

#include <QColor>
#include <QWidget>

/// A dialog of a fixed size with a title bar and a close box.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

/// Fills the widget's background with the colour.
void paintBack(QWidget &widget, const QColor &color);
