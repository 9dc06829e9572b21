#pragma once
// The record of the two document files, REPORT.XML and the construction document
// files: a 資料情報 with seven leaves, its original files and its その他. Both item tables
// number their entries alike.

#include "editor/list/listitems.h"
#include "editor/list/listlayout.h"

/// Entries of the document item tables.
enum DocumentItem {
    kDocSoftwareGroup = 0,
    kDocSoftwareName,
    kDocVersion,
    kDocMaker,
    kDocMakerContact,
    kDocMakerTag,
    kDocRecord, ///< 資料情報
    kDocCategory,
    kDocSubcategory,
    kDocTitle,
    kDocCreated,
    kDocSubtitle,
    kDocFileName,
    kDocFileSoftware,
    kDocOriginal, ///< 資料オリジナルファイル情報
    kDocOriginalName,
    kDocOriginalSoftware,
    kDocOther, ///< その他
    kDocRemark,
    kDocReserve,
    kDocItemCount
};

/// What tells the two document tables apart.
struct DocumentNeeds {
    CharKind softwareText; ///< of the software group's double-byte texts
    ItemNeed subcategory;  ///< 資料小分類
    ItemNeed created;      ///< 資料作成日
    ItemNeed subtitle;     ///< 資料副題
};

/// The twenty entries of a document table (see DocumentItem).
constexpr std::array<ItemDef, kDocItemCount> documentItems(const DocumentNeeds &needs)
{
    return joinItems(
        softwareItems(needs.softwareText),
        std::array<ItemDef, kDocItemCount - kDocRecord>{{
            {u"資料情報", ckGroup, 0, kRequired, -1},
            {u"資料大分類", ckWideAscii, 128, kRequired, kDocRecord},
            {u"資料小分類", ckWideAscii, 128, needs.subcategory, kDocRecord},
            {u"資料名称", ckWideAscii, 128, kRequired, kDocRecord},
            {u"資料作成日", ckAscii, 10, needs.created, kDocRecord},
            {u"資料副題", ckWideAscii, 128, needs.subtitle, kDocRecord},
            {u"資料ファイル名", ckWideAscii, 12, kRequired, kDocRecord},
            {u"資料ファイル作成ソフトウェア名", ckWideAscii, 128, kRequired, kDocRecord},
            {u"資料オリジナルファイル情報", ckGroup, 0, kRequired, kDocRecord},
            {u"資料オリジナルファイル名", ckWideAscii, 12, kOptional, kDocOriginal},
            {u"資料オリジナルファイル作成ソフトウェア名", ckWideAscii, 128, kOptional, kDocOriginal},
            {u"その他", ckGroup, 0, kOptionalOther, kDocRecord},
            {u"受注者説明文", ckWideAscii, 254, kOptionalOther, kDocOther},
            {u"予備", ckWideAscii, 254, kOptionalOther, kDocOther},
        }});
}

/// The seven leaves of a document in ListRecord::values, in file order.
enum DocumentValue { kCategory, kSubcategory, kTitle, kCreated, kSubtitle, kFileName, kFileSoftware };

/// The document record. Its skeleton leaves out 資料副題; once a 予備 list passed its
/// limit, the remarks of later documents are still read.
extern const ListLayout kDocumentLayout;
