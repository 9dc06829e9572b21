#pragma once
// What distinguishes the records of one list file: which items of its table are the
// record's groups and fixed leaves, which leaves the record holds in file order, and what
// its reader still takes once a limit was passed.

#include <span>

/// One leaf of a record, by its entry in the item table.
struct LeafDef {
    int item;
    bool repeats;    ///< a list of entries, one element each (階数, 工事種別)
    bool inSkeleton; ///< written, empty, in the record that stands for an empty list
};

/// What a reader takes of a record's その他 once some record passed the 予備 limit.
enum class AfterReserveLimit {
    RemarkOnly, ///< its 受注者説明文 still, no 予備
    Nothing     ///< nothing of it
};

struct ListLayout {
    int record;           ///< the repeating top-level group (資料情報, 図面情報)
    int original;         ///< its nested original-file group
    int originalName;     ///< the original's file name
    int originalSoftware; ///< the original's creating software
    int other;            ///< その他
    int remark;           ///< 受注者説明文
    int reserve;          ///< 予備
    std::span<const LeafDef> leaves;
    AfterReserveLimit afterReserveLimit;
};

/// The error-box titles of a kind's row operations: "エラー:" followed by these texts.
struct RowTitles {
    const char16_t *deleteRecord;
    const char16_t *insertRecord;
    const char16_t *copyRecord; ///< null when the kind has no record copy
    const char16_t *deleteOriginal;
    const char16_t *insertOriginal;
    const char16_t *copyOriginal; ///< null when the kind has no original copy
    const char16_t *deleteReserve;
    const char16_t *insertReserve;
};
