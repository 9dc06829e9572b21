#pragma once
// What an index model supplies to the shared index-file logic: its item table and the
// shape of its file, in terms of that table.

#include "editor/index/indexrecords.h"
#include "editor/itemdef.h"

#include <array>
#include <span>

/// The items that both index files open with: the basic group and its media leaves.
enum BasicItem { kBasicInfo = 0, kMediaNumber, kMediaCount, kMediaKind, kMediaFormat };

/// A folder name of the basic group: its item and the fixed text that the file holds.
struct FolderName {
    int item;
    const char16_t *value;
};

/// The file holds, in this order: the basic group (kBasicInfo) with its media leaves and
/// then the folder names in `folders` order; the software-information block; each of
/// `groups` with its leaves (the table entries whose parent it is, in table order; those
/// listed in `lists` repeat); the facilities; the 予備 entries. In the table the facility
/// group is followed by its four fields, the nested building group and its five fields.
struct IndexLayout {
    const char16_t *className; ///< as the titles of its error boxes name it
    const char16_t *root;
    const char16_t *dtd;
    std::span<const ItemDef> items;
    std::span<const FolderName> folders;
    std::span<const int> groups;
    std::span<const int> lists;
    int facilities;
    int reserve;
    /// The add-reserve member as the titles of its error boxes spell it (users know the
    /// box by that title, and the two kinds spell it differently).
    const char16_t *addReserveMember = u"addReservedData";
    /// The start and end dates: a text that still begins with the date box's prompt is a
    /// character fault.
    std::array<int, 2> dates{-1, -1};
    /// The reserved-character test as the titles of its error boxes name it.
    const char16_t *charCheckMember = u"chkCharAll";
    /// The check of the records ends without the error box when it fails.
    bool quietGridCheck = false;

    int buildings() const { return facilities + 1 + kFacilityFields; }
};
