/*
 * Checks how FrameWriter builds a management file in Shift_JIS and saves it. Tags and elements
 * appear in the order of the calls, between a header and the end tag of the root; bytes returns
 * the encoded document and save stores the same bytes. The round trip saves a file and reads it
 * back with clsXml, so writer and reader have to agree on what is data and what is layout. All
 * tests share one temporary directory, and the rows of the round trip overwrite the same r.xml.
 */
#include "common/product.h"
#include "common/xmlframe.h"
#include "common/xmlreader.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/boxes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestXmlFrame : public QObject
{
    Q_OBJECT
private slots:
    void writesElementLines();
    void escapesValues_data();
    void escapesValues();
    void writesTheFrame();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void savesWholeFile();
    void reportsSaveFailure();

private:
    QTemporaryDir m_dir;
};

void TestXmlFrame::writesElementLines()
{
    QCOMPARE(fStartTag(QStringLiteral("資料情報")), QStringLiteral("<資料情報>"));
    QCOMPARE(fEndTag(QStringLiteral("資料情報")), QStringLiteral("</資料情報>"));
    // The value comes first and the tag name second, the reverse of how they appear in the output.
    QCOMPARE(fXmlElement(QStringLiteral("A&B"), QStringLiteral("名")), QStringLiteral("<名>A&amp;B</名>"));
    QCOMPARE(fXmlElement(QString(), QStringLiteral("名")), QStringLiteral("<名></名>"));
}

void TestXmlFrame::escapesValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("reserved") << QStringLiteral("&\"'<>") << QStringLiteral("&amp;&quot;&apos;&lt;&gt;");
    // An ampersand is escaped even where it begins something that looks like a reference;
    // otherwise the five characters typed would be read back as a single &.
    QTest::newRow("reference typed") << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
    QTest::newRow("blanks as held") << QStringLiteral("  a b  ") << QStringLiteral("  a b  ");
    // These go out as references because an XML parser turns a literal CR LF into LF, and the
    // reader drops line breaks at the ends of a value as layout.
    QTest::newRow("tab CR LF") << QStringLiteral("a\tb\r\nc") << QStringLiteral("a&#9;b&#13;&#10;c");
    // XML 1.0 forbids U+0001 and U+001F, which are dropped, but allows U+007F. The literal is
    // split because b would otherwise be read as one more hex digit of \x7f.
    QTest::newRow("forbidden controls") << QStringLiteral("a\x01\x1f\x7f"
                                                          "b")
                                        << QStringLiteral("a\x7f"
                                                          "b");
    QTest::newRow("non-characters") << QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF) +
                                           QStringLiteral("b")
                                    << QStringLiteral("ab");
    // Each surrogate lacks its partner because the letter stands between them, so both are
    // dropped. The next row has the same two units side by side, where they form one character and
    // stay.
    QTest::newRow("lone surrogates") << QString(QChar(0xD842)) + QStringLiteral("a") + QChar(0xDFB7)
                                     << QStringLiteral("a");
    QTest::newRow("surrogate pair") << QStringLiteral("𠮷") << QStringLiteral("𠮷");
}

void TestXmlFrame::escapesValues()
{
    QFETCH(QString, value);
    QFETCH(QString, escaped);
    QCOMPARE(escapeXmlValue(value), escaped);
}

void TestXmlFrame::writesTheFrame()
{
    FrameWriter writer(QStringLiteral("reportdata"), QStringLiteral("REP_B02.DTD"));
    writer.softwareInformation();
    writer.startTag(QStringLiteral("資料情報"));
    writer.element(QStringLiteral("①𠮷\n"), QStringLiteral("資料名"));
    writer.element(QString(), QStringLiteral("備考"));
    writer.endTag(QStringLiteral("資料情報"));
    // No call here closes the root: bytes itself adds its end tag and the empty line after it.
    const QByteArray bytes = writer.bytes();

    // ① has a code in code page 932 and stands as itself, while 𠮷 has none and becomes &#x20BB7;.
    // The contact is escaped here because its text comes from the product data rather than from
    // this literal.
    const QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n"
                                            "<!DOCTYPE reportdata SYSTEM \"REP_B02.DTD\">\r\n"
                                            "<reportdata DTD_version=\"02\">\r\n"
                                            "\r\n"
                                            "<ソフトウェア情報>\r\n"
                                            "<ソフトウェア名>電子成果品Quenlatシステム</ソフトウェア名>\r\n"
                                            "<バージョン情報>3.0</バージョン情報>\r\n"
                                            "<メーカ名>Solvane</メーカ名>\r\n"
                                            "<メーカ連絡先>%1</メーカ連絡先>\r\n"
                                            "<ソフトメーカ用TAG></ソフトメーカ用TAG>\r\n"
                                            "</ソフトウェア情報>\r\n"
                                            "<資料情報>\r\n"
                                            "<資料名>①&#x20BB7;&#10;</資料名>\r\n"
                                            "<備考></備考>\r\n"
                                            "</資料情報>\r\n"
                                            "</reportdata>\r\n"
                                            "\r\n")
                                 .arg(escapeXmlValue(product::makerContact()));
    // If the bytes cannot be decoded, the fallback text makes the comparison fail with a readable
    // reason.
    QCOMPARE(platform::fromSjis(bytes).value_or(QStringLiteral("<not Shift_JIS>")), expected);
    QVERIFY(bytes.startsWith('<'));                                // no byte-order mark
    // Fixed bytes check the encoding itself: an error shared by the encoder and fromSjis would
    // cancel out in the comparison above.
    QVERIFY(bytes.contains("<\x8e\x91\x97\xbf\x96\xbc>\x87\x40")); // <資料名>① in code page 932
    QVERIFY(bytes.endsWith("</reportdata>\r\n\r\n"));
    // Equal counts mean that no line feed stands without a carriage return before it.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
}

