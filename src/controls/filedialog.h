#pragma once
// The dialog that chooses a file to open.
//
// Filters come in the form "description|pattern|description|pattern" ("PDFﾌｧｲﾙ (*.PDF)|*.PDF",
// several patterns of one pair separated by ";"). Patterns match without regard to case on
// every system, and "*.*" matches every name. The dialog takes a typed name of a file that
// does not exist (the caller tells the user). A test can answer it (setFileDialogHook).

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace controls {

struct FileDialogRequest {
    QString title;
    QString startFolder;
    QString filter; ///< as the caller gave it
};

/// The chosen full path, in the system's notation, or "" when the user cancelled.
QString openFileDialog(QWidget *parent, const QString &title, const QString &startFolder,
                       const QString &filter);

/// The filter in Qt's form, one entry per pair: "description (patterns)".
QStringList toQtFilters(const QString &filter);

/// Replaces every file dialog by a call of the hook, which returns the answer; an empty
/// hook restores the real dialog.
using FileDialogHook = std::function<QString(const FileDialogRequest &)>;
void setFileDialogHook(FileDialogHook hook);

} // namespace controls
