#pragma once
// The model of the design-services management file (業務管理ファイル): the work, its
// orderer and contractor, the facilities with their buildings, and 予備.

#include "editor/index/indexmodel.h"

class clsIndexD : public IndexModel
{
public:
    /// The items of the file, by their index in the item table.
    enum Item {
        ReportFolder = 5,
        ReportOrgFolder,
        DrawingFolder,
        DrawingOrgFolder,
        SoftwareInfo = 9,
        WorkInfo = 15,
        WorkKind = 18, ///< 業務種別, a repeating leaf
        OrdererInfo = 23,
        ContractorInfo = 26,
        Facilities = 29,
        Buildings = 34,
        Reserve = 40,
        ItemCount
    };

    clsIndexD();

    /// The largest number of buildings that a facility holds.
    int getMaxKenchiku() const override;
};
