// The program's pictures load from its resources and are drawn afresh at each size and
// display scale, not blown up from a small bitmap, and dimmed when disabled.

#include "shell/icons.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

class TestIcons : public QObject
{
    Q_OBJECT
private slots:
    void drawnAtEverySize_data()
    {
        QTest::addColumn<ShellIcon>("icon");
        QTest::newRow("application") << ShellIcon::Application;
        QTest::newRow("new") << ShellIcon::New;
        QTest::newRow("edit") << ShellIcon::Edit;
        QTest::newRow("inspect") << ShellIcon::Inspect;
        QTest::newRow("exit") << ShellIcon::Exit;
        QTest::newRow("disc") << ShellIcon::Disc;
        QTest::newRow("xml file") << ShellIcon::XmlFile;
        QTest::newRow("folder") << ShellIcon::Folder;
        QTest::newRow("open folder") << ShellIcon::FolderOpen;
    }
    void drawnAtEverySize()
    {
        QFETCH(ShellIcon, icon);
        for (const qreal scale : {1.0, 2.0}) {
            for (const int size : {16, 32, 48}) {
                const QImage image = shellIcon(icon).pixmap(QSize(size, size), scale).toImage();
                QCOMPARE(image.size(), QSize(size, size) * scale);
                // Something is drawn, and it leaves part of the square clear or coloured
                // differently: not a blank, nor a filled block.
                QSet<QRgb> colours;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        colours.insert(image.pixel(x, y));
                QVERIFY2(colours.size() > 3, qPrintable(QString::number(colours.size())));
                // A disabled button shows the picture dimmed, at the same size.
                const QImage disabled =
                    shellIcon(icon).pixmap(QSize(size, size), scale, QIcon::Disabled).toImage();
                QCOMPARE(disabled.size(), image.size());
                QVERIFY(disabled != image);
            }
        }
    }
};

QTEST_MAIN(TestIcons)
#include "test_icons.moc"
