/*
 * Opens a real QMessageBox through controls::messageBox and checks that it is at least as wide as
 * its title needs, and that the title and the OK answer come through. The call blocks while the
 * box is open, so a scripted handler measures the box and presses OK from inside it.
 */
#include "controls/messagebox.h"
#include "controls/titlebar.h"
#include "support/modalscript.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

/// The real boxes, not a test's hook.
class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void isAsWideAsItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("short title, shorter text") << u"PDFオーペン失敗！"_s << u"失敗"_s;
        QTest::newRow("handler's error title")
            << u"エラー:frmGyomu/cmdXmlFileDisplay_Click"_s << u"ファイルが見つかりません。"_s;
    }

    /// The window manager cuts a title that its bar cannot hold.
    void isAsWideAsItsTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Left at 0, both values would satisfy the width check, so a handler that never ran has to
        // be caught by the checks before it.
        int width = 0;
        int needed = 0;
        QString shown;
        ModalScript script;
        script.on<QMessageBox>([&](QMessageBox &box) {
            width = box.width();
            needed = controls::titleBarWidth(box);
            shown = box.windowTitle();
            box.button(QMessageBox::Ok)->click();
        });
        int answer = 0;
        script.run(
            [&] { answer = controls::messageBox(text, controls::Buttons::Ok, controls::Icon::Stop, title); });
        QVERIFY(script.verify());
        QCOMPARE(answer, int(controls::AnswerOk));
        QCOMPARE(shown, title);
        QVERIFY2(width >= needed, qPrintable(u"%1 < %2"_s.arg(width).arg(needed)));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
