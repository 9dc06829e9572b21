#pragma once
// The four pictures of the menu tree, drawn for the size and display scale at which they
// are shown, so that they stay sharp.

#include <QIcon>

enum class MenuImage {
    CD,      ///< the deliverable's root
    XmlFile, ///< the index file
    Closed,  ///< a folder whose editor is not open
    Open,    ///< the folder whose editor is open
};

QIcon menuImage(MenuImage image);