void TestXmlFrame::readsBackWhatItWrote_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");
    // These have to come back unchanged. The breaks and tabs survive because they are written as
    // references, and so do é and U+0085, which have no Shift_JIS code.
    const QStringList same{QStringLiteral("&\"'<>"),
                           QStringLiteral("&amp;"),
                           QString(),
                           QStringLiteral("  前後に空白  "),
                           QStringLiteral(" "),
                           QStringLiteral("\n  字下げ\n"),
                           QStringLiteral("一行目\r\n二行目\t"),
                           QStringLiteral("①髙～ｱ"),
                           QStringLiteral("𠮷é\u0085"),
                           QStringLiteral("<b>太字</b>")};
    for (const QString &value : same)
        QTest::newRow(qPrintable(value)) << value << value;
    QTest::newRow("forbidden dropped") << QStringLiteral("a\x0b"
                                                         "b")
                                       << QStringLiteral("ab");
    // Both characters share the Shift_JIS code 81 60, which code page 932 decodes as U+FF5E, so
    // the original form cannot be recovered.
    QTest::newRow("wave dash as its twin") << QStringLiteral("〜") << QStringLiteral("～");
}

void TestXmlFrame::readsBackWhatItWrote()
{
    QFETCH(QString, value);
    QFETCH(QString, read);
    FrameWriter writer(QStringLiteral("r"), QStringLiteral("R.DTD"));
    // Puts another element before g, so the reader has to find g by name and not by position.
    writer.softwareInformation();
    writer.startTag(QStringLiteral("g"));
    writer.element(value, QStringLiteral("v"));
    writer.endTag(QStringLiteral("g"));
    const QString path = m_dir.filePath(QStringLiteral("r.xml"));
    // The list is empty, so a box from either saving or loading fails the row.
    ExpectBoxes boxes;
    QVERIFY(writer.save(path));
    clsXml xml;
    QVERIFY(xml.loadXml(path));
    QVERIFY(xml.setRootNode(QStringLiteral("r")));
    QVERIFY(xml.moveToChildNode(QStringLiteral("g"), 0));
    QVERIFY(xml.moveToChildNode(QStringLiteral("v"), 0));
    QCOMPARE(xml.nodeText(), read);
    QVERIFY(boxes.verify());
}

void TestXmlFrame::savesWholeFile()
{
    const QString path = m_dir.filePath(QStringLiteral("INDEX_D.XML"));
    // The old content is longer than a file header would hide: if save wrote over it without
    // truncating, leftover bytes could remain at the end.
    platform::replaceFile(path, "old content that is longer than the new one");
    FrameWriter writer(QStringLiteral("r"), QStringLiteral("R.DTD"));
    writer.element(QStringLiteral("値"), QStringLiteral("v"));
    ExpectBoxes boxes;
    QVERIFY(writer.save(path));
    QCOMPARE(platform::readFile(path), writer.bytes());
    QVERIFY(boxes.verify());
}

void TestXmlFrame::reportsSaveFailure()
{
    // A read-only file is refused and stays as it was.
    const QString path = m_dir.filePath(QStringLiteral("READONLY.XML"));
    platform::replaceFile(path, "old");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QString description;
    // The probe fetches the error text that the system gives for this very file, so the expected
    // message does not depend on platform wording. Should the probe succeed, the description stays
    // empty and the check below stops the test.
    try {
        platform::replaceFile(path, "probe");
    } catch (const platform::Error &error) {
        description = error.boxText();
    }
    QVERIFY(!description.isEmpty());
    ExpectBoxes boxes{{QStringLiteral("ファイルの保存中にエラーが発生しました。\n") + path +
                           QLatin1Char('\n') + description,
                       controls::AnswerOk, QStringLiteral("エラー")}};
    const FrameWriter writer(QStringLiteral("r"), QStringLiteral("R.DTD"));
    QVERIFY(!writer.save(path));
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().at(0).icon, controls::Icon::Exclamation);
    // The refused save must leave the earlier content in place, neither emptied nor partly
    // written.
    QCOMPARE(platform::readFile(path), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestXmlFrame)
#include "test_xmlframe.moc"
