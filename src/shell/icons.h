#pragma once
// The pictures drawn for the program: its own icon, those of the start window's buttons
// and those of the menu tree. Each is drawn as a vector drawing and rendered at every size
// the program shows it, so it stays sharp at any size and display scale.

#include <QIcon>

enum class ShellIcon {
    Application, ///< the program's window icon
    New,         ///< 新規作成
    Edit,        ///< 編集
    Inspect,     ///< 検査
    Exit,        ///< 終了
    Disc,        ///< the menu's root, the deliverable
    XmlFile,     ///< the menu's index file
    Folder,      ///< a folder of the menu
    FolderOpen,  ///< the folder whose editor is open
};

/// The picture as an icon for a window or a button.
QIcon shellIcon(ShellIcon which);
