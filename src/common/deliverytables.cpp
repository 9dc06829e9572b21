/*
 * Holds one fixed table of places and answers lookups in it by delivery kind, document kind or
 * folder name. The folder lists come from two separate name tables whose order differs from that
 * of the places, so constFolderIndex translates between the two by name.
 */
#include "common/deliverytables.h"

#include "common/globals.h"
#include "platform/error.h"
#include "platform/files.h"

namespace {

// These are positions in kPlaces: the construction root, its nine document folders at 1 to 9, then
// the design root. Moving a row of the table means changing them too.
constexpr int kConstRoot = 0;
constexpr int kFirstConstDoc = 1;
constexpr int kConstDocCount = 9;
constexpr int kDesignRoot = 10;

const DeliveryPlace kPlaces[] = {
    {u"", u"INDEX_C.XML", u"IDXC_B02.DTD"},          {u"PLAN", u"PLAN.XML", u"PLAN_B02.DTD"},
    {u"SCHEDULE", u"SCHEDULE.XML", u"SCHD_B02.DTD"}, {u"MEET", u"MEET.XML", u"MEET_B02.DTD"},
    {u"MATERIAL", u"MATERIAL.XML", u"MTRL_B02.DTD"}, {u"PROCESS", u"PROCESS.XML", u"PROC_B02.DTD"},
    {u"INSPECT", u"INSPECT.XML", u"INSP_B02.DTD"},   {u"SALVAGE", u"SALVAGE.XML", u"SLVG_B02.DTD"},
    {u"MAINT", u"MAINT.XML", u"MNT_B02.DTD"},        {u"OTHRS", u"OTHRS.XML", u"OTHR_B02.DTD"},
    {u"", u"INDEX_D.XML", u"IDXD_B02.DTD"},          {u"REPORT", u"REPORT.XML", u"REP_B02.DTD"},
    {u"DRAWING", u"DRAWING.XML", u"DRAW_B02.DTD"},   {u"DRAWINGF", u"DRAWINGF.XML", u"DRAW_B02.DTD"},
};

const char16_t *const kDesignSubfolders[] = {u"REPORT", u"DRAWING"};
// DRAWINGF stands before MAINT here but is no document kind, so a kind cannot be doubled to get
// its list position.
const char16_t *const kConstSubfolders[] = {u"PLAN",    u"SCHEDULE", u"MEET",     u"MATERIAL", u"PROCESS",
                                            u"INSPECT", u"SALVAGE",  u"DRAWINGF", u"MAINT",    u"OTHRS"};

template <std::size_t N> QStringList withOrgFolders(const char16_t *const (&names)[N])
{
    QStringList folders;
    for (const char16_t *name : names) {
        const QString folder = QString::fromUtf16(name);
        // The + binds before <<, so each name adds two entries, the folder and its ORG path.
        folders << folder << folder + platform::separator() + QStringLiteral("ORG");
    }
    return folders;
}

} // namespace

QString DeliveryPlace::relative(const QString &name) const
{
    // A root place has an empty folder name; a separator in front of the file name would be wrong
    // there.
    return *folder ? folderName() + platform::separator() + name : name;
}

const DeliveryPlace &indexPlace(int deliveryKind)
{
    return kPlaces[deliveryKind == 1 ? kConstRoot : kDesignRoot];
}

const DeliveryPlace &constDocPlace(int constDocKind)
{
    if (constDocKind < 0 || constDocKind >= kConstDocCount)
        throw platform::subscriptError();
    return kPlaces[kFirstConstDoc + constDocKind];
}

const DeliveryPlace *placeOfFolder(const QString &folder)
{
    // The empty name would otherwise match the construction root, the first row with an empty
    // folder.
    if (folder.isEmpty())
        return nullptr;
    for (const DeliveryPlace &place : kPlaces) {
        if (folder == place.folderName())
            return &place;
    }
    return nullptr;
}

const QStringList &knownDtdNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const DeliveryPlace &place : kPlaces) {
            // DRAWING and DRAWINGF share one DTD, so the 14 places give 13 names.
            if (!list.contains(place.dtdFile()))
                list.append(place.dtdFile());
        }
        return list;
    }();
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid.
    return names;
}

QStringList designFolders()
{
    return withOrgFolders(kDesignSubfolders);
}

QStringList constFolders()
{
    return withOrgFolders(kConstSubfolders);
}

void fillFolderTables()
{
    g_strDesignFolders = designFolders();
    g_strConstFolders = constFolders();
}

int constFolderIndex(int constDocKind)
{
    // For kind 7, MAINT, the result is 16: eight folders with their ORG entries come before it.
    // The ORG entries are longer paths and never match the bare name.
    return int(constFolders().indexOf(constDocPlace(constDocKind).folderName()));
}
