#pragma once
// The nine kinds of construction document file: each names its file, its DTD, its root
// element and the delivery folder that holds it, by its ConstDocKind.

/// 0 PLAN to 8 OTHRS.
enum ConstDocKind {
    kPlan = 0,
    kSchedule,
    kMeet,
    kMaterial,
    kProcess,
    kInspect,
    kSalvage,
    kMaint,
    kOthrs,
    kConstDocKindCount
};

struct FileKindDef {
    const char16_t *category; ///< the folder's name in the management-file menu
    const char16_t *xmlName;
    const char16_t *dtdName;
    const char16_t *rootName;
    const char16_t *folderName;
    bool existOrg; ///< the folder has an ORG subfolder for original files
};

/// The row of a kind; a kind outside 0 to 8 throws error 9.
const FileKindDef &fileKindDef(int kind);
