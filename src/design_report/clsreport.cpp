/*
 * Sets up the general document model for the report file with its item table, error titles and
 * rules, and passes reading and writing on to m_list under a fixed root and DTD name.
 */
#include "design_report/clsreport.h"

namespace {

const QString kRoot = QStringLiteral("reportdata");
const QString kDtd = QStringLiteral("REP_B02.DTD");

constexpr auto kReportItems = documentItems(
    {.softwareText = ckWide, .subcategory = kRequired, .created = kOptional, .subtitle = kOptional});

// The copy titles are null: unlike clsDraw, clsReport declares no copy operations.
const RowTitles kReportTitles = {
    .deleteRecord = u"clsReport/delShiryoData",
    .insertRecord = u"clsReport/addShiryoData",
    .copyRecord = nullptr,
    .deleteOriginal = u"clsReport/delOriginalData",
    .insertOriginal = u"clsReport/addOriginalData",
    .copyOriginal = nullptr,
    .deleteReserve = u"clsReport/delReservedData",
    .insertReserve = u"clsReport/addreservedData",
};

const ListRules kReportRules = {
    .className = u"clsReport",
    .charCheckMember = u"chkCharAll",
    .trimsValues = true,
    .fileName = kDocFileName,
};

} // namespace

clsReport::clsReport() : DocumentFile(kReportItems, kDocumentLayout, kReportTitles, kReportRules) {}

bool clsReport::readXml(const QString &inFileName)
{
    return m_list.read(inFileName, kRoot);
}

bool clsReport::saveXml(const QString &inFileName) const
{
    return m_list.save(inFileName, kRoot, kDtd);
}

// Uses the same root and DTD as saveXml; change them together, or these bytes no longer match the
// saved file.
QByteArray clsReport::xmlBytes() const
{
    return m_list.fileBytes(kRoot, kDtd);
}
