// What only the drawing model does: its floor and work-kind lists, the file name of a
// drawing that is not delivered as a file, and the copies of drawings and original files.

#include "drawing/clsdraw.h"
#include "platform/codepage.h"
#include "support/boxes.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The lines of the drawing's block in the written file, from 図面名称 on.
QStringList drawingLines(clsDraw &model)
{
    // A failed Shift_JIS decode becomes an empty text, so both searches give -1 and the caller
    // gets an empty list instead of a wrong slice.
    const QString text = platform::fromSjis(model.xmlBytes()).value_or(QString());
    const qsizetype begin = text.indexOf(u"<図面情報>\r\n"_s);
    const qsizetype end = text.indexOf(u"</図面情報>"_s);
    if (begin < 0 || end < 0)
        return {};
    // The 8 is the length of the opening tag with its line break: six characters for <図面情報> and
    // two for CR LF. A line break in front of the closing tag would leave an empty last part,
    // which SkipEmptyParts drops.
    return text.mid(begin + 8, end - begin - 8).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// A list without entries and a list of one empty entry both give "", so joined texts cannot tell
// them apart; two empty entries give ",".
QString joined(const std::vector<QString> &entries)
{
    return QStringList(entries.begin(), entries.end()).join(u',');
}

// A drawing reads name/floors/files/remark/予備: in "A/1F,2F/1A.JWW/説明/予" the 1 is the number of
// original files and A.JWW the first one's name. Index 0 is read unchecked, so each drawing must
// hold at least one original file and one 予備 entry.
QString names(const std::vector<ListRecord> &drawings)
{
    QStringList labels;
    for (const ListRecord &drawing : drawings)
        labels << drawing.values[kDrawingName] + u"/"_s + joined(drawing.lists[kFloors]) + u"/"_s +
                      QString::number(drawing.originals.size()) + drawing.originals[0].fileName + u"/"_s +
                      drawing.remark + u"/"_s + drawing.reserves[0];
    return labels.join(u'|');
}

} // namespace

class TestClsDraw : public QObject
{
    Q_OBJECT
private slots:
    void listEntries_data();
    void listEntries();
    void undeliveredFileName_data();
    void undeliveredFileName();
    void copiesDrawings_data();
    void copiesDrawings();
    void copiesOriginalFiles();
    void copyOutside();
};

void TestClsDraw::listEntries_data()
{
    QTest::addColumn<QStringList>("floors");
    QTest::addColumn<QStringList>("workKinds");
    QTest::addColumn<QStringList>("written"); ///< the 階数 and 工事種別 lines; empty: no drawing
    QTest::addColumn<QStringList>("read");    ///< the lists read back, each joined by ","
    QTest::newRow("an empty entry between two")
        << QStringList{u"1F"_s} << QStringList{u"設計"_s, u""_s, u"積算"_s}
        << QStringList{u"<階数>1F</階数>"_s, u"<工事種別>設計</工事種別>"_s, u"<工事種別>積算</工事種別>"_s}
        << QStringList{u"1F"_s, u"設計,積算"_s};
    // Looking at entry 0 alone would take this drawing for empty.
    QTest::newRow("data only past the first entry")
        << QStringList{u""_s, u"2F"_s} << QStringList{u""_s}
        << QStringList{u"<階数>2F</階数>"_s, u"<工事種別></工事種別>"_s} << QStringList{u"2F"_s, u""_s};
    QTest::newRow("a blank entry is data")
        << QStringList{u" "_s} << QStringList{u""_s, u""_s}
        << QStringList{u"<階数> </階数>"_s, u"<工事種別></工事種別>"_s} << QStringList{u" "_s, u""_s};
    // An empty "written" column makes listEntries count the lines of the block instead of
    // comparing them.
    QTest::newRow("only empty entries") << QStringList{u""_s, u""_s} << QStringList{u""_s, u""_s}
                                        << QStringList{} << QStringList{u""_s, u""_s};
}

// Empty entries are left out, one empty leaf stands for a list without entries, and an
// entry anywhere in a list gives the drawing data.
void TestClsDraw::listEntries()
{
    QFETCH(QStringList, floors);
    QFETCH(QStringList, workKinds);
    QFETCH(QStringList, written);
    QFETCH(QStringList, read);
    ExpectBoxes boxes;
    clsDraw model;
    ListRecord &drawing = model.drawings()[0];
    drawing.lists[kFloors].assign(floors.begin(), floors.end());
    drawing.lists[kWorkKinds].assign(workKinds.begin(), workKinds.end());

    QStringList lines = drawingLines(model);
    if (written.isEmpty()) {
        QCOMPARE(lines.size(), 10); // the skeleton
    } else {
        // The anchored pattern keeps the opening lines of the two lists in the order written, so
        // the drawing's other leaves do not matter here.
        lines = lines.filter(QRegularExpression(u"^<(階数|工事種別)>"_s));
        QCOMPARE(lines, written);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(u"DRAWING.XML"_s);
    QVERIFY(model.saveXml(path));
    // Reading into a second model makes sure that the lists come from the file and are not left
    // over from the first.
    clsDraw back;
    QVERIFY(back.readXml(path));
    const ListRecord &again = back.drawings()[0];
    QCOMPARE(QStringList({joined(again.lists[kFloors]), joined(again.lists[kWorkKinds])}), read);
    QVERIFY(boxes.verify());
}

void TestClsDraw::undeliveredFileName_data()
{
    QTest::addColumn<QString>("delivered");
    QTest::addColumn<QString>("fileName"); ///< written and kept
    QTest::newRow("0") << u"0"_s << QString();
    QTest::newRow("1") << u"1"_s << u"ZU001.P21"_s;
    // The flag is compared as text, not as a number: " 0" and "00" are not "0", so the name stays.
    QTest::newRow("blank before 0") << u" 0"_s << u"ZU001.P21"_s;
    QTest::newRow("two zeros") << u"00"_s << u"ZU001.P21"_s;
}

// A drawing not delivered as a file ("0" exactly) loses its file name in the file and in
// the model.
void TestClsDraw::undeliveredFileName()
{
    QFETCH(QString, delivered);
    QFETCH(QString, fileName);
    clsDraw model;
    ListRecord &drawing = model.drawings()[0];
    drawing.values[kDelivered] = delivered;
    drawing.values[kDrawingFile] = u"ZU001.P21"_s;
    const QStringList lines = drawingLines(model);
    QVERIFY(lines.contains(u"<図面ファイル名>%1</図面ファイル名>"_s.arg(fileName)));
    // Compared after drawingLines has produced the XML, so this sees the model as the write leaves
    // it.
    QCOMPARE(model.drawings()[0].values[kDrawingFile], fileName);
}

void TestClsDraw::copiesDrawings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("after");
    // The copy goes in directly behind its source and moves the rest back: A, B becomes A, A, B.
    // Its "1//" means one original file without a name, no remark and an empty 予備.
    QTest::newRow("first") << 0 << u"A/1F,2F/1A.JWW/説明/予|A/1F,2F/1//|B/B/1B.JWW//"_s;
    QTest::newRow("last") << 1 << u"A/1F,2F/1A.JWW/説明/予|B/B/1B.JWW//|B/B/1//"_s;
}

