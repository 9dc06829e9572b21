#pragma once
// Deliverables whose every value has its full legal length in Shift_JIS bytes: the files
// that show whether a window still fits around what a user may type. Each value is made of
// the characters its item allows, double-byte ones wherever it takes them.

#include "common/deliverytables.h"
#include "construction_docs/clsconstruct.h"
#include "construction_index/constructionindex.h"
#include "design_index/designindex.h"
#include "design_report/clsreport.h"
#include "drawing/clsdraw.h"
#include "editor/listitemlimits.h"
#include "platform/codepage.h"
#include "support/dtdcheck.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>

namespace fullvalues {

constexpr int kRecords = 3;   ///< documents or drawings of a list file
constexpr int kOriginals = 2; ///< original files of each
constexpr int kReserves = 3;  ///< 予備 entries of each record, and of an index file
constexpr int kFacilities = 3;
constexpr int kBuildings = 3; ///< of each facility

/// A text of exactly that many Shift_JIS bytes of the item's characters; number tells
/// apart the values of one item (file names must differ).
inline QString valueOf(const ItemDef &item, int bytes, int number = 1)
{
    static const QString kWide = QStringLiteral("建築設計業務資料名称図面工事施設所在地計画書打合せ簿検査");
    static const QString kAsciiText = QStringLiteral("AbcdEfghIjklMnopQrstUvwxYz0123456789");
    const QString name = item.elementName();
    if (name.endsWith(QStringLiteral("ファイル名"))) {
        // 8.3: the name's letters, its number and the extension.
        const QString stem = QString::number(number).rightJustified(bytes - 4, u'F');
        return stem + QStringLiteral(".PDF");
    }
    if (name.endsWith(u'日') && bytes == 10)
        return QStringLiteral("2012-04-01");
    // Degrees and six decimals.
    if (name.endsWith(QStringLiteral("緯度")))
        return QStringLiteral("35.681236");
    if (name.endsWith(QStringLiteral("経度")))
        return QStringLiteral("139.767125");
    QString text;
    switch (item.kind) {
    case ckDigit:
        for (int i = 0; i < bytes; ++i)
            text += QChar(u'1' + (i + number - 1) % 9);
        return text;
    case ckUpper:
        for (int i = 0; i < bytes; ++i)
            text += QChar(u'A' + i % 26);
        return text;
    case ckAscii:
        for (int i = 0; i < bytes; ++i)
            text += kAsciiText[i % kAsciiText.size()];
        return text;
    default:
        for (int i = 0; i < bytes / 2; ++i)
            text += kWide[(i + number - 1) % kWide.size()];
        if (bytes % 2)
            text += u'A';
        return text;
    }
}

/// The value of an item at its full length; a comma list holds two entries of the entry
/// limit.
inline QString fullValue(const ItemDef &item, int number = 1)
{
    if (item.maxLength == kListItemBytes)
        return valueOf(item, kListEntryBytes, number) + u',' + valueOf(item, kListEntryBytes, number + 1);
    return valueOf(item, item.maxLength, number);
}

/// The leaves and groups directly below an item of the table, in table order.
inline QList<int> childrenOf(const ItemTable &items, int parent)
{
    QList<int> children;
    for (int i = 0; i < items.size(); ++i) {
        if (items.item(i).parent == parent)
            children.append(i);
    }
    return children;
}

/// Fills a list model: every leaf of every record, its originals, remark and 予備.
inline void fillList(ListFile &model, int recordGroup)
{
    const ItemTable &items = model.items();
    QList<int> leaves;
    QList<int> groups;
    for (int child : childrenOf(items, recordGroup))
        (items.item(child).kind == ckGroup ? groups : leaves).append(child);
    const QList<int> original = childrenOf(items, groups.at(0)); // name, software
    const QList<int> other = childrenOf(items, groups.at(1));    // remark, 予備
    for (int row = 1; row <= kRecords; ++row) {
        for (int leaf : leaves) {
            // A drawing shows its originals only when it is delivered as a file.
            const QString value =
                items.item(leaf).maxLength == 1 ? QStringLiteral("1") : fullValue(items.item(leaf), row);
            model.setValueToRecord(value, leaf, row);
        }
        for (int file = 1; file <= kOriginals; ++file) {
            for (int leaf : original)
                model.setValueToOriginalFIleInfo(fullValue(items.item(leaf), row * 10 + file), leaf, row,
                                                 file);
        }
        model.setValueFromTextBox(fullValue(items.item(other.at(0)), row), other.at(0), row - 1);
        for (int entry = 0; entry < kReserves; ++entry)
            model.setValueToReserved(fullValue(items.item(other.at(1)), entry + 1), other.at(1), row, entry);
    }
}

/// Fills an index model: every box, the facilities with their buildings and 予備.
inline void fillIndex(IndexModel &model)
{
    const ItemTable &items = model.items();
    for (int i = 0; i < items.size(); ++i) {
        const ItemDef &item = items.item(i);
        if (item.kind == ckGroup)
            continue;
        model.setText(i, fullValue(item)); // each takes what it edits
        if (item.maxLength == kListItemBytes)
            model.setEntries(i, fullValue(item).split(u','));
    }
    const IndexLayout &layout = model.layout();
    QStringList reserves;
    for (int entry = 1; entry <= kReserves; ++entry)
        reserves.append(fullValue(items.item(layout.reserve), entry));
    model.setEntries(layout.reserve, reserves);
    model.facilities().clear();
    for (int f = 1; f <= kFacilities; ++f) {
        FacilityInfo facility;
        for (int field = 0; field < kFacilityFields; ++field)
            facility.texts[std::size_t(field)] = fullValue(items.item(layout.facilities + 1 + field), f);
        facility.buildings.clear();
        for (int b = 1; b <= kBuildings; ++b) {
            BuildingInfo building;
            for (int field = 0; field < kBuildingFields; ++field)
                building.texts[std::size_t(field)] =
                    fullValue(items.item(layout.buildings() + 1 + field), f * 10 + b);
            facility.buildings.push_back(building);
        }
        model.facilities().push_back(facility);
    }
}

/// Copies the shipped DTD of that name into the folder.
inline bool copyDtd(const QString &dtd, const QString &folder)
{
    const QString target = folder + dtd;
    QFile::remove(target);
    return QFile::copy(shippedDtdFolder() + u'/' + dtd, target);
}

/// Writes, below the root (which ends with "/"), the index file of the delivery kind (0
/// design services, 1 construction works) and every list file of the kind, each in its
/// folder with its ORG folder and with its DTD beside it; false when a file could not be
/// written.
inline bool writeDeliverable(const QString &root, int deliveryKind)
{
    bool written = true;
    const auto place = [&](const DeliveryPlace &where, const std::function<bool(const QString &)> &save) {
        const QString folder = root + (where.folderName().isEmpty() ? QString() : where.folderName() + u'/');
        written = written &&
                  QDir().mkpath(folder + (where.folderName().isEmpty() ? QString() : QStringLiteral("ORG")));
        written = written && copyDtd(where.dtdFile(), folder) && save(folder + where.xmlFile());
    };
    const auto drawings = [](const QString &path) {
        clsDraw model;
        fillList(model, kDrawRecord);
        return model.saveXml(path);
    };
    if (deliveryKind == 0) {
        place(indexPlace(0), [](const QString &path) {
            clsIndexD model;
            fillIndex(model);
            return model.saveXml(path);
        });
        place(*placeOfFolder(QStringLiteral("REPORT")), [](const QString &path) {
            clsReport model;
            fillList(model, kDocRecord);
            return model.saveXml(path);
        });
        place(*placeOfFolder(QStringLiteral("DRAWING")), drawings);
        return written;
    }
    place(indexPlace(1), [](const QString &path) {
        clsIndexC model;
        fillIndex(model);
        return model.saveXml(path);
    });
    place(*placeOfFolder(QStringLiteral("DRAWINGF")), drawings);
    for (int kind = 0; kind < 9; ++kind) {
        place(constDocPlace(kind), [kind](const QString &path) {
            clsConstruct model;
            model.fileKind(kind);
            fillList(model, kDocRecord);
            return model.saveXml(path);
        });
    }
    return written;
}

} // namespace fullvalues
