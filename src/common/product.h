#pragma once
// The names under which the program shows itself and signs the files it writes.

#include <QString>

namespace product {
inline const QString kTitle = QStringLiteral("Velmora2012");             ///< window and box title
inline const QString kSystemWords = QStringLiteral("電子成果品Quenlat"); ///< in the start-up messages
inline const QString kSoftwareName =
    QStringLiteral("電子成果品Quenlatシステム");                   ///< ソフトウェア名 of every file
inline const QString kFileVersion = QStringLiteral("3.0");         ///< バージョン情報 of every file
inline const QString kCaptionVersion = QStringLiteral("Ver3.0.2"); ///< in the window captions
inline const QString kMaker = QStringLiteral("Solvane");           ///< メーカ名 of every file
QString makerContact();                                            ///< メーカ連絡先, a build setting
} // namespace product
