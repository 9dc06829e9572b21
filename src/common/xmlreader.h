#pragma once
// The reader through which every model walks its management file.
//
// Calling order: loadXml, setRootNode with the kind's root name, then any sequence of
// moveToChildNode / nodeText / backToParentNode. A failed load or a wrong root shows its
// message and returns false; any other fault (a lookup before a root was selected) shows
// nothing and returns false or an empty text.

#include "common/xmldocument.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

class clsXml
{
public:
    /// Parses the file; on failure shows the load message (title "ファイルの読込み").
    bool loadXml(const QString &inFileName);
    /// Makes the document element current when it bears that name (case included);
    /// otherwise shows the root message.
    bool setRootNode(const QString &inRootTagName);
    /// Makes the child element of that name at the 0-based index current (a negative
    /// index means the first). Walking the indexes upward continues where the last
    /// step stopped, so reading a whole list is linear.
    bool moveToChildNode(const QString &inTagName, int index);
    /// Moves to the parent, except from the document element.
    bool backToParentNode();
    /// The text of the child element of that name at the 0-based index, "" when there is
    /// none; the current element stays. This is how every reader reads a leaf.
    QString childText(const QString &name, int index = 0);
    /// The texts of the children of that name from the first on, up to the first one that
    /// is missing or empty (which ends a repeating leaf), and at most atMost of them.
    QStringList childTexts(const QString &name, int atMost = std::numeric_limits<int>::max());
    /// The text of the current element, its descendants' included.
    QString nodeText() const;
    /// Depth of the current element: 0 after loadXml, 1 at the document element.
    int generation() const { return m_generation; }

private:
    // Where the last walk from a parent at one depth stopped.
    struct Walk {
        int parent = XmlDocument::kNone;
        int name = XmlDocument::kNone;
        int index = 0;
        int node = XmlDocument::kNone;
    };

    XmlDocument m_document;
    QString m_fileName;
    int m_current = XmlDocument::kNone;
    int m_generation = 0;
    std::vector<Walk> m_walks; ///< by the depth of the parent
};
