#pragma once
// The records of the facility list of an index file: a facility (施設情報) holding its
// buildings (建築物情報). Each text has a colour beside it: the cell colour that the last
// check gave it, 0 while no check has run. Colours are never written to a file.

#include <QString>

#include <array>
#include <vector>

/// The fields of a facility, in the order of the file and of the item table.
enum FacilityField { kFacilityCode, kFacilityName, kFacilityLatitude, kFacilityLongitude, kFacilityFields };
/// The fields of a building, in the order of the file and of the item table.
enum BuildingField {
    kBuildingCode,
    kBuildingName,
    kBuildingAddress,
    kBuildingLatitude,
    kBuildingLongitude,
    kBuildingFields
};

/// True when at least one text is not the empty text (blanks count as data).
template <std::size_t N> bool holdsData(const std::array<QString, N> &texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty())
            return true;
    }
    return false;
}

/// One 建築物情報; a default one is empty with colours 0.
struct BuildingInfo {
    std::array<QString, kBuildingFields> texts;
    std::array<quint32, kBuildingFields> colours{};
    bool operator==(const BuildingInfo &) const = default;
};

/// One 施設情報; a default one is empty with colours 0 and holds one empty building.
struct FacilityInfo {
    std::array<QString, kFacilityFields> texts;
    std::array<quint32, kFacilityFields> colours{};
    std::vector<BuildingInfo> buildings{BuildingInfo{}};
    bool operator==(const FacilityInfo &) const = default;
};
