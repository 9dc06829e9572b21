/*
 * Checks clsXml, which loads an XML file and walks its tree by element name. The order is fixed:
 * loadXml parses, setRootNode selects the root, and only then do moveToChildNode and
 * backToParentNode shift a current position, whose depth generation reports and whose text
 * nodeText returns. A move that fails leaves that position where it was. Load failures and a wrong
 * root return false and show a message box, which the tests match through ExpectBoxes. The helpers
 * at the top build Shift_JIS input and read values in the way a data model would.
 */
#include "common/xmllimits.h"
#include "common/xmlreader.h"
#include "platform/codepage.h"
#include "support/boxes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTitle = QStringLiteral("ファイルの読込み");

/// A management file around body, in Shift_JIS, naming a DTD that is not there.
QByteArray framed(const QString &body, const QString &root = QStringLiteral("r"))
{
    return platform::toSjis(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n"
                                           "<!DOCTYPE r SYSTEM \"missing.dtd\">\r\n<") +
                            root + QStringLiteral(" DTD_version=\"02\">\r\n\r\n") + body +
                            QStringLiteral("</") + root + QStringLiteral(">\r\n\r\n"));
}

// The general message, which gives neither a line nor a reason.
QString invalidMessage(const QString &path)
{
    return QStringLiteral("指定したファイルの読込みができません。\n") + path +
           QStringLiteral(" 内に\n誤った記載が見つかりました。\n処理を中断します。");
}

QString reasonMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("指定したファイルの読込みができません。\n") + path + QLatin1Char('\n') + reason;
}

/// The text at a path of child names below the root (each the first of its name).
QString textAt(clsXml &xml, const QStringList &names)
{
    // Counts the moves that succeeded, so the same number of steps leads back and the caller's
    // position is restored even when a name is missing. For g/b with no b, depth ends at 1 and one
    // step is taken back.
    int depth = 0;
    for (const QString &name : names) {
        if (!xml.moveToChildNode(name, 0))
            break;
        ++depth;
    }
    // The marker tells a missing element from an empty one, whose text is an empty string. The
    // text has to be taken before the steps back change the position.
    const QString text = depth == names.size() ? xml.nodeText() : QStringLiteral("<missing>");
    while (depth-- > 0)
        xml.backToParentNode();
    return text;
}

/// What a model reads of the sample file: two leaves, then every record with its value.
QStringList readSample(clsXml &xml)
{
    QStringList values{textAt(xml, {QStringLiteral("名称")}), textAt(xml, {QStringLiteral("番号")})};
    // The index counts only children of this name, and the first index without a match ends the
    // loop. Each successful move is paired with a step back; without it the next search would look
    // inside the record.
    for (int i = 0; xml.moveToChildNode(QStringLiteral("記録"), i); ++i) {
        values << textAt(xml, {QStringLiteral("値")});
        xml.backToParentNode();
    }
    return values;
}

} // namespace

class TestXmlReader : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void readsValues_data();
    void readsValues();
    void readsRegardlessOfLayout();
    void walks();
    void refusesAnotherRoot_data();
    void refusesAnotherRoot();
    void reportsLoadFailures_data();
    void reportsLoadFailures();
    void reportsMissingFile();
    void decodesByDeclaredEncoding_data();
    void decodesByDeclaredEncoding();
    void readsShiftJisAcrossChunks();
    void readsDeepNesting();
    void readsManySiblingsInLinearTime();
    void composesLimitMessage();

private:
    // The default name is reused, so a later row overwrites test.xml. The file is closed when the
    // function returns, so its content is complete before a path reaches loadXml.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("test.xml"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // QVERIFY leaves a function without a value and cannot be used in one that returns a path,
        // so a failed write ends the run.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return path;
    }

    QTemporaryDir m_dir;
};

