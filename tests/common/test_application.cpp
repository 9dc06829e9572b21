#include "common/application.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

/// The program's own set-up: Qt's buttons speak Japanese whatever the locale.
class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void translatesQtsOwnButtons()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setUpApplication(*qApp);
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Velmora2012"));
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }
};

QTEST_MAIN(TestApplication)
#include "test_application.moc"
