/*
 * Row commands on the facilities, the buildings of one facility and 予備, all passed to the same
 * insertEntry and removeEntry. Each change runs inside trapErrors, so an index outside the list
 * ends in an error box titled by errorTitle instead of an exception reaching the caller.
 */
#include "editor/index/indexmodel.h"

#include "controls/errortrap.h"
#include "editor/listentries.h"

using listentries::insertEntry;
using listentries::removeEntry;

QString IndexModel::errorTitle(const QString &member) const
{
    return QStringLiteral("エラー:") + QString::fromUtf16(m_layout.className) + QLatin1Char('/') + member;
}

int IndexModel::getUboundShisetu() const
{
    // The last valid index, not the count: three facilities give 2.
    return int(m_facilities.size()) - 1;
}

void IndexModel::addShisetuData(int a_index)
{
    controls::trapErrors(errorTitle(QStringLiteral("addShisetuData")),
                         [&] { insertEntry(m_facilities, a_index); });
}

void IndexModel::delShisetuData(int a_index)
{
    controls::trapErrors(errorTitle(QStringLiteral("delShisetuData")),
                         [&] { removeEntry(m_facilities, a_index); });
}

int IndexModel::getUboundKenchiku(int a_Row) const
{
    // 0 is also the result for a facility with one building, so it does not show whether the row
    // exists.
    if (a_Row < 0 || a_Row >= int(m_facilities.size()))
        return 0;
    return int(m_facilities[std::size_t(a_Row)].buildings.size()) - 1;
}

void IndexModel::addKenchikuData(int a_Row, int a_index)
{
    // facilityAt is called inside the trapped function, so a bad a_Row is reported in the same way
    // as a bad a_index.
    controls::trapErrors(errorTitle(QStringLiteral("addKenchikuData")),
                         [&] { insertEntry(facilityAt(a_Row).buildings, a_index); });
}

void IndexModel::delKenchikuData(int a_Row, int a_index)
{
    controls::trapErrors(errorTitle(QStringLiteral("delKenchikuData")),
                         [&] { removeEntry(facilityAt(a_Row).buildings, a_index); });
}

int IndexModel::getUboundReserved() const
{
    return int(entries(m_layout.reserve).size()) - 1;
}

void IndexModel::addReservedData(int a_index)
{
    // Works on m_values itself, as entries() gives only const access.
    controls::trapErrors(errorTitle(QString::fromUtf16(m_layout.addReserveMember)),
                         [&] { insertEntry(m_values[std::size_t(m_layout.reserve)], a_index); });
}

void IndexModel::delReservedData(int a_index)
{
    controls::trapErrors(errorTitle(QStringLiteral("delReservedData")),
                         [&] { removeEntry(m_values[std::size_t(m_layout.reserve)], a_index); });
}
