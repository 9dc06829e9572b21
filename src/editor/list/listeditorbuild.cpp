/*
 * Assembles the widgets of a list editor from its kind's table. build() makes the grids object
 * first, because both tab pages lay out frames taken from it, then the tabs, the delete button and
 * the status bar, and hands tabs and bar to the base window. The size labels of the two pages are
 * collected in m_sizes by tab number, where they carry plain captions until figures replace them.
 * Nothing here reads a file or needs a model.
 */
#include "editor/list/listeditor.h"

#include "controls/backcolor.h"
#include "controls/colorvalue.h"
#include "controls/plaintext.h"
#include "controls/statusbar.h"
#include "editor/list/listgrids.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The building of the list editor's tabs, size labels and hidden commands, from the kind's
// table.

void ListEditor::build()
{
    setObjectName(QString::fromUtf16(m_kind.window.formName));
    m_grids = new ListGrids(m_kind.grids(), this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QString::fromUtf16(m_kind.tabName));
    m_tabs->addTab(buildFirstTab(), QString::fromUtf16(m_kind.tabCaptions[0]));
    m_tabs->addTab(buildSecondTab(), QString::fromUtf16(m_kind.tabCaptions[1]));
    for (int tab = 0; tab < 2; ++tab)
        m_tabs->setTabToolTip(tab, controls::plainToolTip(QString::fromUtf16(m_kind.tabTips[tab])));
    // Connected only after both pages are in: a QTabWidget reports a change of the current tab
    // when its first page is added, and tab_Click() would then run in a half-built window.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { tab_Click(); });

    closeButton()->setIcon(shell().exitPicture()); // a small picture beside 閉じる
    m_delete = addCommand(QStringLiteral("管理ファイル削除"), QStringLiteral("cmdDelete"));
    if (m_kind.blueDeleteButton)
        controls::setButtonColor(*m_delete, controls::colorValue(0xFF0000), Qt::white);
    m_delete->hide();
    connect(m_delete, &QPushButton::clicked, this, &ListEditor::cmdDelete_Click);
    addEditingControl(m_delete);

    m_status = new controls::StatusBar(this);
    m_status->setObjectName(QStringLiteral("sbStatusBar"));
    m_status->setSizeGripEnabled(false);
    m_status->addPanel(controls::StatusBar::Panel::Text, QString(), true);
    m_status->addPanel(controls::StatusBar::Panel::Date);
    m_status->addPanel(controls::StatusBar::Panel::Time);
    setBody(m_tabs, m_status);
    if (m_kind.hiddenCommands)
        buildHiddenCommands();
}

QWidget *ListEditor::buildFirstTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    // The stretch of 1 gives the grid all spare height, so that the size labels below it keep
    // their own.
    layout->addWidget(m_grids->recordFrame(), 1);
    layout->addWidget(buildSizeLabels(0, page));
    return page;
}

QWidget *ListEditor::buildSecondTab()
{
    // The chooser, the original files and その他 one above the other, each as wide as the
    // page: side by side, the two grids would each show half their columns.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_grids->chooserFrame());
    layout->addWidget(m_grids->originalFrame(), 1);
    layout->addWidget(m_grids->otherFrame(), 1);
    layout->addWidget(buildSizeLabels(1, page));
    return page;
}

// The order of the captions is the order of m_sizes[tab]: with Separate the total is entry 0 and
// the folder entry 1. On the second tab (tab 1) their object names are lblSize1(0) and
// lblSize1(1), while Joined gives the single name lblSize1.
QWidget *ListEditor::buildSizeLabels(int tab, QWidget *page)
{
    // What the labels say until the sizes are had.
    const QStringList captions =
        m_kind.sizeLabels == SizeLabels::Separate
            ? QStringList{QStringLiteral("合計サイズ"), QStringLiteral("フォルダサイズ")}
            : QStringList{QStringLiteral("フォルダサイズ    合計サイズ")};
    auto *row = new QWidget(page);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    // The stretch comes before the labels and so pushes them to the right edge.
    layout->addStretch();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *label = new QLabel(captions[i], row);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(captions.size() == 1 ? QStringLiteral("lblSize%1").arg(tab)
                                                  : QStringLiteral("lblSize%1(%2)").arg(tab).arg(i));
        layout->addWidget(label);
        m_sizes[tab].append(label);
    }
    return row;
}

void ListEditor::buildHiddenCommands()
{
    // Built as the window of the kind has them; nothing shows them.
    auto *create = new QPushButton(QStringLiteral("管理ファイル作成"), this);
    create->setObjectName(QStringLiteral("cmdFileCreate"));
    connect(create, &QPushButton::clicked, this, &ListEditor::cmdFileCreate_Click);
    auto *open = new QPushButton(QStringLiteral("XMLファイル読込み"), this);
    open->setObjectName(QStringLiteral("cmdXmlFileOpen"));
    connect(open, &QPushButton::clicked, this, &ListEditor::cmdXmlFileOpen_Click);
    // A child widget appears together with its parent unless it was hidden explicitly, so without
    // this both buttons, which stand in no layout, would show up over the window.
    for (QPushButton *button : {create, open})
        button->hide();
}

QList<QLabel *> ListEditor::sizeLabels(int tab) const
{
    // tab must be 0 or 1, the two entries of m_sizes.
    return m_sizes[tab];
}
