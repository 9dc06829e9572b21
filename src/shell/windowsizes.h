#pragma once
// Window and button sizes that fit the screen and the texts at any display scale.

#include <QList>
#include <QSize>

class QPushButton;
class QWidget;

/// Gives the window the size it wants, cut to nine tenths of its screen's free area and
/// never below what its layout needs, and puts it in the middle of the screen.
void fitToScreen(QWidget &window, QSize wanted);

/// Makes the buttons of a row or column equally wide, with room beside the widest text.
void evenButtons(const QList<QPushButton *> &buttons);

/// Keeps a window whose layout is a column at least wide enough for its title bar to show
/// the whole caption beside the icon and three buttons: the window manager cuts a caption
/// that does not fit. Call it once the caption is set.
void fitCaption(QWidget &window);