// The copy holds the drawing's fields and lists, without original files, remark or 予備.
void TestClsDraw::copiesDrawings()
{
    QFETCH(int, index);
    QFETCH(QString, after);
    ExpectBoxes boxes;
    clsDraw model;
    std::vector<ListRecord> &drawings = model.drawings();
    drawings.resize(2, drawings[0]);
    drawings[0].values[kDrawingName] = u"A"_s;
    drawings[0].lists[kFloors] = {u"1F"_s, u"2F"_s};
    // Remark, 予備 and colours also get values other than their defaults, so a copy that took them
    // along would show it. Only the first drawing has them; in the "last" row the file name B.JWW
    // does this work.
    drawings[0].originals[0] = {u"A.JWW"_s, u"CAD"_s, 255, 255};
    drawings[0].remark = u"説明"_s;
    drawings[0].remarkColour = 255;
    drawings[0].reserves[0] = u"予"_s;
    drawings[0].reserveColours[0] = 255;
    drawings[1].values[kDrawingName] = u"B"_s;
    drawings[1].lists[kFloors] = {u"B"_s};
    drawings[1].originals[0].fileName = u"B.JWW"_s;
    model.cpyDrawData(index);
    QCOMPARE(names(drawings), after);
    // Taken after the call, because inserting into the vector can invalidate references to its
    // elements. The reference to the vector itself stays good.
    const ListRecord &copy = drawings[std::size_t(index) + 1];
    // names() shows no colours, so they are compared separately.
    QCOMPARE(copy.remarkColour, 0u);
    QCOMPARE(copy.reserveColours, std::vector<CellColour>{0});
    QCOMPARE(copy.originals[0], OriginalFileInfo{});
    QVERIFY(boxes.verify());
}

void TestClsDraw::copiesOriginalFiles()
{
    ExpectBoxes boxes;
    clsDraw model;
    std::vector<OriginalFileInfo> &originals = model.drawings()[0].originals;
    originals = {{u"A"_s, u"a"_s, 255, 26367}, {u"B"_s, u"b"_s, 0, 0}};
    // Unlike a copied drawing, a copied original file keeps its values and colours. Copying file 0
    // turns A, B into A, A, B.
    model.cpyOriginalData(0, 0);
    QCOMPARE(originals.size(), 3u);
    QCOMPARE(originals[1], (OriginalFileInfo{u"A"_s, u"a"_s, 255, 26367}));
    QCOMPARE(originals[2].fileName, u"B"_s);
    // Index 2 is now the last file, so its copy is appended: A, A, B, B.
    model.cpyOriginalData(0, 2);
    QCOMPARE(originals.size(), 4u);
    QCOMPARE(originals[3].fileName, u"B"_s);
    QVERIFY(boxes.verify());
}

void TestClsDraw::copyOutside()
{
    // One box per refused call, in the order of the calls below; the title names the method that
    // refused.
    ExpectBoxes boxes{
        {u"インデックスが有効範囲にありません。( 9)"_s, controls::AnswerOk, u"エラー:clsDraw/cpyDrawData"_s},
        {u"インデックスが有効範囲にありません。( 9)"_s, controls::AnswerOk,
         u"エラー:clsDraw/cpyOriginalData"_s},
        {u"インデックスが有効範囲にありません。( 9)"_s, controls::AnswerOk,
         u"エラー:clsDraw/cpyOriginalData"_s}};
    clsDraw model;
    // Each call goes one past the end of a new model, which has one drawing with one file: drawing
    // 1, then file 1 of drawing 0, then file 0 of drawing 1.
    model.cpyDrawData(1);
    model.cpyOriginalData(0, 1);
    model.cpyOriginalData(1, 0);
    // An upper bound of 0 stands for one entry, so the refused calls added nothing.
    QCOMPARE(model.getUboundDraw(), 0);
    QCOMPARE(model.getUboundOriginal(0), 0);
    QVERIFY(boxes.verify());
}

// Runs without a GUI application, so no widget may be created in these tests. The .moc include
// below is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestClsDraw)
#include "test_clsdraw.moc"
