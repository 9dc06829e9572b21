#pragma once
// The code lists under the program folder's code folder: Shift_JIS text, records of three
// fields (number, name, key), fields separated by commas or line ends, a field in double
// quotes may hold commas, blanks around a field without quotes do not count.

#include <QList>
#include <QString>

struct CodeRecord {
    QString codeNo;   ///< the record's number, as text
    QString codeName; ///< the text shown in lists and combo boxes
    QString codeKey;  ///< the code, or the group that links a sub-category to its category
};

/// Reads the code list at the program folder + relativePath ("code/図面種類.txt") into table.
/// False after the error box (title "エラー:fFrmStyle") when the file cannot be read or
/// holds a record that cannot be; the table then keeps the records read before.
bool fReadCodeFile(const QString &relativePath, QList<CodeRecord> &table);

/// The same for a full path.
bool readCodeFile(const QString &path, QList<CodeRecord> &table);
