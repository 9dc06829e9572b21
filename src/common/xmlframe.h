#pragma once
// The text frame that every management file shares, and the writer that produces it.
//
// A file is Shift_JIS without a byte-order mark, one element per line, every line ended
// by CR LF: the declaration, the DOCTYPE naming the DTD, the root start tag with
// DTD_version="02", an empty line, the element lines, the root end tag and an empty line.
// Whatever is written reads back as it was held: tab, CR and LF are written as character
// references, characters that XML forbids are not written, and a character that
// Shift_JIS lacks is written as a numeric character reference.

#include "platform/error.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

/// "<" tag ">": a group start line.
QString fStartTag(const QString &tag);
/// "</" tag ">": a group end line.
QString fEndTag(const QString &tag);
/// A leaf line: the start tag, the escaped value and the end tag. The value is written
/// as held (not trimmed, not cut); an empty value gives the two tags side by side.
QString fXmlElement(const QString &value, const QString &tag);

/// The value with & " ' < > replaced by their entity references (in that order, so that
/// no reference is escaped twice), tab, CR and LF by character references, and the
/// characters that XML forbids left out.
QString escapeXmlValue(QStringView value);

/// Shows the save-failure message (exclamation icon, title "エラー"): the first line, the
/// path, and the error's description with its number.
void showSaveFailure(const QString &path, const platform::Error &error);

/// Collects the lines of one management file and saves them.
class FrameWriter
{
public:
    /// Starts the file with its four header lines.
    FrameWriter(const QString &rootName, const QString &dtdFileName);

    void startTag(const QString &tag);
    void endTag(const QString &tag);
    /// The line that fXmlElement(value, tag) gives, written straight into the file's bytes.
    void element(QStringView value, const QString &tag);
    /// A repeating leaf: one line for each entry that holds text, and one empty leaf when
    /// none does. An empty entry is never written in the middle: the reader ends a list
    /// at its first empty entry and would lose the ones after it.
    template <typename Entries> void listElements(const Entries &entries, const QString &tag)
    {
        bool written = false;
        for (const QString &entry : entries) {
            if (!entry.isEmpty()) {
                element(entry, tag);
                written = true;
            }
        }
        if (!written)
            element({}, tag);
    }
    /// The ソフトウェア情報 block with the program's own name, version and maker.
    void softwareInformation();

    /// The whole file: the lines so far, the root end tag and an empty line.
    QByteArray bytes() const;

    /// Replaces the file with bytes() only when all of it is written. On failure shows
    /// the save-failure message, leaves the old file as it was and returns false.
    bool save(const QString &path) const;

private:
    void line(const QString &text);

    QString m_root;
    QByteArray m_content;
};
