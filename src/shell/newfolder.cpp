/*
 * Asks for one folder name and leaves the outcome in two public fields, which the caller reads
 * once the dialog has closed. Both fields start in the cancelled state, and only OK with a
 * non-blank name changes them. No folder is created here.
 */
#include "shell/newfolder.h"

#include "common/text.h"
#include "controls/errortrap.h"
#include "controls/label.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmNewFolder::frmNewFolder(QWidget *parent) : QDialog(parent), m_txtNewFolder(new QLineEdit(this))
{
    controls::trapErrors(QStringLiteral("エラー:frmNewFolder/Form_Load"), [this] {
        setWindowTitle(QStringLiteral("ﾌｫﾙﾀﾞ作成"));
        auto *prompt =
            new controls::Label(QStringLiteral("選択ﾌｫﾙﾀﾞの下に作成するﾌｫﾙﾀﾞ名を入力して下さい。"), this);
        prompt->setBuddy(m_txtNewFolder);
        m_txtNewFolder->setMinimumWidth(m_txtNewFolder->fontMetrics().averageCharWidth() * 40);

        auto *buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            controls::trapErrors(QStringLiteral("エラー:frmNewFolder/cmdOk_Click"),
                                 [this] { cmdOK_Click(); });
        });
        connect(buttons, &QDialogButtonBox::rejected, this, [this] {
            controls::trapErrors(QStringLiteral("エラー:frmNewFolder/cmdCancel_Click"),
                                 [this] { cmdCancel_Click(); });
        });

        auto *entry = new QVBoxLayout;
        entry->addWidget(prompt);
        entry->addWidget(m_txtNewFolder);
        entry->addStretch();
        auto *layout = new QHBoxLayout(this);
        layout->addLayout(entry, 1);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // The cancelled outcome is set before the dialog shows, because Escape and the close box
        // go to reject() without passing through cmdCancel_Click.
        m_strNewFolder.clear();
        m_nAction = 2;
    });
}

void frmNewFolder::cmdOK_Click()
{
    const QString name = m_txtNewFolder->text();
    // A blank name leaves the dialog open and both fields as they were, so the user can type again
    // or cancel.
    if (!hasNonBlank(name))
        return;
    m_strNewFolder = name;
    m_nAction = 1;
    // The fields are filled before accept(), so whatever reacts to the closing already finds the
    // name and the 1.
    accept();
}

void frmNewFolder::cmdCancel_Click()
{
    m_strNewFolder.clear();
    m_nAction = 2;
    reject();
}
