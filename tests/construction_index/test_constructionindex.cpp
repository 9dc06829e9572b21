/*
 * Writes an index file with one model and reads it back with another, to see which colours the
 * records receive. The colours are handed over before the read, and a global flag decides whether
 * they are used. Because that flag is shared by the whole program, the globals are reset around
 * the case.
 */
#include "common/globals.h"
#include "construction_index/constructionindex.h"
#include "support/boxes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestConstructionIndex : public QObject
{
    Q_OBJECT
private slots:
    void recordsTakeTheEditorsColours_data();
    void recordsTakeTheEditorsColours();

private:
    // Shared by both rows, so the second row writes over the INDEX.XML of the first.
    QTemporaryDir m_dir;
};

void TestConstructionIndex::recordsTakeTheEditorsColours_data()
{
    QTest::addColumn<bool>("wholeFileTest");
    QTest::newRow("editor") << false;
    QTest::newRow("whole-file read test") << true;
}

// Records read for the editor start with the colours of its grids' first rows; the
// whole-file read test has no editor and leaves them 0.
void TestConstructionIndex::recordsTakeTheEditorsColours()
{
    QFETCH(bool, wholeFileTest);
    resetGlobals();
    ExpectBoxes boxes;
    clsIndexC written;
    // Two facilities, so that colours given to the first record alone would be noticed.
    written.facilities().resize(2);
    for (FacilityInfo &facility : written.facilities()) {
        facility.texts[kFacilityName] = u"施設"_s;
        facility.buildings[0].texts[kBuildingName] = u"棟"_s;
    }
    const QString file = m_dir.filePath(u"INDEX.XML"_s);
    QVERIFY(written.saveXml(file));

    // The values all differ, so a swapped or shifted field fails the comparison.
    const std::array<quint32, kFacilityFields> facility{1, 2, 3, 0x80000005};
    const std::array<quint32, kBuildingFields> building{5, 6, 7, 8, 9};
    g_bInChkXmlAll = wholeFileTest;
    clsIndexC model;
    model.setReadColours(facility, building);
    QVERIFY(model.readXml(file));
    for (const FacilityInfo &read : model.facilities()) {
        // The empty braces give an array of the same type with each element 0.
        QCOMPARE(read.colours, wholeFileTest ? decltype(facility){} : facility);
        QCOMPARE(read.buildings[0].colours, wholeFileTest ? decltype(building){} : building);
    }
    // Without this count a read that produced no facilities would pass the loop above unchecked.
    QCOMPARE(model.facilities().size(), std::size_t(2));
    resetGlobals();
    QVERIFY(boxes.verify());
}

QTEST_GUILESS_MAIN(TestConstructionIndex)
#include "test_constructionindex.moc"
