#pragma once
// The parts of the grid tables that the two document kinds (the report and the
// construction documents) share, and the colours and alignments of every kind's headers.

#include "editor/list/documentlayout.h"
#include "editor/list/listgridkind.h"

inline constexpr quint32 kRequiredHeader = 0xFF0000; ///< blue: an item that must be filled in
inline constexpr quint32 kOptionalHeader = 0x00A000; ///< RGB(0, 160, 0): one that may stay empty
inline constexpr Qt::Alignment kLeftAligned = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;

inline constexpr const char16_t *kReservedGuide = u"説明文以外で特記すべき事項があれば記入する";
inline constexpr const char16_t *kFullRecords = u"挿入できる行数は最大999行です。";
inline constexpr const char16_t *kFullEntries = u"挿入できる行数は最大99行です。";
inline constexpr const char16_t *kAnyFile = u"すべてのﾌｧｲﾙ (*.*)|*.*";

inline constexpr ListColumn kDocumentOriginalColumns[] = {
    {kDocOriginalName, u"資料オリジナルファイル名", kOptionalHeader, 4880, kLeftAligned,
     u"資料オリジナルファイルのファイル名を、拡張子を含めて記入する"},
    {kDocOriginalSoftware, u"資料オリジナルファイル作成ソフトウェア名", kOptionalHeader, 4880, kLeftAligned,
     u"資料オリジナルファイルを作成したソフトウェア名を、バージョンを含めて記入する"},
};

inline constexpr ListColumn kDocumentReservedColumns[] = {
    {kDocReserve, nullptr, 0, 9830, kLeftAligned, nullptr},
};

/// The document file of a record: a PDF, with the software that made it beside it.
inline constexpr FileColumn kDocumentFile{
    .column = 6,
    .softwareColumn = 7,
    .title = u"資料ファイルの選択",
    .filter = u"PDFﾌｧｲﾙ (*.PDF)|*.PDF",
    .warnsLookup = true,
    .clearsWholeRows = false,
};

inline constexpr FileColumn kDocumentOriginalFile{
    .column = 1,
    .softwareColumn = 2,
    .title = u"資料オリジナルファイルの選択",
    .filter = kAnyFile,
    .warnsLookup = true,
    .clearsWholeRows = true,
};

inline constexpr ChooserTexts kDocumentChooserTexts{
    .frame = u"資料ファイル情報",
    .nameLabel = u"資料ファイル名",
    .toolTip = u"資料ファイル名を選択する",
    .hintFirst = u"資料ファイル毎に資料オリジナルファイル情報を入力するシートがあります。",
    .hintSecond = u"資料ファイルを選択してから資料オリジナルファイルを入力してください。",
    .firstCaption = u"資料名称",
    .firstColumn = 3,
    .secondCaption = u"資料副題",
    .secondColumn = 5,
    .remarkToolTip = u"受注者で特記すべき事項がある場合は記入する",
    .reservedToolTip = kReservedGuide,
};

/// The layouts of the original-file and 予備 grids of a document kind, which differ only
/// in their names and error titles.
constexpr ListGridLayout documentOriginalLayout(const char16_t *name, const char16_t *setUpTitle,
                                                ListRowTitles titles)
{
    return {name, u"資料オリジナルファイル情報", setUpTitle, kDocumentOriginalColumns, true, 100, 525, 0, 100, 4,
            u"", kFullEntries, nullptr, titles, false};
}

constexpr ListGridLayout documentReservedLayout(const char16_t *setUpTitle, ListRowTitles titles)
{
    return {u"grdReserved", u"予備", setUpTitle, kDocumentReservedColumns, false, 99, 350, 0, 99, 30,
            u" ", kFullEntries, kReservedGuide, titles, false};
}
