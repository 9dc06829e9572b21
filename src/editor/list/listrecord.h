#pragma once
// The records of the three list files: one document or drawing with its own leaves, its
// original files, its remark and its 予備 entries, and the colours that the checks give
// to what the editor shows one record at a time.
//
// Every list of a record holds at least one entry; an empty entry (empty texts, colour 0)
// stands for none.

#include <QString>

#include <cstdint>
#include <vector>

/// A cell or box colour as the checks store it (blue-green-red, or a system colour);
/// 0 means that no check has set one yet. Never written to a file.
using CellColour = std::uint32_t;

/// One original file of a record, with the colours of its two cells.
struct OriginalFileInfo {
    QString fileName;
    QString software;
    CellColour fileNameColour = 0;
    CellColour softwareColour = 0;

    /// Whether the writer puts it into the file.
    bool hasData() const { return !fileName.isEmpty() || !software.isEmpty(); }
    bool operator==(const OriginalFileInfo &) const = default;
};

/// One record of a list file. Which leaf a slot of values or lists holds is the layout's
/// business (ListLayout): values are the leaves that occur once, lists the leaves that
/// repeat, each in file order.
struct ListRecord {
    std::vector<QString> values;
    std::vector<std::vector<QString>> lists;
    std::vector<OriginalFileInfo> originals;
    QString remark; ///< 受注者説明文
    std::vector<QString> reserves;
    CellColour remarkColour = 0;
    std::vector<CellColour> reserveColours; ///< one per 予備 entry, same index
    bool operator==(const ListRecord &) const = default;
};
