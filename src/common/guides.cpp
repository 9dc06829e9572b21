/*
 * Reads a guide's file name and page from the index, looks up the program for that file and starts
 * it with both.
 */
#include "common/guides.h"
#include "common/associatedprogram.h"
#include "common/descriptiontrap.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "platform/files.h"
#include "platform/launch.h"

void fOpenPdfManual(const QString &section, const QString &fileKey, const QString &pageKey)
{
    if (!settingsFileExists())
        return;
    trapWithDescription(QStringLiteral("PDFオーペン失敗！"), [&] {
        const QString folder = fAppPath() + QStringLiteral("PDFFile") + platform::separator();
        const QString index = folder + QStringLiteral("PdfSearch.ini");
        const QString pdf = folder + fGetIniString(section, fileKey, QString(), index);
        const QString page = fGetIniString(section, pageKey, QString(), index);
        QString viewer;
        GetAplicationPath(pdf, viewer);
        // The index may spell the name in another case than the disk does. When no entry is found,
        // the path goes to the viewer as the index writes it.
        const QString onDisk = platform::resolveCase(pdf);
        platform::startProgram(platform::pdfCommand(viewer, onDisk.isEmpty() ? pdf : onDisk, page));
    });
}
