#pragma once
// The names under which the program shows itself and signs the files it writes. The
// resource compiler reads the names from here too, for the Windows executable's version
// information.

#define VELMORA_TITLE "Velmora2012"
#define VELMORA_SOFTWARE_NAME "電子成果品Quenlatシステム"
#define VELMORA_MAKER "Solvane"

#ifndef RC_INVOKED
#include <QString>

namespace product {
inline const QString kTitle = QStringLiteral(VELMORA_TITLE);             ///< window and box title
inline const QString kSystemWords = QStringLiteral("電子成果品Quenlat"); ///< in the start-up messages
inline const QString kSoftwareName = QStringLiteral(VELMORA_SOFTWARE_NAME); ///< ソフトウェア名 of every file
inline const QString kFileVersion = QStringLiteral("3.0");         ///< バージョン情報 of every file
inline const QString kCaptionVersion = QStringLiteral("Ver3.0.2"); ///< in the window captions
inline const QString kMaker = QStringLiteral(VELMORA_MAKER);       ///< メーカ名 of every file
QString makerContact();                                            ///< メーカ連絡先, a build setting
} // namespace product
#endif
