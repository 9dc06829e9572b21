/*
 * Loads a management file and moves a cursor through its elements. loadXml() must succeed and
 * setRootNode() must accept the root name before moves work; moveToChildNode() then goes down one
 * level, nodeText() reads the element there and backToParentNode() goes up. m_current is the
 * cursor and m_generation its depth, 1 at the root; the two must change together, because m_walks
 * is indexed by the depth.
 */
#include "common/xmlreader.h"

#include "common/product.h"
#include "controls/errortrap.h"
#include "controls/messagebox.h"

namespace {

const QString kLoadTitle = QStringLiteral("ファイルの読込み");
const QString kCannotRead = QStringLiteral("指定したファイルの読込みができません。");

} // namespace

bool clsXml::loadXml(const QString &inFileName)
{
    m_fileName = inFileName;
    m_generation = 0;
    m_current = XmlDocument::kNone;
    m_walks.clear();
    XmlDocument::LoadError error;
    try {
        if (m_document.load(inFileName, error))
            return true;
    } catch (...) {
        // Out of memory on a huge file, say: a load failure like any other.
        error = {false, controls::errorOf(std::current_exception()).description()};
    }
    m_document.clear();
    const QString text =
        error.invalidToken ? kCannotRead + QLatin1Char('\n') + inFileName +
                                 QStringLiteral(" 内に\n誤った記載が見つかりました。\n処理を中断します。")
                           : kCannotRead + QLatin1Char('\n') + inFileName + QLatin1Char('\n') + error.reason;
    if (!error.reason.isEmpty())
        controls::messageBox(text, controls::Buttons::Ok, controls::Icon::Exclamation, kLoadTitle);
    return false;
}

QString clsXml::childText(const QString &name, int index)
{
    if (!moveToChildNode(name, index))
        return {};
    QString text = nodeText();
    backToParentNode();
    return text;
}

QStringList clsXml::childTexts(const QString &name, int atMost)
{
    QStringList texts;
    // childText() gives an empty text both for a missing entry and for an empty one, so the list
    // ends at either: entries a, empty, c yield just a. With atMost at 0 nothing is read.
    for (QString text; int(texts.size()) < atMost && !(text = childText(name, int(texts.size()))).isEmpty();)
        texts << text;
    return texts;
}

bool clsXml::setRootNode(const QString &inRootTagName)
{
    m_current = XmlDocument::kNone;
    m_walks.clear();
    const int root = m_document.root();
    if (root == XmlDocument::kNone)
        return false;
    // nameId() gives kNone for a name that the document lacks, which equals no element's name, so
    // one comparison covers both a different root and an unknown name.
    if (m_document.nameOf(root) != m_document.nameId(inRootTagName)) {
        controls::messageBox(QStringLiteral("予期しないファイル形式です。\n") + m_fileName +
                                 QStringLiteral(": <") + inRootTagName +
                                 QStringLiteral("> タグは存在しません。"),
                             controls::Buttons::Ok, controls::Icon::None, product::kTitle);
        return false;
    }
    m_current = root;
    m_generation = 1;
    return true;
}

bool clsXml::moveToChildNode(const QString &inTagName, int index)
{
    if (m_current == XmlDocument::kNone)
        return false;
    const int name = m_document.nameId(inTagName);
    if (name == XmlDocument::kNone)
        return false;
    index = std::max(index, 0);
    if (m_walks.size() <= std::size_t(m_generation))
        m_walks.resize(std::size_t(m_generation) + 1);
    Walk &walk = m_walks[std::size_t(m_generation)];
    int count = 0;
    int node = m_document.firstChild(m_current);
    // Resumes at the last hit under the same parent with the same name, so reading indexes 0, 1, 2
    // in turn passes over the siblings once instead of starting anew each time. An index below the
    // remembered one starts again from the first child.
    if (walk.parent == m_current && walk.name == name && walk.index <= index) {
        count = walk.index;
        node = walk.node;
    }
    for (; node != XmlDocument::kNone; node = m_document.nextSibling(node)) {
        if (m_document.nameOf(node) != name)
            continue;
        if (count == index) {
            // Recorded only on a hit, and before m_current changes; a miss leaves cursor and walk
            // as they were.
            walk = {m_current, name, index, node};
            m_current = node;
            ++m_generation;
            return true;
        }
        ++count;
    }
    return false;
}

bool clsXml::backToParentNode()
{
    // Generation 1 is the root, which the cursor does not leave upwards.
    if (m_current == XmlDocument::kNone || m_generation < 2)
        return false;
    m_current = m_document.parent(m_current);
    --m_generation;
    return true;
}

QString clsXml::nodeText() const
{
    return m_current == XmlDocument::kNone ? QString() : m_document.text(m_current);
}
