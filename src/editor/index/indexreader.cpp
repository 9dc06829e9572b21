#include "editor/index/indexmodel.h"

#include "common/xmllimits.h"
#include "controls/errortrap.h"

namespace {

/// What a media leaf reads as when the file leaves it empty.
struct MediaDefault {
    int item;
    const char16_t *value;
};
constexpr MediaDefault kMediaDefaults[] = {{kMediaKind, u"CD-R"}, {kMediaFormat, u"ISO9660LEVEL1"}};

} // namespace

bool IndexModel::readXml(const QString &inFileName)
{
    return controls::quietly(false, [&] {
        return m_xml.loadXml(inFileName) && m_xml.setRootNode(QString::fromUtf16(m_layout.root)) &&
               readXmlData();
    });
}

// A group that the file lacks leaves its values as they were; a leaf that it lacks reads
// as empty. The order of the elements, and elements of other names, do not matter.
bool IndexModel::readXmlData()
{
    readBasic();
    for (const int group : m_layout.groups)
        readGroup(group);
    bool facilityFlag = false;
    bool buildingFlag = false;
    readFacilities(facilityFlag, buildingFlag);

    // Every entry is taken, also past the limit; none leaves the list as it was.
    const QStringList reserves = m_xml.childTexts(name(m_layout.reserve));
    const bool reserveFlag = reserves.size() > kMaxReserves;
    if (!reserves.isEmpty())
        m_values[std::size_t(m_layout.reserve)] = reserves;

    if (!facilityFlag && !buildingFlag && !reserveFlag)
        return true;
    QStringList flagged;
    if (facilityFlag)
        flagged << name(m_layout.facilities);
    if (buildingFlag)
        flagged << name(m_layout.buildings());
    showLimitMessage(flagged, reserveFlag);
    return false;
}

QString IndexModel::childText(int item, int index)
{
    return m_xml.childText(name(item), index);
}

void IndexModel::readBasic()
{
    if (!m_xml.moveToChildNode(name(kBasicInfo), 0))
        return;
    for (const int item : leavesOf(kBasicInfo)) {
        if (!isEditable(item))
            continue;
        QString value = childText(item, 0);
        for (const MediaDefault &media : kMediaDefaults) {
            if (media.item == item && value.isEmpty())
                value = QString::fromUtf16(media.value);
        }
        m_values[std::size_t(item)] = QStringList{value};
    }
    m_xml.backToParentNode();
}

void IndexModel::readGroup(int group)
{
    if (!m_xml.moveToChildNode(name(group), 0))
        return;
    for (const int item : leavesOf(group)) {
        if (isList(item))
            setEntries(item, m_xml.childTexts(name(item)));
        else
            m_values[std::size_t(item)] = QStringList{childText(item, 0)};
    }
    m_xml.backToParentNode();
}

template <std::size_t N> void IndexModel::readTexts(std::array<QString, N> &texts, int firstItem)
{
    for (std::size_t k = 0; k < N; ++k)
        texts[k] = childText(firstItem + int(k), 0);
}

// Facilities are read on past the limit, up to the last one of the file, unless the
// buildings have passed theirs too; once they have, the buildings of later facilities
// are not read.
void IndexModel::readFacilities(bool &facilityFlag, bool &buildingFlag)
{
    const QString tag = name(m_layout.facilities);
    for (int i = 0; !(facilityFlag && buildingFlag) && m_xml.moveToChildNode(tag, i); ++i) {
        m_facilities.resize(std::size_t(i));
        FacilityInfo &facility = m_facilities.emplace_back();
        readTexts(facility.texts, m_layout.facilities + 1);
        recordRead(facility);
        if (!buildingFlag)
            readBuildings(facility, buildingFlag);
        m_xml.backToParentNode();
        if (i + 1 > kMaxTopRecords)
            facilityFlag = true;
    }
}

void IndexModel::readBuildings(FacilityInfo &facility, bool &buildingFlag)
{
    const QString tag = name(m_layout.buildings());
    for (int j = 0; m_xml.moveToChildNode(tag, j); ++j) {
        facility.buildings.resize(std::size_t(j));
        BuildingInfo &building = facility.buildings.emplace_back();
        readTexts(building.texts, m_layout.buildings() + 1);
        recordRead(building);
        m_xml.backToParentNode();
        if (j + 1 > kMaxNestedRecords) {
            buildingFlag = true;
            return;
        }
    }
}
