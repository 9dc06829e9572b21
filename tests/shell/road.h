#pragma once
// The road through the program's own windows, for the tests that walk it: a program folder
// of their own, the start window to the main frame, a node of the menu, and back.

#include "common/globals.h"
#include "common/programfolder.h"
#include "controls/foldertree.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "shell/deliverykind.h"
#include "shell/deliveryservices.h"
#include "shell/kanrimenu.h"
#include "shell/mainframe.h"
#include "shell/newfolder.h"
#include "shell/programeditors.h"
#include "shell/selfolder.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "support/dtdcheck.h"
#include "support/modalscript.h"
#include "support/scratch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace road {

/// Makes the program folder with the shipped DTDs and code lists and a settings file whose
/// LastOpen is the deliverables' folder; param holds the lines of its [Param] section.
/// False when a file could not be copied.
inline bool makeProgram(const QString &program, const QString &deliverables, const QString &param)
{
    QDir(program).removeRecursively();
    QDir(deliverables).removeRecursively();
    if (!QDir().mkpath(program + QStringLiteral("/DTD")) ||
        !QDir().mkpath(program + QStringLiteral("/code")) || !QDir().mkpath(deliverables))
        return false;
    const QDir dtds(shippedDtdFolder());
    for (const QString &dtd : dtds.entryList(QDir::Files)) {
        if (!QFile::copy(dtds.filePath(dtd), program + QStringLiteral("/DTD/") + dtd))
            return false;
    }
    const QDir codes(shippedDtdFolder() + QStringLiteral("/../code"));
    for (const QString &list : codes.entryList(QDir::Files)) {
        if (!QFile::copy(codes.filePath(list), program + QStringLiteral("/code/") + list))
            return false;
    }
    platform::setProgramFolder(program);
    writeFile(settingsFilePath(),
              platform::toSjis(QStringLiteral("[Path]\r\nDTD=DTD\r\nLastOpen=") + deliverables +
                               QStringLiteral("\r\nLastFileOpen=\r\n\r\n[Param]\r\n") + param));
    return true;
}

/// For initTestCase: closing the last window ends nothing, the instance lock has a runtime
/// folder of the run's own, and the menu knows the program's editors.
inline void prepareRuns()
{
    QApplication::setQuitOnLastWindowClosed(false);
    static QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    registerProgramEditors();
}

/// For init: fresh globals and services, the program folder made anew (see makeProgram),
/// and an end of the program that ends nothing. False when the folder could not be made.
inline bool freshRun(const QString &program, const QString &deliverables, const QString &param)
{
    resetGlobals();
    deliveryServices().setPressedButton(0);
    deliveryServices().setRootFolder(QString());
    if (!makeProgram(program, deliverables, param))
        return false;
    setEndProgramHook([](int) {});
    return true;
}

/// For cleanup: the program's end and its folder as they were.
inline void endRun()
{
    setEndProgramHook({});
    platform::setProgramFolder(QString());
}

/// From the start window in the start mode to the main frame of the delivery kind: mode 0
/// makes the folder "ROAD" in the deliverables' folder, the others take LastOpen's folder.
/// The frame, or nullptr when the road stopped (the script then says why).
inline frmMdi *openFrame(frmStart &start, int mode, int kind, ModalScript &script)
{
    if (mode == 0) {
        script.on<frmSelFolder>([](frmSelFolder &dialog) { dialog.newButton()->click(); });
        script.on<frmNewFolder>([](frmNewFolder &dialog) {
            dialog.nameBox()->insert(QStringLiteral("ROAD"));
            QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
        });
    } else {
        script.on<frmSelFolder>([](frmSelFolder &dialog) { dialog.okButton()->click(); });
    }
    script.on<frmMain>([kind](frmMain &window) { window.kindButton(kind)->click(); });
    script.run([&] { start.startButton(mode)->click(); });
    return start.mainFrame();
}

/// Clicks the menu node of the key, with what opens modally answered by the script.
inline void clickNode(frmMdi &frame, const QString &key, ModalScript &script)
{
    auto *tree = frame.menu()->findChild<controls::FolderTree *>();
    script.run([&] {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(tree->node(key)).center());
    });
}

/// 前画面に戻る; true once the frame is gone.
inline bool goBack(frmStart &start)
{
    QPointer<frmMdi> frame = start.mainFrame();
    frame->findChild<QPushButton *>(QStringLiteral("cmdBack"))->click();
    return QTest::qWaitFor([&] { return !frame; });
}

} // namespace road
