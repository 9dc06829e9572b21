/*
 * Walks a report XML file into a list of documents and turns that list back into bytes. Reading
 * moves one cursor through the tree, and each successful step down is paired with a step back up,
 * so that the next lookup starts from the right node. Writing applies its own rules about empty
 * entries, so the model can hold more than the written file shows.
 */
#include "reportwork.h"

#include "common/text.h"
#include "common/xmlframe.h"
#include "common/xmlreader.h"

#include <QFile>

#include <algorithm>

namespace {

const QString kDocument = QStringLiteral("資料情報");
// Reading and writing both use this order, and an index here is the index into Document::leaves,
// so the two arrays must keep the same length.
const QString kLeaves[7] = {QStringLiteral("資料大分類"),
                            QStringLiteral("資料小分類"),
                            QStringLiteral("資料名称"),
                            QStringLiteral("資料作成日"),
                            QStringLiteral("資料副題"),
                            QStringLiteral("資料ファイル名"),
                            QStringLiteral("資料ファイル作成ソフトウェア名")};
const QString kOriginal = QStringLiteral("資料オリジナルファイル情報");
const QString kOriginalFile = QStringLiteral("資料オリジナルファイル名");
const QString kOriginalSoftware = QStringLiteral("資料オリジナルファイル作成ソフトウェア名");
const QString kOthers = QStringLiteral("その他");
const QString kRemark = QStringLiteral("受注者説明文");
const QString kReserve = QStringLiteral("予備");

// Returns with the cursor where it was. A missing child gives an empty text, the same as a child
// without content.
QString childText(clsXml &xml, const QString &name, int index = 0)
{
    if (!xml.moveToChildNode(name, index))
        return {};
    QString text = xml.nodeText();
    xml.backToParentNode();
    return text;
}

} // namespace

bool ReportWork::read(const QString &path)
{
    clsXml xml;
    if (!xml.loadXml(path) || !xml.setRootNode(QStringLiteral("reportdata")))
        return false;
    // Cleared only once the file has loaded and its root matched, so a failed read keeps the
    // earlier model.
    m_documents.clear();
    for (int i = 0; xml.moveToChildNode(kDocument, i); ++i) {
        Document &document = m_documents.emplace_back();
        for (int k = 0; k < 7; ++k)
            document.leaves[k] = childText(xml, kLeaves[k]);
        for (int j = 0; xml.moveToChildNode(kOriginal, j); ++j) {
            document.originals.push_back({childText(xml, kOriginalFile), childText(xml, kOriginalSoftware)});
            xml.backToParentNode();
        }
        if (xml.moveToChildNode(kOthers, 0)) {
            document.remark = childText(xml, kRemark);
            for (int k = 0;; ++k) {
                QString reserve = childText(xml, kReserve, k);
                // An empty text marks the end of the list: entries "a", "", "b" yield only "a".
                if (reserve.isEmpty())
                    break;
                document.reserves.push_back(std::move(reserve));
            }
            xml.backToParentNode();
        }
        xml.backToParentNode();
    }
    return true;
}

QByteArray ReportWork::bytes() const
{
    FrameWriter file(QStringLiteral("reportdata"), QStringLiteral("REP_B02.DTD"));
    file.softwareInformation();
    for (const Document &document : m_documents) {
        // A document with all seven leaves empty is left out whole, together with any originals,
        // remark and reserves it has.
        if (std::all_of(std::begin(document.leaves), std::end(document.leaves),
                        [](const QString &leaf) { return leaf.isEmpty(); }))
            continue;
        file.startTag(kDocument);
        for (int k = 0; k < 7; ++k)
            file.element(document.leaves[k], kLeaves[k]);
        for (const Original &original : document.originals) {
            if (original.file.isEmpty() && original.software.isEmpty())
                continue;
            file.startTag(kOriginal);
            file.element(original.file, kOriginalFile);
            file.element(original.software, kOriginalSoftware);
            file.endTag(kOriginal);
        }
        const bool reserves = std::any_of(document.reserves.begin(), document.reserves.end(),
                                          [](const QString &reserve) { return hasNonBlank(reserve); });
        // The group is opened for a non-empty remark or a reserve with visible text. With no
        // remark and a single reserve of blanks, nothing is written.
        if (!document.remark.isEmpty() || reserves) {
            file.startTag(kOthers);
            file.element(document.remark, kRemark);
            for (const QString &reserve : document.reserves)
                if (hasNonBlank(reserve))
                    file.element(reserve, kReserve);
            file.endTag(kOthers);
        }
        file.endTag(kDocument);
    }
    return file.bytes();
}

bool ReportWork::write(const QString &path) const
{
    const QByteArray content = bytes();
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Counts what the model holds, including entries that bytes() would skip.
ReportWork::Counts ReportWork::counts() const
{
    Counts counts;
    counts.documents = qsizetype(m_documents.size());
    for (const Document &document : m_documents) {
        counts.originals += qsizetype(document.originals.size());
        counts.reserves += qsizetype(document.reserves.size());
    }
    return counts;
}
