#pragma once
// A file on its way into Expat, decoded by the encoding that the file names.
//
// Shift_JIS always means code page 932 and is converted here, in chunks; UTF-8,
// UTF-16, US-ASCII and ISO-8859-1 Expat decodes itself; any other encoding goes through
// the platform's converter. Bytes that are invalid in the encoding fail the read: nothing
// is replaced or skipped.

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <expat.h>

class XmlInput
{
public:
    enum class Route {
        Expat,   ///< Expat decodes the bytes as they are
        Sjis,    ///< code page 932, converted here in chunks to UTF-16
        Convert, ///< another encoding, converted whole by the platform
    };

    /// How an ASCII character reaches the parser.
    enum class Units { Bytes, LittleEndian, BigEndian };

    struct Encoding {
        Route route = Route::Expat;
        QString name; ///< as the declaration names it
        Units units = Units::Bytes;
    };

    /// The encoding of a file from its first bytes: a byte-order mark, else the XML
    /// declaration, else UTF-8.
    static Encoding detect(QByteArrayView head);

    /// A reason that names its line: "3 行目: " and the text.
    static QString atLine(qint64 line, const QString &text);

    /// True when the parser reads the file's own bytes as UTF-8 (declared so, or undeclared).
    bool isUtf8() const;

    /// Opens the file and finds its encoding; false with a reason when it cannot be read.
    bool open(const QString &path, QString &reason);

    const Encoding &encoding() const { return m_encoding; }
    qint64 size() const { return m_file.size(); }
    /// The encoding to create the parser with, which overrides the declaration where the
    /// bytes are converted here; nullptr where Expat reads the declaration itself.
    const XML_Char *parserEncoding() const;

    /// Feeds the whole file to the parser. False on the first fault: a decoding or read
    /// fault sets reason; for a fault of the parser's own, reason stays empty.
    bool parse(XML_Parser parser, QString &reason);

private:
    bool parseAsIs(XML_Parser parser, QString &reason);
    bool parseSjis(XML_Parser parser, QString &reason);
    bool parseConverted(XML_Parser parser, QString &reason);
    /// The 1-based line of a byte offset of the file.
    qint64 lineAt(qint64 offset);
    static QString readFault();

    QFile m_file;
    QByteArray m_head;
    Encoding m_encoding;
};
