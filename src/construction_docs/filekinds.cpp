/*
 * Keeps the names that belong to each document kind and hands out the row by kind number, after a
 * range check that throws instead of reading past the table.
 */
#include "construction_docs/filekinds.h"

#include "editor/listentries.h"

namespace {

// The kind number is the index, so the rows keep the order of ConstDocKind: kind 3 gives
// MATERIAL.XML, MTRL_B02.DTD and root materialdata.
const FileKindDef kFileKinds[kConstDocKindCount] = {
    {u"施工計画書", u"PLAN.XML", u"PLAN_B02.DTD", u"plandata", u"PLAN", true},
    {u"工程表", u"SCHEDULE.XML", u"SCHD_B02.DTD", u"scheduledata", u"SCHEDULE", true},
    {u"打合せ簿", u"MEET.XML", u"MEET_B02.DTD", u"meetdata", u"MEET", true},
    {u"機材関係資料", u"MATERIAL.XML", u"MTRL_B02.DTD", u"materialdata", u"MATERIAL", true},
    {u"施工関係資料", u"PROCESS.XML", u"PROC_B02.DTD", u"processdata", u"PROCESS", true},
    {u"検査関係資料", u"INSPECT.XML", u"INSP_B02.DTD", u"inspectdata", u"INSPECT", true},
    {u"発生材関係資料", u"SALVAGE.XML", u"SLVG_B02.DTD", u"salvagedata", u"SALVAGE", true},
    {u"保全関係資料", u"MAINT.XML", u"MNT_B02.DTD", u"maintdata", u"MAINT", true},
    {u"その他資料", u"OTHRS.XML", u"OTHR_B02.DTD", u"othrsdata", u"OTHRS", true},
};

} // namespace

const FileKindDef &fileKindDef(int kind)
{
    listentries::requireIndex(kind, kConstDocKindCount);
    return kFileKinds[kind];
}
