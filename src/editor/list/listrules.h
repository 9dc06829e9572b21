#pragma once
// What tells the three list models apart in their binding and their checks: how they
// store a value, which leaf names the record's file, and the few tests that only one
// kind makes.

/// The items are entries of the kind's item table; -1 where the kind has no such leaf.
struct ListRules {
    const char16_t *className = nullptr; ///< error titles are "エラー:" className "/" member
    /// The reserved-character scan as the titles of its error boxes name it.
    const char16_t *charCheckMember = nullptr;
    /// Every stored value loses the blanks at both ends; 予備 entries always do.
    bool trimsValues = false;
    /// The record's file name, sought in the data folder. Its original files are tested
    /// only while it is filled in, unless the kind names a delivered leaf.
    int fileName = 0;
    /// 電子成果品の有無: the file name is required and tested unless this cell is empty or
    /// "0"; the original files are tested only when it is "1", and otherwise the first
    /// one's name is shown as passed.
    int delivered = -1;
    /// A leaf of comma-separated entries whose entries are tested one by one.
    int commaList = -1;
    /// A leaf whose empty cell is not tested, whatever its need (a blank one is).
    int untestedWhenEmpty = -1;
    /// A leaf that the reserved-character scan passes over.
    int unscanned = -1;
};
