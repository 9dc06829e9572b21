#include "support/reorder.h"

#include <QStringList>

#include <vector>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kHeaderLines = 4; // declaration, DOCTYPE, root start, empty line

struct Node {
    QString name;
    QStringList lines; ///< a leaf's line, or a group's start line
    QString endLine;   ///< empty for a leaf
    std::vector<Node> children;
};

QString nameOf(const QString &line)
{
    const qsizetype from = line.startsWith(QStringLiteral("</")) ? 2 : 1;
    return line.mid(from, line.indexOf(QLatin1Char('>')) - from);
}

// Reads the children of a group up to its end line (or the end of the lines).
std::vector<Node> parseChildren(const QStringList &lines, qsizetype &at)
{
    std::vector<Node> children;
    while (at < lines.size() && !lines[at].startsWith(QStringLiteral("</"))) {
        Node node{nameOf(lines[at]), {lines[at]}, {}, {}};
        const bool group = !lines[at++].contains(QStringLiteral("</"));
        if (group) {
            node.children = parseChildren(lines, at);
            node.endLine = lines[at++];
        }
        children.push_back(std::move(node));
    }
    return children;
}

void writeNodes(const std::vector<Node> &children, QStringList &out)
{
    // The unknown element holds a leaf of a name that the reader looks for here.
    QString leaf = QStringLiteral("予備");
    for (const Node &child : children) {
        if (child.endLine.isEmpty()) {
            leaf = child.name;
            break;
        }
    }
    out << QStringLiteral("<!-- 並べ替えた -->") << QString()
        << QStringLiteral("<余分な要素><%1>読まれない</%1></余分な要素>").arg(leaf);
    QStringList names;
    for (const Node &child : children) {
        if (!names.contains(child.name))
            names.prepend(child.name);
    }
    for (const QString &name : names) {
        for (const Node &child : children) {
            if (child.name != name)
                continue;
            out << child.lines;
            if (!child.endLine.isEmpty()) {
                writeNodes(child.children, out);
                out << child.endLine;
            }
        }
    }
}

} // namespace

QString reorderedXml(const QString &text)
{
    const QStringList lines = text.split(kLineEnd);
    QStringList out = lines.mid(0, kHeaderLines);
    qsizetype at = kHeaderLines;
    const std::vector<Node> children = parseChildren(lines, at);
    writeNodes(children, out);
    out << lines.mid(at);
    return out.join(kLineEnd);
}
