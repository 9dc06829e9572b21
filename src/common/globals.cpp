/*
 * Holds the program-wide values and gives them their start-up state through one routine, which
 * runs during static initialization and again on request. A value added here needs its line in
 * resetGlobals() too.
 */
#include "common/globals.h"

int g_nStartMode;
int g_nDeliveryKind;
QString g_strAgencyFlag;
QString g_strRootFolder;
QString g_strDtdFolder;
QString g_strLastOpen;
QString g_strLastFileOpen;
QString g_strMenuKey;
QString g_strDataFolder;
QString g_strBadChars;
int g_nNewFolder;
int g_nListKind;
int g_nConstDocKind;
int g_nIndexTab;
int g_nFileTab;
bool g_bInChkXmlAll;
ErrorCount g_errCount;
QStringList g_strDesignFolders;
QStringList g_strConstFolders;

void resetGlobals()
{
    g_nStartMode = kModeNew;
    g_nDeliveryKind = kDesignServices;
    g_strAgencyFlag = QStringLiteral("0");
    g_strRootFolder.clear();
    g_strDtdFolder.clear();
    g_strLastOpen.clear();
    g_strLastFileOpen.clear();
    g_strMenuKey.clear();
    g_strDataFolder.clear();
    g_strBadChars.clear();
    g_nNewFolder = 0;
    g_nListKind = 0;
    g_nConstDocKind = 0;
    g_nIndexTab = -1;
    g_nFileTab = -1;
    g_bInChkXmlAll = false;
    g_errCount = {};
    g_strDesignFolders.clear();
    g_strConstFolders.clear();
}

namespace {
// Must stay below the definitions: statics of one source file are initialized in order, so the
// strings and lists exist before resetGlobals() assigns to them.
const bool kGlobalsReady = (resetGlobals(), true);
}
