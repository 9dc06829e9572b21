#include "platform/error.h"

namespace platform {

QString Error::boxText() const
{
    const QString number =
        m_number >= 0 ? QLatin1Char(' ') + QString::number(m_number) : QString::number(m_number);
    return m_description + QLatin1Char('(') + number + QLatin1Char(')');
}

Error subscriptError()
{
    return Error(QStringLiteral("インデックスが有効範囲にありません。"), kErrSubscript);
}

} // namespace platform
