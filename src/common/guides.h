#pragma once
// The guide PDFs beside the program, opened at the page that explains a screen.
//
// The guide index PDFFile/PdfSearch.ini in the program folder names, in one section per
// screen, each guide's file (relative to PDFFile) and page under a pair of keys.

#include <QString>

/// Opens the guide that the file key of the section names, at the page that the page key
/// names, in the program associated with PDF files. Does nothing when the settings file
/// is missing; shows the error's description under "PDFオーペン失敗！" when the viewer
/// cannot be started.
void fOpenPdfManual(const QString &section, const QString &fileKey, const QString &pageKey);