void TestXmlReader::readsValues_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("value");
    const QStringList v{QStringLiteral("v")};
    QTest::newRow("entities") << QStringLiteral("<v>&amp;&quot;&apos;&lt;&gt;</v>") << v
                              << QStringLiteral("&\"'<>");
    QTest::newRow("escaped reference") << QStringLiteral("<v>&amp;amp;</v>") << v << QStringLiteral("&amp;");
    QTest::newRow("empty") << QStringLiteral("<v></v>") << v << QString();
    QTest::newRow("self-closing") << QStringLiteral("<v/>") << v << QString();
    QTest::newRow("blanks at both ends") << QStringLiteral("<v>  x  </v>") << v << QStringLiteral("  x  ");
    // Blanks without a line break are data and stay, even when the value holds nothing else.
    QTest::newRow("blanks only") << QStringLiteral("<v>   </v>") << v << QStringLiteral("   ");
    // A run of white space at either end that contains a line break is layout and is dropped
    // together with its blanks.
    QTest::newRow("indented value") << QStringLiteral("<v>\r\n    値\r\n  </v>") << v << QStringLiteral("値");
    QTest::newRow("break after blanks") << QStringLiteral("<v>x  \r\n</v>") << v << QStringLiteral("x");
    // Only the ends are stripped. The inner CR LF becomes a single LF, as XML prescribes for line
    // ends.
    QTest::newRow("inner breaks kept") << QStringLiteral("<v>a\r\n b</v>") << v << QStringLiteral("a\n b");
    // Characters written as references are data, even where the same characters typed directly
    // would be layout.
    QTest::newRow("references") << QStringLiteral("<v>&#10;x&#9;&#13;</v>") << v << QStringLiteral("\nx\t\r");
    // The runs on both sides of the reference contain breaks and go; the line feed from the
    // reference is all that is left.
    QTest::newRow("reference then layout")
        << QStringLiteral("<v>\r\n  &#10;\r\n  </v>") << v << QStringLiteral("\n");
    // The referenced blank already begins the value, so the break after it lies inside and is kept
    // as LF: blank, LF, blank, x.
    QTest::newRow("reference ends layout")
        << QStringLiteral("<v>&#32;\r\n x</v>") << v << QStringLiteral(" \n x");
    // U+3000 is not white space in XML, so stripping the layout stops in front of it.
    QTest::newRow("ideographic blank kept")
        << QStringLiteral("<v>\r\n　値　\r\n</v>") << v << QStringLiteral("　値　");
    // The break at the start of a CDATA section is data as well; only its CR LF is reduced to LF.
    QTest::newRow("cdata") << QStringLiteral("<v><![CDATA[\r\n <&> ]]></v>") << v
                           << QStringLiteral("\n <&> ");
    QTest::newRow("comment inside") << QStringLiteral("<v>a<!-- c -->b</v>") << v << QStringLiteral("ab");
    // The text of an element is that of all its descendants in document order: "1", "2" and " 3".
    // The breaks between the tags add nothing, while the blank before 3 has no break beside it and
    // stays.
    QTest::newRow("text of descendants") << QStringLiteral("<g>\r\n  <a>1</a>\r\n  <b>2<c> 3</c></b>\r\n</g>")
                                         << QStringList{QStringLiteral("g")} << QStringLiteral("12 3");
    QTest::newRow("nested leaf") << QStringLiteral("<g>\r\n<a>1</a>\r\n<b>2</b>\r\n</g>")
                                 << QStringList{QStringLiteral("g"), QStringLiteral("b")}
                                 << QStringLiteral("2");
    QTest::newRow("missing leaf") << QStringLiteral("<w>1</w>") << v << QStringLiteral("<missing>");
}

void TestXmlReader::readsValues()
{
    QFETCH(QString, body);
    QFETCH(QStringList, names);
    QFETCH(QString, value);
    ExpectBoxes boxes;
    clsXml xml;
    QVERIFY(xml.loadXml(write(framed(body))));
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    QCOMPARE(textAt(xml, names), value);
    QVERIFY(boxes.verify());
}

void TestXmlReader::readsRegardlessOfLayout()
{
    const QString plain =
        QStringLiteral("<名称>本館</名称>\r\n<番号>12</番号>\r\n"
                       "<記録>\r\n<値>一</値>\r\n</記録>\r\n<記録>\r\n<値>二</値>\r\n</記録>\r\n");
    // The same two records and leaves, mixed with a comment, a processing instruction, an
    // attribute and unknown elements. The second 番号 must lose to the first, and the 値 directly
    // below the root must not be taken for that of a record.
    const QString shuffled = QStringLiteral(
        "<!-- a comment -->\r\n\r\n<記録><値>一</値><余分>x</余分></記録>\r\n  <名前>別</名前>\r\n"
        "<番号>12</番号><番号>99</番号>\r\n\t<記録>\r\n\t\t<値>二</値>\r\n\t</記録>\r\n<?pi data?>\r\n"
        "<名称 属性=\"a\">本館</名称>\r\n<値>外</値>\r\n");
    ExpectBoxes boxes;
    clsXml xml;
    QVERIFY(xml.loadXml(write(framed(plain), QStringLiteral("plain.xml"))));
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    const QStringList expected = readSample(xml);
    // The plain reading is checked by itself first; otherwise two equally wrong readings would
    // pass the comparison below.
    QCOMPARE(expected, (QStringList{QStringLiteral("本館"), QStringLiteral("12"), QStringLiteral("一"),
                                    QStringLiteral("二")}));
    // The second file replaces the first in the same object, and the root is selected again as
    // after the first load.
    QVERIFY(xml.loadXml(write(framed(shuffled), QStringLiteral("shuffled.xml"))));
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    QCOMPARE(readSample(xml), expected);
    QVERIFY(boxes.verify());
}

