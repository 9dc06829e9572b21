// Writes the seed corpora and dictionaries of the fuzz targets into a folder:
//   velmora_fuzz_seeds DIR
// For each management file an empty one and a filled one as its model saves them, with
// the element names and the markup of the frame as the dictionary; for the code lists
// and the settings the files of the program folder.

#include "construction_docs/clsconstruct.h"
#include "construction_index/constructionindex.h"
#include "controls/messagebox.h"
#include "design_index/designindex.h"
#include "design_report/clsreport.h"
#include "drawing/clsdraw.h"
#include "platform/codepage.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Set once in main before the first seed is written; the helpers build their paths from it.
QString gFolder;

QString targetFolder(const QString &target)
{
    const QString folder = QDir(gFolder).filePath(target);
    QDir().mkpath(folder);
    return folder;
}

/// One dictionary entry in the fuzzer's notation: the bytes quoted, all but plain
/// letters and digits as hexadecimal escapes.
QByteArray dictEntry(const QByteArray &bytes)
{
    QByteArray out = "\"";
    for (const char c : bytes) {
        // As a signed char, a Shift_JIS byte above 7F would be negative and would not come out as
        // two hexadecimal digits.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_')
            out += c;
        else
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return out + "\"\n";
}

void writeDictionary(const QString &target, const ItemTable &items)
{
    QByteArray dict;
    for (const char *token :
         {"<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>", "<!DOCTYPE", " SYSTEM ", " DTD_version=\"02\"",
          "&amp;", "&lt;", "&#13;", "&#x", "<![CDATA[", "]]>", "<!--", "-->", "<!ENTITY", "\r\n"})
        dict += dictEntry(token);
    for (int i = 0; i < items.size(); ++i) {
        const QByteArray name = platform::toSjis(items.item(i).elementName());
        dict += dictEntry("<" + name + ">");
        dict += dictEntry("</" + name + ">");
    }
    // The dictionary goes beside the target's corpus folder, not into it, so it does not become a
    // seed itself.
    QFile file(QDir(gFolder).filePath(target + QStringLiteral(".dict")));
    if (file.open(QIODevice::WriteOnly))
        file.write(dict);
}

template <typename Model> void saveSeed(Model &model, const QString &target, const QString &name)
{
    model.saveXml(QDir(targetFolder(target)).filePath(name));
}

void fillIndex(IndexModel &model)
{
    // Each item gets both a single text and a list of two entries, whatever its kind.
    for (int item = 0; item < model.items().size(); ++item) {
        model.setText(item, QStringLiteral("値%1").arg(item));
        model.setEntries(item, {QStringLiteral("甲 %1").arg(item), QStringLiteral("乙")});
    }
    FacilityInfo facility;
    for (QString &text : facility.texts)
        text = QStringLiteral("施設");
    facility.buildings.assign(2, BuildingInfo{});
    for (BuildingInfo &building : facility.buildings) {
        for (QString &text : building.texts)
            text = QStringLiteral("建物 & <棟>");
    }
    // The facility is copied here, so its texts and buildings have to be complete before this
    // step.
    model.facilities().assign(2, facility);
}

template <typename Model> void indexSeeds(const QString &target)
{
    Model empty;
    saveSeed(empty, target, QStringLiteral("empty.xml"));
    Model filled;
    fillIndex(filled);
    saveSeed(filled, target, QStringLiteral("filled.xml"));
    writeDictionary(target, filled.items());
}

void fillList(std::vector<ListRecord> &records)
{
    // Needs a list with at least one record. The copy keeps the number of values and lists that
    // the model gave its first record, and it also stays valid when assign below replaces the
    // contents of the list.
    ListRecord record = records.front();
    for (std::size_t i = 0; i < record.values.size(); ++i)
        record.values[i] = QStringLiteral("値%1").arg(i);
    for (auto &list : record.lists)
        list = {QStringLiteral("1F"), QStringLiteral("2F")};
    record.originals = {{QStringLiteral("A.JWW"), QStringLiteral("CAD"), 0, 0},
                        {QStringLiteral("B.XLS"), QStringLiteral("表計算\t2010"), 0, 0}};
    record.remark = QStringLiteral("説明\r\n二行目");
    record.reserves = {QStringLiteral("予備1"), QStringLiteral("予備2")};
    // Sized from the reserves, so that each has a colour; a change to the list above needs no
    // change here.
    record.reserveColours.assign(record.reserves.size(), 0);
    records.assign(3, record);
}

// The models come from the caller, and records maps a model to its list. It must return a
// reference, since fillList changes the list in place and a copy would leave the model unfilled.
template <typename Model, typename Records>
void listSeeds(Model &empty, Model &filled, const QString &target, Records records)
{
    saveSeed(empty, target, QStringLiteral("empty.xml"));
    fillList(records(filled));
    saveSeed(filled, target, QStringLiteral("filled.xml"));
    writeDictionary(target, filled.items());
}

void copyFiles(const QString &from, const QStringList &filters, const QString &target)
{
    // A source folder without matching files copies nothing and creates no target folder.
    // QFile::copy does not overwrite, so seeds already there from an earlier run stay as they are.
    const QDir source(from);
    for (const QString &name : source.entryList(filters, QDir::Files))
        QFile::copy(source.filePath(name), QDir(targetFolder(target)).filePath(name));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: velmora_fuzz_seeds DIR\n", stderr);
        return 2;
    }
    // Set before the first model saves, so that a message box is answered at once instead of
    // waiting for a user.
    controls::setMessageBoxHook([](const controls::MessageRequest &) { return int(controls::AnswerOk); });
    gFolder = QString::fromLocal8Bit(argv[1]);

    indexSeeds<clsIndexD>(QStringLiteral("designindex"));
    indexSeeds<clsIndexC>(QStringLiteral("constructionindex"));
    {
        clsReport empty, filled;
        listSeeds(
            empty, filled, QStringLiteral("report"), [](clsReport & m) -> auto & { return m.documents(); });
    }
    {
        clsDraw empty, filled;
        listSeeds(
            empty, filled, QStringLiteral("drawing"), [](clsDraw & m) -> auto & { return m.drawings(); });
    }
    for (int kind = 0; kind < kConstDocKindCount; ++kind) {
        clsConstruct empty, filled;
        // The kind is chosen before the model is filled or saved, as the root name depends on it.
        empty.fileKind(kind);
        filled.fileKind(kind);
        // The kinds share one corpus folder, so the number keeps their names apart: kind 0 gives
        // empty-kind0.xml and filled-kind0.xml.
        const QString name = QStringLiteral("kind%1.xml").arg(kind);
        saveSeed(empty, QStringLiteral("constructiondocs"), QStringLiteral("empty-") + name);
        fillList(filled.documents());
        saveSeed(filled, QStringLiteral("constructiondocs"), QStringLiteral("filled-") + name);
        // There is one dictionary for the target, and a further write would replace it; it holds
        // the element names of kind 0.
        if (kind == 0)
            writeDictionary(QStringLiteral("constructiondocs"), filled.items());
    }
    copyFiles(QStringLiteral(VELMORA_DATA_FOLDER "/code"), {QStringLiteral("*.txt")},
              QStringLiteral("codefile"));
    copyFiles(QStringLiteral(VELMORA_DATA_FOLDER), {QStringLiteral("*.ini")}, QStringLiteral("ini"));
    return 0;
}
