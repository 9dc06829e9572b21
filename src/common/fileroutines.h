#pragma once
// Tests and services on files and folders for the windows and the models: existence,
// read-only state, names, sizes, deletion, and the display of a file in the web browser.
// Names on disk are found without regard to case.

#include "platform/error.h"

#include <QString>

/// True when a normal file (not a folder, not hidden) stands at the path. The name is
/// taken as it is written: "*" and "?" are characters, not patterns. False for a path
/// that ends with the separator and ".".
bool fFileExists(const QString &path);

/// True when the text ends with the suffix, case included.
bool fEndsWith(const QString &text, const QString &suffix);

/// True when the file may be written; otherwise shows "読み取り専用ファイルです。"
/// (title "確認") and gives false. A file whose attributes cannot be read counts as
/// read-only.
bool fChkReadOnly(const QString &path);

/// The test of fChkReadOnly without the message.
bool fIsWritable(const QString &path);

/// The part after the last separator, a separator in the last position not counted (so
/// "/a/b/" gives "b/"); the whole text when there is no other separator.
QString fGetFileName(const QString &path);

/// False only for a removable or optical drive that cannot be read now.
bool fIsDriveReady(const QString &root);

/// Bytes of all files in the folder and below (hidden ones too), 64 bits wide; links are
/// not followed. Throws platform::Error when the folder is missing or cannot be read.
qint64 fFolderSize(const QString &folder);

/// fFolderSize in megabytes, with thousands separators and two decimals ("1,234.50");
/// empty when the size cannot be had.
QString fFolderSizeMB(const QString &folder);

/// The sizes that fFolderSizeMB gives of the root and of a folder right below it (named
/// without regard to case), from one walk of the tree.
struct FolderSizesMB {
    QString root;
    QString folder;
};
FolderSizesMB fFolderSizesMB(const QString &root, const QString &folderName);

/// Deletes the folder and everything in it, read-only entries included; a link goes,
/// never what it points to. On a failure shows the error's description under
/// "フォルダ削除失敗！"; what was deleted before it stays deleted.
void fDeleteFolder(const QString &folder);

/// True for a target below the root (which ends with the separator) that a link on its
/// way leads out of the root; false for a target outside the root or a root not there.
bool fLeadsOutOfRoot(const QString &root, const QString &target);

/// The error of a save refused by fLeadsOutOfRoot.
platform::Error linkOutOfRootError();

/// Opens the file in a web-browser window; false when there is no browser to start.
bool fShowInBrowser(const QString &path);

/// Shows a management file in the web browser (fShowInBrowser).
bool fDisplayXml(const QString &path);
