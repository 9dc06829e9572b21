#pragma once
// The program-wide values that the start window, the shell and the editors share.
// resetGlobals() puts every one back to its value at start-up (tests call it).

#include <QString>
#include <QStringList>

#include <array>

/// 0 新規作成, 1 編集, 2 検査.
enum StartMode { kModeNew = 0, kModeEdit = 1, kModeInspect = 2 };
/// 0 建築設計業務等, 1 営繕工事.
enum DeliveryKind { kDesignServices = 0, kConstructionWorks = 1 };
/// The lists of the code-list picker (g_nListKind), set by the index editors' picker buttons.
enum ListKind {
    lkGyoshu = 0, ///< 業務種別, several
    lkHachushaD,  ///< 発注機関コード, design services
    lkGyoushu,    ///< 工事業種
    lkKoshu,      ///< 工種, several
    lkKouhou,     ///< 工法型式, several
    lkHachushaC   ///< 発注機関コード, construction works
};

/// The four fault counters, in the order required, character, length, file.
struct ErrorCount {
    long required = 0;
    long character = 0;
    long length = 0;
    long file = 0;
    bool allZero() const { return required == 0 && character == 0 && length == 0 && file == 0; }
};

extern int g_nStartMode;
extern int g_nDeliveryKind;
extern QString g_strAgencyFlag;   ///< "0" the ordering agency's own projects, "1" otherwise
extern QString g_strRootFolder;   ///< the deliverable's root, ending with the separator
extern QString g_strDtdFolder;    ///< name of the DTD folder under the program folder
extern QString g_strLastOpen;     ///< the folder last opened
extern QString g_strLastFileOpen; ///< start folder of the grids' file dialogs
extern QString g_strMenuKey;      ///< menu key of the editor opened last
extern QString g_strDataFolder;   ///< folder of the open list editor, ending with the separator
extern QString g_strBadChars;     ///< characters that a new folder name may not hold
extern int g_nNewFolder;
extern int g_nListKind;
extern int g_nConstDocKind;
extern int g_nIndexTab;
extern int g_nFileTab;
extern bool g_bInChkXmlAll;
extern ErrorCount g_errCount;
extern QStringList g_strDesignFolders;
extern QStringList g_strConstFolders;

void resetGlobals();
