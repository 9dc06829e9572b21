#pragma once
// A parsed management file, kept flat: every element in one array in document order, and
// the text that the file holds, in document order, in one buffer. The descendants of an
// element are the elements that follow it up to its end, and its text (its descendants'
// included) is one slice of the buffer, so no walk needs recursion or child lists.
//
// Text follows one layout rule: white space at an end of a text run that holds a line
// break is indentation and is dropped (a run of such space between elements vanishes);
// blanks without a line break, and every character written as a reference, are kept.

#include <QHash>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class XmlDocument
{
public:
    static constexpr int kNone = -1;

    struct LoadError {
        bool invalidToken = false; ///< a character that may not stand where it stands
        QString reason;            ///< Japanese, with the line number where one is known
    };

    /// Parses the file without opening any DTD or external entity. On failure the
    /// document is empty and error says why.
    bool load(const QString &path, LoadError &error);
    void clear();

    /// The document element, kNone when nothing is loaded.
    int root() const { return m_elements.empty() ? kNone : 0; }
    /// The id of an element name, kNone when no element of the document bears it.
    int nameId(const QString &name) const { return m_nameIds.value(name, kNone); }
    int nameOf(int element) const { return m_elements[std::size_t(element)].name; }
    int parent(int element) const { return m_elements[std::size_t(element)].parent; }
    /// The first child element, kNone when there is none.
    int firstChild(int element) const;
    /// The next element with the same parent, kNone after the last.
    int nextSibling(int element) const;
    /// The text of the element and of all its descendants, in document order.
    QString text(int element) const;

private:
    friend class XmlBuilder;

    struct Element {
        std::int32_t parent;
        std::int32_t name;
        std::int32_t end;       ///< one past its last descendant
        std::int32_t textBegin; ///< its text in m_text
        std::int32_t textEnd;
    };

    std::vector<Element> m_elements;
    std::string m_text; ///< UTF-8
    QHash<QString, int> m_nameIds;
};
