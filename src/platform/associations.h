#pragma once
// The programs that the desktop associates with types of file.
//
// Lookups give 0 on success and otherwise a non-zero error code of the system, as its
// settings store reports it; kAssociationNotFound when nothing is associated. Each
// extension is looked up once; later calls give the same answer.

#include <QString>

namespace platform {

inline constexpr int kAssociationNotFound = 2;

/// The program that opens files of the extension (".pdf", with its dot, any case):
/// 0 and the program's path, or its name to be found on the search path.
int associatedProgram(const QString &extension, QString &program);

/// The name under which the desktop shows that program: 0 and the name.
int associatedProgramName(const QString &extension, QString &name);

/// The version that a program file carries ("9.4.0.195"); empty when the system keeps
/// no version for its programs, or the file has none.
QString fileVersion(const QString &program);

/// Forgets what was looked up, so that changed desktop settings are seen (tests use it).
void forgetAssociations();

namespace backend {
/// What the desktop associates with one extension: each part with its own result code.
struct Association {
    int programCode = kAssociationNotFound;
    QString program;
    int nameCode = kAssociationNotFound;
    QString name;
};

/// Looks the extension (with its dot, as the caller gave it) up in the desktop's settings.
Association lookUpAssociation(const QString &extension);
} // namespace backend

} // namespace platform