void TestXmlReader::walks()
{
    ExpectBoxes boxes;
    clsXml xml;
    QVERIFY(!xml.moveToChildNode(QStringLiteral("a"), 0)); // nothing loaded yet
    QCOMPARE(xml.nodeText(), QString());
    // The index counts only elements of the name asked for, so a at index 2 is the one holding "2"
    // although b stands between them.
    QVERIFY(xml.loadXml(write(framed(QStringLiteral("<a>0</a><b>x</b><a>1</a><a>2</a>")))));
    // A loaded document without a selected root has depth 0; the root is 1 and its children are 2.
    QCOMPARE(xml.generation(), 0);
    QVERIFY(!xml.moveToChildNode(QStringLiteral("a"), 0)); // no root selected
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    QCOMPARE(xml.generation(), 1);
    // The root has no parent, and the refused step leaves the position on the root, from which the
    // next move starts.
    QVERIFY(!xml.backToParentNode());
    QVERIFY(xml.moveToChildNode(QStringLiteral("a"), 2));
    QCOMPARE(xml.nodeText(), QStringLiteral("2"));
    QCOMPARE(xml.generation(), 2);
    QVERIFY(!xml.moveToChildNode(QStringLiteral("a"), 0)); // a leaf has no children
    QCOMPARE(xml.generation(), 2);
    QVERIFY(xml.backToParentNode());
    // A lower index after a higher one, a negative index, one past the end, a name in
    // another case.
    QVERIFY(xml.moveToChildNode(QStringLiteral("a"), 1));
    // The earlier sibling must be found even if the search keeps its last place to make forward
    // walks fast.
    QCOMPARE(xml.nodeText(), QStringLiteral("1"));
    QVERIFY(xml.backToParentNode());
    // A negative index counts as 0 instead of failing.
    QVERIFY(xml.moveToChildNode(QStringLiteral("a"), -5));
    QCOMPARE(xml.nodeText(), QStringLiteral("0"));
    QVERIFY(xml.backToParentNode());
    QVERIFY(!xml.moveToChildNode(QStringLiteral("a"), 3));
    QVERIFY(!xml.moveToChildNode(QStringLiteral("A"), 0));
    QCOMPARE(xml.generation(), 1);
    // After the two failed moves the position is still the root, whose text joins all four
    // children: 0, x, 1 and 2.
    QCOMPARE(xml.nodeText(), QStringLiteral("0x12"));
    QVERIFY(boxes.verify());
}

void TestXmlReader::refusesAnotherRoot_data()
{
    QTest::addColumn<QString>("root");
    QTest::newRow("other name") << QStringLiteral("reportdata");
    QTest::newRow("other case") << QStringLiteral("R");
}

void TestXmlReader::refusesAnotherRoot()
{
    QFETCH(QString, root);
    const QString path = write(framed(QStringLiteral("<a>1</a>"), root));
    ExpectBoxes boxes{{QStringLiteral("予期しないファイル形式です。\n") + path +
                           QStringLiteral(": <r> タグは存在しません。"),
                       controls::AnswerOk, QStringLiteral("Velmora2012")}};
    clsXml xml;
    // Loading succeeds because the file is well-formed, and the mismatch with the name in the
    // DOCTYPE is no obstacle. Only setRootNode, which knows the expected name, refuses it.
    QVERIFY(xml.loadXml(path));
    QVERIFY(!xml.setRootNode(QStringLiteral("r")));
    // The refusal leaves no root selected, so a move finds nothing even though a exists in the
    // file.
    QVERIFY(!xml.moveToChildNode(QStringLiteral("a"), 0));
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().at(0).icon, controls::Icon::None);
}

