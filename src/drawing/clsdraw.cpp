/*
 * Sets up the general list model for the drawing files and adds one rule of its own. The item
 * table, layout, titles and rules go to ListFile in the constructor; reading and writing then run
 * through m_list. Before the model is written or turned into bytes, drawings that are not
 * delivered as files lose their file name. Both output paths take this step first, so they give
 * the same content, and both may change the model.
 */
#include "drawing/clsdraw.h"

#include "editor/list/listitems.h"
#include "editor/listitemlimits.h"

namespace {

const QString kRoot = QStringLiteral("drawingdata");
const QString kDtd = QStringLiteral("DRAW_B02.DTD");

// The row positions must equal the DrawItem values. The software items come first and must fill
// rows 0 to 5, as kDrawRecord is 6; the array then has 24 - 6 = 18 rows. One row too many does not
// compile, but a missing one would leave an empty row at the end without an error.
constexpr auto kDrawItems =
    joinItems(softwareItems(ckWide),
              std::array<ItemDef, kDrawItemCount - kDrawRecord>{{
                  {u"図面情報", ckGroup, 0, kRequired, -1},
                  {u"図面名称", ckWideAscii, 128, kRequired, kDrawRecord},
                  {u"図面種類", ckWide, 20, kRequired, kDrawRecord},
                  {u"階数", ckAscii, 127, kRequired, kDrawRecord},
                  {u"図面総数", ckDigit, 4, kRequired, kDrawRecord},
                  {u"図面番号", ckDigit, 4, kRequired, kDrawRecord},
                  {u"図面尺度", ckAscii, 10, kRequired, kDrawRecord},
                  {u"施設識別コード", ckDigit, 127, kRequired, kDrawRecord},
                  {u"建築物識別コード", ckDigit, 127, kRequired, kDrawRecord},
                  {u"工事種別", ckWide, kListItemBytes, kRequired, kDrawRecord},
                  {u"電子成果品の有無", ckDigit, 1, kRequired, kDrawRecord},
                  {u"図面ファイル名", ckUpper, 12, kOptional, kDrawRecord},
                  {u"図面オリジナルファイル情報", ckGroup, 0, kRequired, kDrawRecord},
                  {u"図面オリジナルファイル名", ckWideAscii, 12, kOptional, kDrawOriginal},
                  {u"図面オリジナルファイル作成ソフトウェア名", ckWideAscii, 128, kOptional, kDrawOriginal},
                  {u"その他", ckGroup, 0, kOptionalOther, kDrawRecord},
                  {u"受注者説明文", ckWideAscii, 254, kOptionalOther, kDrawOther},
                  {u"予備", ckWideAscii, 254, kOptionalOther, kDrawOther},
              }});

// The skeleton drawing holds every leaf but the file name; the lists once each.
const LeafDef kDrawLeaves[] = {
    {.item = kDrawName, .repeats = false, .inSkeleton = true},
    {.item = kDrawType, .repeats = false, .inSkeleton = true},
    {.item = kDrawFloors, .repeats = true, .inSkeleton = true},
    {.item = kDrawTotal, .repeats = false, .inSkeleton = true},
    {.item = kDrawNumber, .repeats = false, .inSkeleton = true},
    {.item = kDrawScale, .repeats = false, .inSkeleton = true},
    {.item = kDrawFacility, .repeats = false, .inSkeleton = true},
    {.item = kDrawBuilding, .repeats = false, .inSkeleton = true},
    {.item = kDrawWorkKinds, .repeats = true, .inSkeleton = true},
    {.item = kDrawDelivered, .repeats = false, .inSkeleton = true},
    {.item = kDrawFileName, .repeats = false, .inSkeleton = false},
};

// Once a 予備 list passed its limit, the whole その他 of later drawings is passed over.
const ListLayout kDrawLayout = {
    .record = kDrawRecord,
    .original = kDrawOriginal,
    .originalName = kDrawOriginalName,
    .originalSoftware = kDrawOriginalSoftware,
    .other = kDrawOther,
    .remark = kDrawRemark,
    .reserve = kDrawReserve,
    .leaves = kDrawLeaves,
    .afterReserveLimit = AfterReserveLimit::Nothing,
};

// All eight operations have a title, the copies included, since clsDraw offers copying of drawings
// and of original files.
const RowTitles kDrawTitles = {
    .deleteRecord = u"clsDraw/delDrawData",
    .insertRecord = u"clsDraw/addDrawData",
    .copyRecord = u"clsDraw/cpyDrawData",
    .deleteOriginal = u"clsDraw/delOriginalData",
    .insertOriginal = u"clsDraw/addOriginalData",
    .copyOriginal = u"clsDraw/cpyOriginalData",
    .deleteReserve = u"clsDraw/delReservedData",
    .insertReserve = u"clsDraw/addReservedData",
};

// Whether a drawing is delivered as a file decides whether its file names are tested;
// 工事種別 is tested entry by entry; 図面尺度 is not scanned for reserved characters.
const ListRules kDrawRules = {
    .className = u"clsDraw",
    .charCheckMember = u"checkCharAll",
    .trimsValues = true,
    .fileName = kDrawFileName,
    .delivered = kDrawDelivered,
    .commaList = kDrawWorkKinds,
    .unscanned = kDrawScale,
};

} // namespace

clsDraw::clsDraw() : ListFile(kDrawItems, kDrawLayout, kDrawTitles, kDrawRules) {}

// Takes the file as it is: a name on an undelivered drawing stays in the model until the next
// saveXml or xmlBytes.
bool clsDraw::readXml(const QString &inFileName)
{
    return m_list.read(inFileName, kRoot);
}

bool clsDraw::saveXml(const QString &inFileName)
{
    // Must come before the save, or the names would still be written. The names are gone from the
    // model even when the save then fails, which is why this method is not const.
    dropUndeliveredFileNames();
    return m_list.save(inFileName, kRoot, kDtd);
}

QByteArray clsDraw::xmlBytes()
{
    // The same step as in saveXml; without it the bytes would differ from the saved file.
    dropUndeliveredFileNames();
    return m_list.fileBytes(kRoot, kDtd);
}

// Needs both leaves present in the values of each record. The original files' names are left
// alone.
void clsDraw::dropUndeliveredFileNames()
{
    // Taken by reference, so that the clearing reaches the model and not a copy.
    for (ListRecord &drawing : m_list.records()) {
        // values is indexed by DrawValue, not DrawItem: the two repeating leaves are kept in lists
        // and take no place, so kDelivered is 7 while kDrawDelivered is 16. Only the exact text
        // "0" counts; with "1", an empty value or "00" the name stays.
        if (drawing.values[kDelivered] == u"0")
            drawing.values[kDrawingFile].clear();
    }
}
