/*
 * Reads and writes one list of construction documents as XML, under whichever of the nine kinds is
 * current. The kind supplies the root element, the DTD, the file name and the folder, while the
 * items, rules and titles handed to the base class are the same for all. It must therefore be set
 * before a read or a write. Changing it leaves the list alone, which is what lets saveAllXml write
 * the same documents nine times.
 */
#include "construction_docs/clsconstruct.h"

#include "common/text.h"
#include "common/xmlframe.h"
#include "controls/errortrap.h"
#include "platform/files.h"

namespace {

constexpr auto kConstructItems = documentItems({.softwareText = ckWideAscii,
                                                .subcategory = kOptionalOther,
                                                .created = kRequired,
                                                .subtitle = kRequired});

const RowTitles kConstructTitles = {
    .deleteRecord = u"clsConstruct/delShiryoData",
    .insertRecord = u"clsConstruct/addShiryoData",
    .copyRecord = nullptr,
    .deleteOriginal = u"clsConstruct/delOriginalData",
    .insertOriginal = u"clsConstruct/addOriginalData",
    .copyOriginal = nullptr,
    .deleteReserve = u"clsConstruct/delReservedData",
    .insertReserve = u"clsConstruct/addReservedData",
};

// Values are stored as typed, 予備 entries excepted; an empty 資料副題 passes although the
// item is required.
const ListRules kConstructRules = {
    .className = u"clsConstruct",
    .charCheckMember = u"checkCharAll",
    .trimsValues = false,
    .fileName = kDocFileName,
    .untestedWhenEmpty = kDocSubtitle,
};

} // namespace

clsConstruct::clsConstruct()
    : DocumentFile(kConstructItems, kDocumentLayout, kConstructTitles, kConstructRules)
{
}

bool clsConstruct::readXml(const QString &inFileName)
{
    // rootName() is evaluated inside the lambda, so the error for an invalid kind is caught as
    // well and becomes false.
    return controls::quietly(false, [&] { return m_list.read(inFileName, rootName()); });
}

bool clsConstruct::saveXml(const QString &inFileName) const
{
    try {
        return m_list.save(inFileName, rootName(), dtdName());
    } catch (...) {
        showSaveFailure(inFileName, controls::errorOf(std::current_exception()));
        return false;
    }
}

bool clsConstruct::saveAllXml(const QString &inRootFolder)
{
    const int current = m_kind;
    QString root = trimBlanks(inRootFolder);
    if (!root.endsWith(platform::separator()))
        root += platform::separator();
    bool all = true;
    for (int kind = 0; kind < kConstDocKindCount; ++kind) {
        m_kind = kind;
        // saveXml stands to the left of && so that one failed kind does not keep the later ones
        // from being written.
        all = saveXml(root + folderName() + platform::separator() + xmlName()) && all;
    }
    // saveXml reports a failed file by its result, so the loop still arrives here and the caller's
    // kind comes back.
    m_kind = current;
    return all;
}

QByteArray clsConstruct::xmlBytes() const
{
    return m_list.fileBytes(rootName(), dtdName());
}
