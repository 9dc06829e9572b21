#pragma once
// Window sizes that fit the screen at any display scale.

#include <QSize>

class QWidget;

/// Gives the window the size it wants, cut to nine tenths of its screen's free area and
/// never below what its layout needs, and puts it in the middle of the screen.
void fitToScreen(QWidget &window, QSize wanted);
