/*
 * Lets the user give the floors of one drawing row and writes them into the grid's floor column on
 * OK. The two options only steer the text box, by filling or locking it; what OK writes is the
 * text of the box, not the option. The target holds a reference to the grid, so the grid must
 * outlive the dialog, and the row number must still be valid when OK is pressed.
 */
#include "shell/older/selfloor.h"

#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "shell/older/olderlook.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The character code of Backspace. The filter has to let it through, or typed characters could not
// be taken back with that key.
constexpr int kBackspace = 8;

/// The characters of a floor list: ",", digits and ASCII letters; Backspace edits.
bool floorKey(int code)
{
    // Only the ASCII ranges pass, so a full-width digit such as １, a space or a hyphen is refused,
    // while each character of "B1,B2,1" is accepted.
    return code == u',' || code == kBackspace || (code >= u'0' && code <= u'9') ||
           (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
}

} // namespace

frmSelFloor::frmSelFloor(DrawingCell target, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_target(target), TxtFloor(new controls::TextBox(this)),
      CmdOk(new QPushButton(QStringLiteral("OK"), this)),
      CmdCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("階数選択"));
    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1[0] = new QRadioButton(QStringLiteral("特になし"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("階あり"), Frame1);
    TxtFloor->setObjectName(QStringLiteral("TxtFloor"));
    TxtFloor->setKeyFilter(floorKey);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // With auto-default off, Enter in the text box does not press OK or キャンセル.
    CmdOk->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);

    auto *frameLayout = new QGridLayout(Frame1);
    frameLayout->addWidget(Option1[0], 0, 0);
    frameLayout->addWidget(Option1[1], 1, 0);
    frameLayout->addWidget(TxtFloor, 1, 1);
    frameLayout->addWidget(new controls::Label(QStringLiteral("(入力例)"), Frame1), 2, 0);
    frameLayout->addWidget(
        new controls::Label(QStringLiteral("地下１，２階、地上１階を入力するとき"), Frame1), 2, 1);
    frameLayout->addWidget(new controls::Label(QStringLiteral("B1,B2,1"), Frame1), 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The clicked signal answers to the user, not to setChecked(), so checking an option from code
    // would not fill or lock the box.
    for (int index : {0, 1}) {
        Option1[index]->setObjectName(QStringLiteral("Option1(%1)").arg(index));
        connect(Option1[index], &QRadioButton::clicked, this, [this, index] {
            controls::trapErrors(QStringLiteral("エラー:frmSelFloor/Option1_Click"),
                                 [&] { Option1_Click(index); });
        });
    }
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        controls::trapErrors(QStringLiteral("エラー:frmSelFloor/CmdOk_Click"), [this] { CmdOk_Click(); });
    });
}

void frmSelFloor::Option1_Click(int index)
{
    // Choosing 特になし puts "0" in the box, and OK then writes "0". Changing to 階あり unlocks the box
    // but keeps that "0" as the text to edit, so typing B1,1 over it makes OK write "B1,1".
    if (index == 0)
        TxtFloor->setText(QStringLiteral("0"));
    TxtFloor->setEnabled(index == 1);
}

void frmSelFloor::CmdOk_Click()
{
    // Text still being composed in an input method is not yet part of text(), so it is confirmed
    // first, or it would be missing from the cell.
    TxtFloor->confirmComposition();
    // The cell's former text is replaced entirely, also by an empty text when the box is empty.
    m_target.grid.setText(m_target.row, kFloorColumn, TxtFloor->text());
    accept();
}
