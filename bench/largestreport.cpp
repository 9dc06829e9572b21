/*
 * Writes a report file with as many records as the limits allow. writeLargestReport opens the
 * frame and calls writeDocument once for each document, which nests the original files and the
 * reserve entries inside it. The values written by writeDocument follow from the loop indexes
 * alone, so they are the same on each run. The order of the calls is the order of the elements,
 * and each startTag needs its endTag.
 */
#include "largestreport.h"

#include "common/xmlframe.h"
#include "common/xmllimits.h"

#include <QStringList>

namespace {

const QStringList kCategories = {QStringLiteral("基本設計図書"), QStringLiteral("実施設計図書"),
                                 QStringLiteral("構造計算書"), QStringLiteral("工事費積算書"),
                                 QStringLiteral("設計説明書")};
const QStringList kSubcategories = {QStringLiteral("意匠"), QStringLiteral("構造"),
                                    QStringLiteral("電気設備"), QStringLiteral("機械設備"),
                                    QStringLiteral("外構")};
const QStringList kSoftware = {QStringLiteral("JW_CAD Ver7.11"), QStringLiteral("表計算ソフト 2010"),
                               QStringLiteral("文書作成ソフト 2010"),
                               QStringLiteral("構造計算プログラム Ver4.2")};
const QStringList kExtensions = {QStringLiteral("JWW"), QStringLiteral("XLS"), QStringLiteral("DOC"),
                                 QStringLiteral("DAT")};

// Wraps round the list, which must not be empty, for n from 0 up: n = 7 in a list of five gives
// entry 2.
QString pick(const QStringList &list, int n)
{
    return list[n % list.size()];
}

void writeDocument(FrameWriter &file, int d)
{
    const QString number = QString::number(d + 1).rightJustified(3, QLatin1Char('0'));
    file.startTag(QStringLiteral("資料情報"));
    file.element(pick(kCategories, d), QStringLiteral("資料大分類"));
    // Dividing by 5, the number of categories, moves the subcategory on only after a full round of
    // categories, so 25 documents pass before a pair comes back. Document d = 7 gets category 2
    // and subcategory 1.
    file.element(pick(kSubcategories, d / 5), QStringLiteral("資料小分類"));
    file.element(pick(kCategories, d) + QStringLiteral(" 第") + QString::number(d % 12 + 1) +
                     QStringLiteral("編 ") + pick(kSubcategories, d / 5) + QStringLiteral("編"),
                 QStringLiteral("資料名称"));
    // The day stops at 28, so it exists in every month: d = 30 gives 2012-07-03.
    file.element(QStringLiteral("2012-%1-%2")
                     .arg(d % 12 + 1, 2, 10, QLatin1Char('0'))
                     .arg(d % 28 + 1, 2, 10, QLatin1Char('0')),
                 QStringLiteral("資料作成日"));
    file.element(QStringLiteral("中央合同庁舎改修 ") + pick(kSubcategories, d), QStringLiteral("資料副題"));
    file.element(QStringLiteral("R") + number + QStringLiteral(".PDF"), QStringLiteral("資料ファイル名"));
    file.element(QStringLiteral("PDF作成ソフト 9.0"), QStringLiteral("資料ファイル作成ソフトウェア名"));
    for (int o = 0; o < kMaxNestedRecords; ++o) {
        file.startTag(QStringLiteral("資料オリジナルファイル情報"));
        // The name joins the document's and the file's numbers, which keeps it unique in the
        // report: d = 0 and o = 0 give R001O01.JWW.
        file.element(QStringLiteral("R") + number + QStringLiteral("O") +
                         QString::number(o + 1).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') +
                         pick(kExtensions, o),
                     QStringLiteral("資料オリジナルファイル名"));
        // kSoftware and kExtensions have four entries each in matching order, so the same o pairs
        // an extension with its program. A change to one list needs the same change in the other.
        file.element(pick(kSoftware, o), QStringLiteral("資料オリジナルファイル作成ソフトウェア名"));
        file.endTag(QStringLiteral("資料オリジナルファイル情報"));
    }
    file.startTag(QStringLiteral("その他"));
    file.element(QStringLiteral("平成24年度の設計変更に伴い改訂した版を納品する"),
                 QStringLiteral("受注者説明文"));
    for (int r = 0; r < kMaxReserves; ++r)
        file.element(QStringLiteral("改訂履歴 第") + QString::number(r + 1) + QStringLiteral("版 ") +
                         pick(kSubcategories, r) + QStringLiteral("担当確認済"),
                     QStringLiteral("予備"));
    file.endTag(QStringLiteral("その他"));
    file.endTag(QStringLiteral("資料情報"));
}

} // namespace

bool writeLargestReport(const QString &path)
{
    FrameWriter file(QStringLiteral("reportdata"), QStringLiteral("REP_B02.DTD"));
    file.softwareInformation();
    for (int d = 0; d < kMaxTopRecords; ++d)
        writeDocument(file, d);
    // A failed save is the only failure that the caller hears of.
    return file.save(path);
}
