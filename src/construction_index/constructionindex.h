#pragma once
// The model of the construction-works management file (工事管理ファイル): the works,
// their orderer and contractor, the facilities with their buildings, and 予備.

#include "editor/index/indexmodel.h"

class clsIndexC : public IndexModel
{
public:
    /// The items of the file, by their index in the item table.
    enum Item {
        PlanFolder = 5, ///< the first of seven document kinds' folder names, each before its ORG
        DrawingFolder = 19,
        DrawingOrgFolder,
        MaintFolder,
        MaintOrgFolder,
        OtherFolder,
        OtherOrgFolder,
        SoftwareInfo = 25,
        WorkInfo = 31,
        WorkTypes = 36, ///< 工種, a repeating leaf
        Methods,        ///< 工法型式, a repeating leaf
        OrdererInfo = 42,
        ContractorInfo = 45,
        Facilities = 48,
        Buildings = 53,
        Reserve = 59,
        ItemCount
    };

    clsIndexC();

    /// From the upper bounds of the building lists: a facility whose upper bound exceeds the
    /// count so far makes it that bound + 1. The editor keeps that many building rows.
    int getMaxKenchiku() const override;

    /// The colours that every record takes as it is read: those of the editor's first
    /// grid rows. The whole-file read test (g_bInChkXmlAll) has no editor: its records keep
    /// colour 0.
    void setReadColours(const std::array<quint32, kFacilityFields> &facility,
                        const std::array<quint32, kBuildingFields> &building);

protected:
    void recordRead(FacilityInfo &facility) const override;
    void recordRead(BuildingInfo &building) const override;

private:
    std::array<quint32, kFacilityFields> m_facilityColours{};
    std::array<quint32, kBuildingFields> m_buildingColours{};
};