void TestXmlReader::reportsLoadFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); ///< empty: the message of a misplaced character
    const QString nine = QStringLiteral("<a>1</a>\r\n").repeated(8); // the header holds four lines
    QTest::newRow("bare ampersand") << framed(QStringLiteral("<a>A & B</a>")) << QString();
    QTest::newRow("bare less-than") << framed(QStringLiteral("<a>1 < 2</a>")) << QString();
    QTest::newRow("invalid UTF-8") << QByteArray("<?xml version=\"1.0\"?>\n<r>\xff</r>") << QString();
    // The bad bytes replace X after the encoding, since toSjis is given only proper text. 0x82
    // begins a double-byte character, but 0x20 cannot be its second byte. X occurs nowhere else in
    // the framed text, so replace touches just this spot.
    QTest::newRow("invalid Shift_JIS pair")
        << framed(nine + QStringLiteral("<a>X</a>")).replace('X', "\x82\x20")
        << QStringLiteral("13 行目: Shift_JIS として正しくない文字があります。");
    QTest::newRow("Shift_JIS byte without a character")
        << framed(QStringLiteral("<a>X</a>")).replace('X', "\xa0")
        << QStringLiteral("5 行目: Shift_JIS として正しくない文字があります。");
    QTest::newRow("lead byte at the end")
        << framed(QString()).append('\x82')
        << QStringLiteral("7 行目: Shift_JIS として正しくない文字があります。");
    QTest::newRow("earlier fault first") << framed(QStringLiteral("<a>\r\n</b>\r\nX")).replace('X', "\xa0")
                                         << QStringLiteral("6 行目: 開始タグと終了タグが対応していません。");
    QTest::newRow("truncated") << framed(QStringLiteral("<g>\r\n<a>1</a>\r\n")).chopped(8)
                               << QStringLiteral("7 行目: タグが閉じられていません。");
    QTest::newRow("cut inside a tag")
        << QByteArray("<r><a>1</a><b") << QStringLiteral("1 行目: 記述が途中で終わっています。");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("1 行目: 要素がありません。");
    // The named DTD is not read, and the message can give the name of the entity. The next row has
    // no DOCTYPE and gets only the line.
    QTest::newRow("undefined entity")
        << framed(QStringLiteral("<a>&nbsp;</a>"))
        << QStringLiteral("5 行目: 定義されていない実体 &nbsp; が参照されています。");
    QTest::newRow("undefined entity, no DTD")
        << QByteArray("<r>\n<a>&nbsp;</a></r>")
        << QStringLiteral("2 行目: 定義されていない実体が参照されています。");
    // The entity points to test.xml, the file being loaded, so the refusal cannot come from a
    // missing file.
    QTest::newRow("external entity") << QByteArray(
                                            "<!DOCTYPE r [<!ENTITY x SYSTEM \"test.xml\">]>\n<r>&x;</r>")
                                     << QStringLiteral("2 行目: 外部実体は読み込めません。");
    // Declarations outside the file are not read, so what they would declare is undefined.
    QTest::newRow("external parameter entity")
        << QByteArray("<!DOCTYPE r [<!ENTITY % x SYSTEM \"test.xml\">\n%x;]>\n<r>&y;</r>")
        << QStringLiteral("3 行目: 定義されていない実体 &y; が参照されています。");
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><r/>")
                                      << QStringLiteral("1 行目: 文字コード x-none には対応していません。");
    QTest::newRow("junk after the root")
        << QByteArray("<r/>\n<s/>") << QStringLiteral("2 行目: ルート要素の後に余分な記述があります。");

    // Bad input: the message in time linear in the size, and no crash.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY l0 \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        laughs += QStringLiteral("<!ENTITY l%1 \"%2\">\n")
                      .arg(i)
                      .arg(QStringLiteral("&l%1;").arg(i - 1).repeated(10))
                      .toLatin1();
    laughs += "]>\n<r>&l9;</r>";
    QTest::newRow("billion laughs") << laughs
                                    << QStringLiteral("14 行目: 実体の展開で内容が大きくなりすぎます。");
    QByteArray chain = "<!DOCTYPE r [\n";
    for (int i = 0; i < 100000; ++i)
        chain += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i + 1) + ";\">\n";
    chain += "]>\n<r>&e0;</r>";
    QTest::newRow("chain of entities") << chain << QStringLiteral("258 行目: 実体の宣言が多すぎます。");
    QByteArray binary(200000, '\0');
    // The fixed seed yields the same bytes in every run, so a failure can be repeated.
    QRandomGenerator random(2012);
    for (char &c : binary)
        c = char(random.bounded(256));
    QTest::newRow("binary") << binary << QString();
    QTest::newRow("binary after a header") << framed(QString()).left(120) + binary << QString();
}

