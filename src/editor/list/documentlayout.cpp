/*
 * Describes the document record as constant data, from which ListFile takes the leaves it shows,
 * stores and checks.
 */
#include "editor/list/documentlayout.h"

namespace {

// The rows follow DocumentValue: kTitle, 2, is the third row here, and displayRecords shows it in
// column 3.
const LeafDef kDocumentLeaves[] = {
    {.item = kDocCategory, .repeats = false, .inSkeleton = true},
    {.item = kDocSubcategory, .repeats = false, .inSkeleton = true},
    {.item = kDocTitle, .repeats = false, .inSkeleton = true},
    {.item = kDocCreated, .repeats = false, .inSkeleton = true},
    {.item = kDocSubtitle, .repeats = false, .inSkeleton = false},
    {.item = kDocFileName, .repeats = false, .inSkeleton = true},
    {.item = kDocFileSoftware, .repeats = false, .inSkeleton = true},
};

} // namespace

const ListLayout kDocumentLayout = {
    .record = kDocRecord,
    .original = kDocOriginal,
    .originalName = kDocOriginalName,
    .originalSoftware = kDocOriginalSoftware,
    .other = kDocOther,
    .remark = kDocRemark,
    .reserve = kDocReserve,
    .leaves = kDocumentLeaves,
    .afterReserveLimit = AfterReserveLimit::RemarkOnly,
};
