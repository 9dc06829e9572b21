#include "shell/deliveryservices.h"

#include "common/deliverytables.h"
#include "common/fileroutines.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "common/xmlframe.h"
#include "controls/errortrap.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/pathparts.h"
#include "shell/deliverymodels.h"

#include <algorithm>
#include <iterator>

namespace {

enum MgmtFile { kIndexFile = 0, kDocumentFile = 1, kDrawingFile = 2 };
enum XmlKind { kIndexC = 1, kReport, kDrawing, kIndexD, kConstDoc, kDrawingF };

/// The file that each pre-read code reads: its folder ("" the root) and delivery kind. The
/// construction document kind is chosen by the caller.
struct PreReadFile {
    int code;
    const char16_t *folder;
    int deliveryKind;
};
const PreReadFile kPreReadFiles[] = {
    {kIndexC, u"", kConstructionWorks},      {kReport, u"REPORT", kDesignServices},
    {kDrawing, u"DRAWING", kDesignServices}, {kIndexD, u"", kDesignServices},
    {kConstDoc, u"", kConstructionWorks},    {kDrawingF, u"DRAWINGF", kConstructionWorks},
};

const QString kTempFolderName = QStringLiteral("tovraectemp");
const QString kDisplayFileName = QStringLiteral("temporary.xml");

bool bothExist(const DeliveryPlace &place, const QString &root)
{
    return fFileExists(place.xmlPath(root)) && fFileExists(place.dtdPath(root));
}

/// The place of a management-file code in a delivery kind; nullptr where there is none.
const DeliveryPlace *placeOfCode(int deliveryKind, int code)
{
    const bool construction = deliveryKind == kConstructionWorks;
    switch (code) {
    case kIndexFile:
        return &indexPlace(deliveryKind);
    case kDocumentFile:
        return construction ? &constDocPlace(g_nConstDocKind) : placeOfFolder(QStringLiteral("REPORT"));
    case kDrawingFile:
        return placeOfFolder(construction ? QStringLiteral("DRAWINGF") : QStringLiteral("DRAWING"));
    default:
        return nullptr;
    }
}

} // namespace

DeliveryServices &deliveryServices()
{
    static DeliveryServices services;
    return services;
}

QString DeliveryServices::dtdFolder()
{
    return platform::joinPath(platform::joinPath(fAppPath(), g_strDtdFolder), QString());
}

bool DeliveryServices::leadsOutOfRoot(const QString &target) const
{
    return fLeadsOutOfRoot(m_rootFolder, target);
}

void DeliveryServices::makeFolderInRoot(const QString &folder) const
{
    if (leadsOutOfRoot(platform::joinPath(folder, QString())))
        throw platform::errorNumbered(platform::kErrPathAccess);
    platform::makeFolder(folder);
}

bool DeliveryServices::fncCreateXML(const QString &strPath, int mKind)
{
    // A code or kind without a file writes nothing, and that is no failure.
    if (m_pressedButton != kDesignServices && m_pressedButton != kConstructionWorks)
        return true;
    const DeliveryPlace *place = placeOfCode(m_pressedButton, mKind);
    if (!place)
        return true;
    const QString path = place->xmlPath(strPath);
    if (leadsOutOfRoot(path)) {
        showSaveFailure(path, linkOutOfRootError());
        return false;
    }
    return useFreshModel(modelOfPlace(*place, m_pressedButton), g_nConstDocKind, ModelUse::Save, path);
}

bool DeliveryServices::fncCopyFile(const QString &strSrcFile, const QString &strDestFile)
{
    return controls::quietly(false, [&] {
        if (leadsOutOfRoot(strDestFile))
            return false;
        platform::copyFile(strSrcFile, strDestFile);
        return true;
    });
}

bool DeliveryServices::fncCopyDTDFile(const QString &strDir, const QString &strKind)
{
    // A folder without a DTD of its own needs no copy.
    const DeliveryPlace *place = placeOfFolder(strKind);
    return !place || fncCopyFile(dtdFolder() + place->dtdFile(), place->dtdPath(strDir));
}

bool DeliveryServices::fncChkDTDFile(const QString &strDir, const QString &strKind)
{
    return controls::quietly(false, [&] {
        const DeliveryPlace *place = placeOfFolder(strKind);
        return !place || bothExist(*place, strDir);
    });
}

bool DeliveryServices::fncChkcmdOk2(int nIndex)
{
    return controls::quietly(false, [&] {
        if (m_pressedButton == kConstructionWorks && nIndex == kDocumentFile)
            return false;
        const DeliveryPlace *place = placeOfCode(m_pressedButton, nIndex);
        return place && bothExist(*place, g_strRootFolder);
    });
}

bool DeliveryServices::fncMkUnderDir(const QString &strDir, int nKind, int idx)
{
    if (nKind != kDesignServices && nKind != kConstructionWorks)
        return false;
    const QStringList table = nKind == kDesignServices ? designFolders() : constFolders();
    const bool allThere = std::all_of(table.cbegin(), table.cend(), [&](const QString &entry) {
        return platform::isFolder(strDir + entry);
    });
    if (allThere)
        return false;
    return controls::quietly(false, [&] {
        if (idx == -1) {
            for (const QString &entry : table)
                makeFolderInRoot(strDir + entry);
            return true;
        }
        if (platform::entryKind(strDir) != platform::EntryKind::File)
            makeFolderInRoot(strDir);
        if (idx + 1 < 0 || idx + 1 >= table.size())
            throw platform::subscriptError();
        makeFolderInRoot(m_rootFolder + table[idx + 1]);
        return true;
    });
}

QString DeliveryServices::SetTMPXMLDirectory(bool isAtDisplay)
{
    const QString folder = platform::joinPath(platform::tempFolder(), kTempFolderName);
    QString result = platform::joinPath(folder, kDisplayFileName);
    controls::trapErrors(QStringLiteral("エラー:frmMain/OptHachu_Click"), [&] {
        if (isAtDisplay && platform::entryKind(folder) == platform::EntryKind::Missing)
            platform::makePrivateFolder(folder);
        platform::requirePrivateFolder(folder);
        const QString source = dtdFolder();
        for (const QString &dtd : knownDtdNames())
            platform::copyFile(source + dtd, platform::joinPath(folder, dtd));
    });
    return result;
}

bool DeliveryServices::ChkXmlAll(int xmlKind, int iFileNo) const
{
    struct Reading {
        Reading() { g_bInChkXmlAll = true; }
        ~Reading() { g_bInChkXmlAll = false; }
    } reading;

    const PreReadFile *file = std::find_if(std::begin(kPreReadFiles), std::end(kPreReadFiles),
                                           [&](const PreReadFile &f) { return f.code == xmlKind; });
    if (file == std::end(kPreReadFiles))
        return false;
    const DeliveryPlace *place = xmlKind == kConstDoc ? &constDocPlace(iFileNo)
                                 : *file->folder      ? placeOfFolder(QString::fromUtf16(file->folder))
                                                      : &indexPlace(file->deliveryKind);
    const QString path = place->xmlPath(m_rootFolder);
    const bool read = useFreshModel(modelOfPlace(*place, file->deliveryKind), iFileNo, ModelUse::Read, path);
    if (read)
        fChkReadOnly(path);
    return read;
}
