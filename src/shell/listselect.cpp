/*
 * Shows the code list chosen by g_nListKind and writes the selection into the boxes of the calling
 * index editor. The row of kListKinds for that kind sets the file, the selection mode, the form of
 * the entries and the target boxes. The constructor fills the list through fSetListData; choose
 * reads it back and closes the dialog if no error occurred. Closing with the other button leaves
 * the editor's boxes untouched.
 */
#include "shell/listselect.h"

#include "common/codefile.h"
#include "common/formplacement.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "controls/errortrap.h"
#include "controls/twips.h"
#include "platform/files.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

/// What one list kind shows and where its choice goes (the item numbers of the calling
/// index editor's boxes).
struct ListKindDef {
    const char16_t *file = nullptr; ///< in the code folder
    bool several = false;           ///< several names may be chosen, joined by ","
    bool codeAndName = false;       ///< entries show key "：" name, split into two boxes
    int firstBox = 0;
    // Used only when codeAndName is set; -1 stands for no second box.
    int secondBox = -1;
};

// The list kind is the index into this table, so a row out of place would load another list and
// write to another list's boxes.
const ListKindDef kListKinds[] = {
    {u"業務種別.txt", true, false, 18},           // 業務種別 of the design-services index
    {u"発注機関コード.txt", false, true, 24, 25}, // its 発注者コード and 発注者名称
    {u"工事業種.txt", false, false, 35},          // 工事業種 of the construction index
    {u"工事種別.txt", true, false, 36},           // its 工種
    {u"工法型式.txt", true, false, 37},           // its 工法型式
    {u"発注機関コード.txt", false, true, 43, 44}, // its 発注者コード and 発注者名称
};
static_assert(std::size(kListKinds) == lkHachushaC + 1, "one row for each list kind, in their order");

constexpr QChar kCodeSeparator = u'：';

const ListKindDef &listKindDef(int kind)
{
    // Thrown inside the error traps of the callers, so an unknown kind is reported there and no
    // row outside the table is read.
    if (kind < 0 || kind >= int(std::size(kListKinds)))
        throw platform::subscriptError();
    return kListKinds[kind];
}

} // namespace

frmListSelect::frmListSelect(editor::IndexInputs &target, QWidget *parent)
    : QDialog(parent), m_target(target), m_listKind(g_nListKind), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("選択"));
    m_list->setObjectName(QStringLiteral("List"));
    m_list->setMinimumSize(4935 / controls::kTwipsPerPixel, 3420 / controls::kTwipsPerPixel);
    m_list->setUniformItemSizes(true);

    auto *select = new QPushButton(QStringLiteral("選択"), this);
    select->setObjectName(QStringLiteral("Command1(0)"));
    select->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("Command1(1)"));
    connect(select, &QPushButton::clicked, this, &frmListSelect::choose);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    controls::trapErrors(QStringLiteral("エラー:frmListSelect/Form_Load"), [&] {
        // MultiSelection toggles each entry with a plain click, without a modifier key.
        m_list->setSelectionMode(listKindDef(m_listKind).several ? QAbstractItemView::MultiSelection
                                                                 : QAbstractItemView::SingleSelection);
        fSetListData();
    });

    // Wide enough for the longest entry, as far as the screen allows.
    adjustSize();
    const int entries = m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                        m_list->verticalScrollBar()->sizeHint().width();
    // What the dialog needs beside the list. With a dialog 360 wide, a list of 338 and entries
    // needing 500, spare is 22 and the dialog becomes 522 wide; on a screen 500 wide it stops at
    // 450.
    const int spare = width() - m_list->width();
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    resize(qMin(qMax(width(), entries + spare), screenWidth * 9 / 10), height());
    fCenterForm(*this);
}

void frmListSelect::fSetListData()
{
    const ListKindDef &kind = listKindDef(m_listKind);
    QList<CodeRecord> records;
    const QString path =
        fAppPath() + QStringLiteral("code") + platform::separator() + QString::fromUtf16(kind.file);
    if (!readCodeFile(path, records))
        return; // a list read in part shows nothing
    for (const CodeRecord &record : records)
        m_list->addItem(kind.codeAndName ? record.codeKey + kCodeSeparator + record.codeName
                                         : record.codeName);
}

// Writes the selection in the way the list kind asks for, then accepts. With no entry selected, a
// list of several empties its box, while the other kinds leave theirs as they are.
void frmListSelect::choose()
{
    const bool chosen = controls::trapErrors(QStringLiteral("エラー:frmListSelect/Command1_Click"), [&] {
        const ListKindDef &kind = listKindDef(m_listKind);
        QStringList entries; // in list order, whatever the order of choosing
        for (int row = 0; row < m_list->count(); ++row) {
            if (m_list->item(row)->isSelected())
                entries.append(m_list->item(row)->text());
        }
        if (kind.several) {
            // Selecting the third entry and then the first still gives "first,third", since the
            // rows were read from the top.
            m_target.setInputText(kind.firstBox, entries.join(u','));
            m_target.txtInput_Changed(kind.firstBox);
        } else if (!entries.isEmpty() && !kind.codeAndName) {
            m_target.setInputText(kind.firstBox, entries.first());
            m_target.txtInput_Changed(kind.firstBox);
        } else if (!entries.isEmpty()) {
            // Undoes the joining in fSetListData: "12：名称" gives "12" for the first box and "名称"
            // for the second. value() gives an empty text if a part is absent.
            const QStringList parts = entries.first().split(kCodeSeparator);
            m_target.setInputText(kind.firstBox, parts.value(0));
            m_target.setInputText(kind.secondBox, parts.value(1));
            // Both boxes are filled before either change is announced, so the handler for the code
            // already finds the matching name.
            m_target.txtInput_Changed(kind.firstBox);
            m_target.txtInput_Changed(kind.secondBox);
        }
    });
    // After an error the dialog stays open, so the user can choose again or close it.
    if (chosen)
        accept();
}
