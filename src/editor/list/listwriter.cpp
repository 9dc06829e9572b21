// The writer of the list files. A record is written when one of its own leaves holds
// text; what else it holds (original files, remark, 予備) is left out with it otherwise.
// When no record qualifies, one skeleton record stands for the empty list.

#include "common/text.h"
#include "editor/list/listmodel.h"

#include <algorithm>

namespace {

bool hasText(const QString &text)
{
    return !text.isEmpty();
}

bool hasData(const ListRecord &record)
{
    return std::ranges::any_of(record.values, hasText) ||
           std::ranges::any_of(record.lists,
                               [](const auto &list) { return std::ranges::any_of(list, hasText); });
}

/// A 予備 entry of blanks alone is not written, nor does it make an その他.
bool hasReserve(const QString &text)
{
    return hasNonBlank(text);
}

} // namespace

QByteArray ListModel::fileBytes(const QString &rootName, const QString &dtdName) const
{
    return writer(rootName, dtdName).bytes();
}

bool ListModel::save(const QString &path, const QString &rootName, const QString &dtdName) const
{
    return writer(rootName, dtdName).save(path);
}

FrameWriter ListModel::writer(const QString &rootName, const QString &dtdName) const
{
    FrameWriter out(rootName, dtdName);
    out.softwareInformation();
    bool wrote = false;
    for (const ListRecord &record : m_records) {
        if (hasData(record)) {
            writeRecord(out, record);
            wrote = true;
        }
    }
    if (!wrote) {
        const QString &group = name(m_layout.record);
        out.startTag(group);
        for (const LeafDef &leaf : m_layout.leaves) {
            if (leaf.inSkeleton)
                out.element({}, name(leaf.item));
        }
        out.endTag(group);
    }
    return out;
}

void ListModel::writeRecord(FrameWriter &out, const ListRecord &record) const
{
    const QString &group = name(m_layout.record);
    out.startTag(group);
    for (std::size_t i = 0; i < m_layout.leaves.size(); ++i) {
        const QString &leaf = name(m_layout.leaves[i].item);
        const auto slot = static_cast<std::size_t>(m_slots[i]);
        if (!m_layout.leaves[i].repeats) {
            out.element(record.values[slot], leaf);
            continue;
        }
        out.listElements(record.lists[slot], leaf);
    }

    const QString &original = name(m_layout.original);
    for (const OriginalFileInfo &file : record.originals) {
        if (!file.hasData())
            continue;
        out.startTag(original);
        out.element(file.fileName, name(m_layout.originalName));
        out.element(file.software, name(m_layout.originalSoftware));
        out.endTag(original);
    }

    if (!record.remark.isEmpty() || std::ranges::any_of(record.reserves, hasReserve)) {
        const QString &other = name(m_layout.other);
        out.startTag(other);
        out.element(record.remark, name(m_layout.remark));
        const QString &reserve = name(m_layout.reserve);
        for (const QString &entry : record.reserves) {
            if (hasReserve(entry))
                out.element(entry, reserve);
        }
        out.endTag(other);
    }
    out.endTag(group);
}
