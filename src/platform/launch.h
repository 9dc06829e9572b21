#pragma once
// Starting programs for the user: a program with its arguments, the web browser on a
// file, a PDF viewer at a page. A program is started directly with its list of
// arguments, never through a shell or a command line joined from parts, so that no
// file name or value can change what runs.

#include "platform/error.h"

#include <QString>
#include <QStringList>

namespace platform {

struct Command {
    QString program;
    QStringList arguments;
    bool operator==(const Command &) const = default;
};

/// Starts the program without waiting for it. Throws Error when it cannot be started
/// (53 "ファイルが見つかりません。" for a program that is not there).
void startProgram(const Command &command);

/// The command that opens the PDF in the viewer, at the page (a positive number) where
/// the viewer is known to take one, and at its start otherwise.
Command pdfCommand(const QString &viewer, const QString &pdf, const QString &page);

/// The command that opens the file in the desktop's web browser; empty when the desktop
/// names none.
Command browserCommand(const QString &file);

} // namespace platform
