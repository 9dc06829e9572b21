/*
 * Writes the model out from top to bottom in the order that IndexLayout describes, each start tag
 * matched by its end tag in the same method. Element names come from the item table, so a change
 * of the table's order also changes the file.
 */
#include "editor/index/indexmodel.h"

#include "common/xmlframe.h"

bool IndexModel::saveXml(const QString &inFileName) const
{
    FrameWriter out(QString::fromUtf16(m_layout.root), QString::fromUtf16(m_layout.dtd));
    writeBasic(out);
    out.softwareInformation();
    for (const int group : m_layout.groups)
        writeGroup(out, group);
    writeFacilities(out);
    // Empty entries are skipped, so a list of A, empty, B is written as two elements and B is
    // entry 1 when read again.
    for (const QString &entry : entries(m_layout.reserve)) {
        if (!entry.isEmpty())
            out.element(entry, name(m_layout.reserve));
    }
    return out.save(inFileName);
}

void IndexModel::writeBasic(FrameWriter &out) const
{
    out.startTag(name(kBasicInfo));
    for (const int item : leavesOf(kBasicInfo)) {
        if (isEditable(item))
            out.element(text(item), name(item));
    }
    // Folder names follow the order of the layout, not that of the table, which is why the loop
    // above passes over them.
    for (const FolderName &folder : m_layout.folders)
        out.element(text(folder.item), name(folder.item));
    out.endTag(name(kBasicInfo));
}

void IndexModel::writeGroup(FrameWriter &out, int group) const
{
    out.startTag(name(group));
    for (const int item : leavesOf(group)) {
        if (!isList(item)) {
            out.element(text(item), name(item));
            continue;
        }
        out.listElements(entries(item), name(item));
    }
    out.endTag(name(group));
}

template <std::size_t N>
void IndexModel::writeLeaves(FrameWriter &out, int firstItem, const std::array<QString, N> &texts) const
{
    // Relies on the fields following their group in the table: text k belongs to firstItem + k.
    for (std::size_t k = 0; k < N; ++k)
        out.element(texts[k], name(firstItem + int(k)));
}

// A record without data is left out with all that it holds; when no facility holds data,
// one empty facility holding one empty building stands in their place.
void IndexModel::writeFacilities(FrameWriter &out) const
{
    bool written = false;
    for (const FacilityInfo &facility : m_facilities) {
        if (holdsData(facility.texts)) {
            writeFacility(out, facility, false);
            written = true;
        }
    }
    // The true flag is needed here, as the default facility's one building is empty and would
    // otherwise be skipped.
    if (!written)
        writeFacility(out, FacilityInfo{}, true);
}

void IndexModel::writeFacility(FrameWriter &out, const FacilityInfo &facility, bool emptyBuildings) const
{
    out.startTag(name(m_layout.facilities));
    writeLeaves(out, m_layout.facilities + 1, facility.texts);
    for (const BuildingInfo &building : facility.buildings) {
        // A facility with data may thus be written without any building; the reader's new
        // FacilityInfo still supplies one empty building for it.
        if (!emptyBuildings && !holdsData(building.texts))
            continue;
        out.startTag(name(m_layout.buildings()));
        writeLeaves(out, m_layout.buildings() + 1, building.texts);
        out.endTag(name(m_layout.buildings()));
    }
    out.endTag(name(m_layout.facilities));
}
