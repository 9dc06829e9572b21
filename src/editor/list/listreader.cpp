// The reader of the list files: it walks the records of the root by their index and
// takes each leaf from the first child of its name, so the order of the elements and
// anything else between them play no part. A list of entries ends at its first empty one.

#include "common/xmllimits.h"
#include "controls/errortrap.h"
#include "editor/list/listmodel.h"

struct ListModel::LimitFlags {
    bool records = false;
    bool originals = false;
    bool reserves = false;
    bool all() const { return records && originals && reserves; }
};

namespace {

/// Reads the entries of a repeating leaf up to the first empty or missing one into a
/// list that keeps at least one entry. True when more than limit entries were read.
bool readEntries(clsXml &xml, const QString &name, std::vector<QString> &list, int limit)
{
    const int atMost = limit == std::numeric_limits<int>::max() ? limit : limit + 1;
    QStringList texts = xml.childTexts(name, atMost);
    list.clear();
    list.reserve(std::size_t(std::max<qsizetype>(texts.size(), 1)));
    for (QString &text : texts)
        list.push_back(std::move(text));
    if (list.empty())
        list.emplace_back();
    return int(texts.size()) > limit;
}

} // namespace

bool ListModel::read(const QString &path, const QString &rootName)
{
    return controls::quietly(false,
                             [&] { return m_xml.loadXml(path) && m_xml.setRootNode(rootName) && walk(); });
}

bool ListModel::walk()
{
    LimitFlags flags;
    const QString &recordName = name(m_layout.record);
    for (int i = 0; m_xml.moveToChildNode(recordName, i);) {
        const auto count = static_cast<std::size_t>(i) + 1;
        if (m_records.size() > count)
            m_records.resize(count);
        else if (m_records.size() < count)
            m_records.push_back(emptyRecord());
        readRecord(m_records.back(), flags);
        m_xml.backToParentNode();
        if (++i > kMaxTopRecords)
            flags.records = true;
        if (flags.all())
            break;
    }
    if (!flags.records && !flags.originals && !flags.reserves)
        return true;
    QStringList groups;
    if (flags.records)
        groups << recordName;
    if (flags.originals)
        groups << name(m_layout.original);
    showLimitMessage(groups, flags.reserves);
    return false;
}

void ListModel::readRecord(ListRecord &record, LimitFlags &flags)
{
    for (std::size_t i = 0; i < m_layout.leaves.size(); ++i) {
        const QString &leaf = name(m_layout.leaves[i].item);
        const auto slot = static_cast<std::size_t>(m_slots[i]);
        if (m_layout.leaves[i].repeats)
            readEntries(m_xml, leaf, record.lists[slot], std::numeric_limits<int>::max());
        else
            record.values[slot] = m_xml.childText(leaf);
    }

    record.originals.resize(1);
    record.originals[0] = {};
    if (!flags.originals)
        flags.originals = readOriginals(record);

    record.reserves.resize(1);
    record.reserves[0].clear();
    const bool otherSkipped = flags.reserves && m_layout.afterReserveLimit == AfterReserveLimit::Nothing;
    if (!otherSkipped && m_xml.moveToChildNode(name(m_layout.other), 0)) {
        record.remark = m_xml.childText(name(m_layout.remark));
        if (!flags.reserves)
            flags.reserves = readEntries(m_xml, name(m_layout.reserve), record.reserves, kMaxReserves);
        m_xml.backToParentNode();
    }
    record.reserveColours.assign(record.reserves.size(), 0);
}

/// Reads the original files of the current record; true when it holds more than the limit.
bool ListModel::readOriginals(ListRecord &record)
{
    const QString &group = name(m_layout.original);
    const QString &fileName = name(m_layout.originalName);
    const QString &software = name(m_layout.originalSoftware);
    for (int j = 0; m_xml.moveToChildNode(group, j);) {
        if (j > 0)
            record.originals.emplace_back();
        OriginalFileInfo &original = record.originals.back();
        original.fileName = m_xml.childText(fileName);
        original.software = m_xml.childText(software);
        m_xml.backToParentNode();
        if (++j > kMaxNestedRecords)
            return true;
    }
    return false;
}