void TestXmlReader::reportsLoadFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = write(bytes);
    ExpectBoxes boxes{
        {reason.isEmpty() ? invalidMessage(path) : reasonMessage(path, reason), controls::AnswerOk, kTitle}};
    clsXml xml;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!xml.loadXml(path));
    // Guards the rows with entities and binary data against more than linear work; a failure
    // prints the milliseconds taken.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // A failed load leaves no root to select. The list holds a single box, so this call has to
    // fail silently.
    QVERIFY(!xml.setRootNode(QStringLiteral("r")));
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().at(0).icon, controls::Icon::Exclamation);
}

void TestXmlReader::reportsMissingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("none.xml"));
    // The reason has no line number, because nothing was read.
    ExpectBoxes boxes{
        {reasonMessage(path, QStringLiteral("ファイルが見つかりません。")), controls::AnswerOk, kTitle}};
    clsXml xml;
    QVERIFY(!xml.loadXml(path));
    QVERIFY(boxes.verify());
}

void TestXmlReader::decodesByDeclaredEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");
    // Layout, blanks and references in every encoding; ① 髙 ～ are code page 932 only.
    const QString body = QStringLiteral("<r>\r\n  <v>\r\n    &#10; %1 \r\n  </v>\r\n</r>\r\n");
    const QString cp932 = QStringLiteral("①髙～あ");
    const QString plain = QStringLiteral("あア亜");
    // Only puts the encoding name into the declaration. The caller has to encode the result to
    // match, or the row would test a false declaration.
    auto document = [&](const QString &encoding, const QString &text) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n").arg(encoding) + body.arg(text);
    };
    // Writes the byte-order mark and then the two bytes of each code unit in the chosen order,
    // independent of the machine: あ, U+3042, becomes 42 30 or, with bigEndian, 30 42.
    auto utf16 = [](const QString &text, bool bigEndian) {
        QByteArray out(bigEndian ? "\xfe\xff" : "\xff\xfe");
        for (const QChar c : text) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
        }
        return out;
    };
    // What remains of body: the layout before the reference and after the text is dropped, while
    // the referenced line feed and the blank behind it stay.
    const QString expected = QStringLiteral("\n %1");
    QTest::newRow("Shift_JIS") << platform::toSjis(document(QStringLiteral("Shift_JIS"), cp932))
                               << expected.arg(cp932);
    QTest::newRow("Windows-31J") << platform::toSjis(document(QStringLiteral("Windows-31J"), cp932))
                                 << expected.arg(cp932);
    QTest::newRow("UTF-8") << document(QStringLiteral("UTF-8"), cp932).toUtf8() << expected.arg(cp932);
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf") +
                                           document(QStringLiteral("utf-8"), cp932).toUtf8()
                                    << expected.arg(cp932);
    // Without a declaration or a byte-order mark, XML is read as UTF-8.
    QTest::newRow("no declaration") << body.arg(cp932).toUtf8() << expected.arg(cp932);
    QTest::newRow("UTF-16LE") << utf16(document(QStringLiteral("UTF-16"), cp932), false)
                              << expected.arg(cp932);
    QTest::newRow("UTF-16BE") << utf16(document(QStringLiteral("UTF-16"), cp932), true)
                              << expected.arg(cp932);
    // The text is limited to characters that EUC-JP has, given as bytes: A4 A2, A5 A2 and B0 A1
    // are あ, ア and 亜.
    QTest::newRow("EUC-JP")
        << QByteArray("<?xml version=\"1.0\" encoding=\"EUC-JP\"?><r><v>\xa4\xa2\xa5\xa2\xb0\xa1</v></r>")
        << plain;
    // The reference inside the entity is resolved too, so &amp; arrives as a plain ampersand.
    QTest::newRow("internal entity") << QByteArray(
                                            "<!DOCTYPE r [<!ENTITY co \"A &amp; B\">]><r><v>&co;</v></r>")
                                     << QStringLiteral("A & B");
}

void TestXmlReader::decodesByDeclaredEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    ExpectBoxes boxes;
    clsXml xml;
    QVERIFY(xml.loadXml(write(bytes)));
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    QCOMPARE(textAt(xml, {QStringLiteral("v")}), value);
    QVERIFY(boxes.verify());
}

