#include "shell/checkwindow.h"

#include "common/faultcolors.h"
#include "common/formplacement.h"
#include "common/globals.h"
#include "controls/errortrap.h"
#include "controls/label.h"
#include "shell/windowsizes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

struct CounterRow {
    const char16_t *name;
    quint32 color;
    long ErrorCount::*count;
};

const CounterRow kCounterRows[] = {
    {u"必須項目未記入", faultcolors::kRequired, &ErrorCount::required},
    {u"禁止文字の使用", faultcolors::kCharacterLabel, &ErrorCount::character},
    {u"データ長エラー", faultcolors::kLength, &ErrorCount::length},
    {u"ファイル未検出", faultcolors::kFileMissing, &ErrorCount::file},
};

/// A counter's name on its fault colour, in white so that it reads on every one of them.
controls::Label *nameLabel(const CounterRow &row, QWidget *parent)
{
    auto *label = new controls::Label(QString::fromUtf16(row.name), parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, controls::colorValue(row.color));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setMargin(label->fontMetrics().height() / 3);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

controls::Label *countLabel(QWidget *parent)
{
    // Shown as a box holding a value: the base colour inside a sunken frame.
    auto *label = new controls::Label(QString(), parent);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setBackgroundRole(QPalette::Base);
    label->setAutoFillBackground(true);
    label->setMargin(label->fontMetrics().height() / 6);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

frmCheck::frmCheck(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("データチェック結果表示"));

    auto *counters = new QGridLayout;
    counters->setHorizontalSpacing(counters->spacing() * 2);
    QList<controls::Label *> counts;
    for (int i = 0; i < int(std::size(kCounterRows)); ++i) {
        auto *name = nameLabel(kCounterRows[i], this);
        name->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        auto *count = countLabel(this);
        count->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        name->setBuddy(count);
        counters->addWidget(name, i, 0);
        counters->addWidget(count, i, 1);
        counters->addWidget(new controls::Label(QStringLiteral("件"), this), i, 2);
        counts.append(count);
    }

    auto *lblcheckrlt = new controls::Label(QString(), this);
    lblcheckrlt->setObjectName(QStringLiteral("lblcheckrlt"));
    lblcheckrlt->setAlignment(Qt::AlignCenter);
    // The line keeps its place when empty, so the window has one size.
    lblcheckrlt->setMinimumHeight(lblcheckrlt->fontMetrics().height());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(counters);
    layout->setAlignment(counters, Qt::AlignHCenter); // under the caption, which may be wider
    layout->addWidget(lblcheckrlt);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fitCaption(*this);

    controls::trapErrors(QStringLiteral("エラー:frmCheck/FormLoad"), [&] {
        for (int i = 0; i < counts.size(); ++i)
            counts[i]->setText(QString::number(g_errCount.*kCounterRows[i].count));
        if (g_errCount.allZero())
            lblcheckrlt->setText(QStringLiteral("エラーはありません"));
    });

    adjustSize();
    fCenterForm(*this);
}
