/*
 * Checks that status bar panels return and fully display their text, even in a window far too
 * small for it. Panels are addressed by the index that addPanel returned, and the window must be
 * exposed before its labels are measured.
 */
#include "controls/statusbar.h"

#include <QDate>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

using controls::StatusBar;

class TestStatusBar : public QObject
{
    Q_OBJECT
private slots:
    void panelsShowTheirWholeText()
    {
        QMainWindow window;
        auto *bar = new StatusBar;
        window.setStatusBar(bar);
        const int status = bar->addPanel(StatusBar::Panel::Text, QStringLiteral("ｽﾃｰﾀｽ"), true);
        const int date = bar->addPanel(StatusBar::Panel::Date);
        const int time = bar->addPanel(StatusBar::Panel::Time);
        QCOMPARE(bar->panelCount(), 3);
        QCOMPARE(bar->panelText(date), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        QVERIFY(bar->panelText(time).contains(u':'));

        // The tags must come back as characters; a label left to detect the format would render
        // them as bold.
        const QString message = QStringLiteral("<b>フォルダを選択してください</b> 全角の長い文字列");
        bar->setPanelText(status, message);
        QCOMPARE(bar->panelText(status), message);
        window.resize(80, 60); // far narrower than the texts
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int panel = 0; panel < bar->panelCount(); ++panel) {
            QLabel *label = bar->panelLabel(panel);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // contentsRect leaves out the frame and contents margins, which hold no text.
            QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
        }
    }
};

QTEST_MAIN(TestStatusBar)
#include "test_statusbar.moc"
