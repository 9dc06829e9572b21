#pragma once
// Setting up one grid of a list editor from its layout, and the list texts of its
// drop-down columns.

#include "editor/list/listgridkind.h"

#include "common/codefile.h"

#include <QList>
#include <QString>

/// Shape, widths and heights, numbered rows, headers with their colours, alignments and
/// the item of each data column; the current cell on the first data cell. Throws
/// platform::Error on a fault.
void setUpListGrid(controls::Grid &grid, const ListGridLayout &layout, controls::FitMode fit);

/// A drop-down list text from code records: "|" before the name of every record with a key.
QString codeListText(const QList<CodeRecord> &records);

/// Reads a code list for a column; when it cannot be read, its reader's box is followed by
/// the message (stop icon). The records read before a fault stay.
QList<CodeRecord> readColumnCodes(const char16_t *codeFile, const char16_t *readFailure);
