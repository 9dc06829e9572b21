/*
 * Builds an Error from its number by a search through a fixed table of descriptions, and formats
 * an Error for the error box.
 */
#include "platform/error.h"

namespace platform {

QString Error::boxText() const
{
    // A minus sign fills the column that the blank takes otherwise: 53 ends the text with "( 53)",
    // -1 with "(-1)".
    const QString number =
        m_number >= 0 ? QLatin1Char(' ') + QString::number(m_number) : QString::number(m_number);
    return m_description + QLatin1Char('(') + number + QLatin1Char(')');
}

namespace {

struct Description {
    ErrorNumber number;
    const char16_t *text;
};

constexpr Description kDescriptions[] = {
    {kErrInvalidCall, u"プロシージャの呼び出し、または引数が不正です。"},
    {kErrSubscript, u"インデックスが有効範囲にありません。"},
    {kErrFileNotFound, u"ファイルが見つかりません。"},
    {kErrFileAlreadyOpen, u"ファイルは既に開かれています。"},
    {kErrDeviceIo, u"デバイス I/O エラーです。"},
    {kErrFileExists, u"既に同名のファイルが存在しています。"},
    {kErrDiskFull, u"ディスクの空き容量が不足しています。"},
    {kErrPermission, u"書き込みできません。"},
    {kErrDiskNotReady, u"ディスクの準備ができていません。"},
    {kErrPathAccess, u"パス名が無効です。"},
    {kErrPathNotFound, u"パスが見つかりません。"},
    {kErrObjectMissing, u"オブジェクト変数または With ブロック変数が設定されていません。"},
};

} // namespace

Error errorNumbered(ErrorNumber number)
{
    for (const Description &d : kDescriptions) {
        if (d.number == number)
            return Error(QString::fromUtf16(d.text), number);
    }
    // The error then carries 75, not the number asked for. This recursion ends because the table
    // has a row for kErrPathAccess, which must stay.
    return errorNumbered(kErrPathAccess);
}

Error subscriptError()
{
    return errorNumbered(kErrSubscript);
}

} // namespace platform
