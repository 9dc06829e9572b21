#pragma once
// Test support for the list checks and the binding: colours written as letters, the
// counters as one text, and a record row that passes every test of its kind.

#include "common/faultcolors.h"
#include "common/globals.h"
#include "controls/colorvalue.h"
#include "listfixture.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace listfixture {

/// W passed, R required, O character, M length, B file missing, - the control's own colour.
inline QChar letter(const QColor &colour)
{
    const std::pair<quint32, char16_t> known[] = {
        {faultcolors::kOk, u'W'},     {faultcolors::kRequired, u'R'},    {faultcolors::kCharacter, u'O'},
        {faultcolors::kLength, u'M'}, {faultcolors::kFileMissing, u'B'},
    };
    for (const auto &[value, name] : known) {
        if (colour == controls::colorValue(value))
            return name;
    }
    return colour.isValid() ? u'?' : u'-';
}

/// A colour as a model stores it (0: none yet).
inline QChar letter(CellColour colour)
{
    return letter(colour == 0 ? QColor() : controls::colorValue(colour));
}

/// The colours of a grid row, columns 1 to the last.
inline QString rowLetters(const controls::Grid &grid, int row)
{
    QString letters;
    for (int col = 1; col < grid.cols(); ++col)
        letters += letter(grid.cellBackColor(row, col));
    return letters;
}

inline QString counts()
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(g_errCount.required)
        .arg(g_errCount.character)
        .arg(g_errCount.length)
        .arg(g_errCount.file);
}

/// The cells of a record row that pass every test, naming the file R001.PDF.
inline QStringList passingRow(const ListFileKind &kind)
{
    if (kind.drawing)
        return {u"平面図"_s, u"平面図"_s, u"1F,2F"_s, u"10"_s, u"1"_s,       u"1/100"_s,
                u"1"_s,      u"1"_s,      u"建築"_s,  u"1"_s,  u"R001.PDF"_s};
    return {u"基本設計図書"_s, u"意匠"_s,     u"平面図"_s,    u"2012-04-01"_s,
            u"副題"_s,         u"R001.PDF"_s, u"ソフト 1.0"_s};
}

inline void fillRow(controls::Grid &grid, int row, const QStringList &cells)
{
    for (int col = 1; col <= cells.size(); ++col)
        grid.setText(row, col, cells[col - 1]);
}

/// The record-grid column that shows the element; -1 when the kind has none.
inline int columnNamed(AnyList &list, const controls::Grid &grid, const QString &element)
{
    for (int col = 1; col < grid.cols(); ++col) {
        if (list.items().item(grid.columnData(col)).elementName() == element)
            return col;
    }
    return -1;
}

} // namespace listfixture