void TestXmlReader::readsShiftJisAcrossChunks()
{
    // A double-byte character at every position around the ends of the first chunks.
    const QByteArray head = framed(QString()).left(framed(QString()).indexOf("</r>")) + "<v>";
    const QByteArray tail = platform::toSjis(QStringLiteral("あ</v></r>"));
    clsXml xml;
    for (const qsizetype boundary : {64 * 1024, 128 * 1024}) {
        // at is the offset of the first byte of あ. At boundary - 2 the character ends exactly at
        // the boundary, at boundary - 1 its two bytes lie on either side, and the last two offsets
        // place it behind. A decoder that forgets a lead byte between chunks fails in the second
        // case.
        for (qsizetype at = boundary - 2; at <= boundary + 1; ++at) {
            // Filling up to at means subtracting the length of head, whose bytes count towards the
            // offset too.
            const QByteArray padding(at - head.size(), 'x');
            QVERIFY(xml.loadXml(write(head + padding + tail)));
            QVERIFY(xml.setRootNode(QStringLiteral("r")));
            QCOMPARE(textAt(xml, {QStringLiteral("v")}), QString::fromLatin1(padding) + QStringLiteral("あ"));
        }
    }
}

void TestXmlReader::readsDeepNesting()
{
    // Deep enough that one recursive call per level, in parsing, collecting text or freeing the
    // tree, could exhaust the stack.
    constexpr int kDepth = 100000;
    const QByteArray bytes = framed(QStringLiteral("<d>").repeated(kDepth) + QStringLiteral("底") +
                                    QStringLiteral("</d>").repeated(kDepth));
    clsXml xml;
    QVERIFY(xml.loadXml(write(bytes)));
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    // Read from the root, so the text has to be collected through all the levels.
    QCOMPARE(xml.nodeText(), QStringLiteral("底"));
    while (xml.moveToChildNode(QStringLiteral("d"), 0)) {
    }
    // The root counts as 1 and each d adds one, which gives 100001.
    QCOMPARE(xml.generation(), kDepth + 1);
    QCOMPARE(xml.nodeText(), QStringLiteral("底"));
    // Ends when the step back is refused at the root, hence the depth of 1 below.
    while (xml.backToParentNode()) {
    }
    QCOMPARE(xml.generation(), 1);
}

void TestXmlReader::readsManySiblingsInLinearTime()
{
    // Every record preceded by an element of another name, as leaves precede records.
    constexpr int kCount = 100000;
    QString body;
    for (int i = 0; i < kCount; ++i)
        body += QStringLiteral("<x/><s>%1</s>\r\n").arg(i);
    clsXml xml;
    QVERIFY(xml.loadXml(write(framed(body))));
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    // Started after loading, so the limit applies to the walk alone.
    QElapsedTimer timer;
    timer.start();
    int i = 0;
    for (; xml.moveToChildNode(QStringLiteral("s"), i); ++i) {
        // Leaving the loop on a wrong text keeps i below kCount, so the comparison afterwards
        // catches wrong values as well as missing siblings.
        if (xml.nodeText() != QString::number(i))
            break;
        xml.backToParentNode();
    }
    QCOMPARE(i, kCount);
    // A walk from the first child every time would take minutes.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void TestXmlReader::composesLimitMessage()
{
    // Each name is followed by a blank, and true adds <予備> after the last. With false, as in the
    // next case, that last blank stays in front of the line break.
    QCOMPARE(limitMessage({QStringLiteral("資料情報")}, true),
             QStringLiteral("以下の項目の要素数が制限を超えました。\n<資料情報> <予備>\n処理を中止します。"));
    QCOMPARE(limitMessage({QStringLiteral("施設情報"), QStringLiteral("建築物情報")}, false),
             QStringLiteral(
                 "以下の項目の要素数が制限を超えました。\n<施設情報> <建築物情報> \n処理を中止します。"));
    ExpectBoxes boxes{{QStringLiteral("以下の項目の要素数が制限を超えました。\n<予備>\n処理を中止します。"),
                       controls::AnswerOk, QStringLiteral("エラー")}};
    // Without names only <予備> is listed. The composed text is shown in a box, which has to be
    // expected before this call.
    showLimitMessage({}, true);
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().at(0).icon, controls::Icon::Exclamation);
}

QTEST_GUILESS_MAIN(TestXmlReader)
#include "test_xmlreader.moc"
