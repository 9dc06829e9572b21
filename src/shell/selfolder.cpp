#include "shell/selfolder.h"

#include "common/deliverytables.h"
#include "common/dirlist.h"
#include "common/fileroutines.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "controls/errortrap.h"
#include "controls/foldertree.h"
#include "controls/label.h"
#include "controls/messagebox.h"
#include "platform/files.h"
#include "platform/pathparts.h"
#include "shell/newfolder.h"
#include "shell/windowsizes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void showError(const QString &text)
{
    controls::messageBox(text, controls::Buttons::Ok, controls::Icon::Information, QStringLiteral("エラー"));
}

QString driveRootOf(const QString &path)
{
    return platform::splitPath(path).root;
}

/// The names in listing order, sorted without regard to case so that the order is the same
/// on every disk.
QStringList sortedNames(QStringList names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

/// The new root: the selected folder and the typed name, whose leading backslash is
/// dropped and whose other backslashes separate folders.
QString newRootPath(const QString &selected, QString name)
{
    if (name.startsWith(u'\\'))
        name.remove(0, 1);
    name.replace(u'\\', platform::separator());
    QString root = selected + name;
    if (!root.endsWith(platform::separator()))
        root += platform::separator();
    return root;
}

} // namespace

frmSelFolder::frmSelFolder(QWidget *parent)
    : QDialog(parent), m_path(driveRootOf(fAppPath())), m_tvwDir(new controls::FolderTree(this)),
      m_clsDir(new clsDirList(this)), m_cmdNew(new QPushButton(QStringLiteral("フォルダ作成"), this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("戻る"), this))
{
    setWindowTitle(QStringLiteral("フォルダ選択"));
    auto *prompt = new controls::Label(QStringLiteral("保存するフォルダを選択して下さい。"), this);
    prompt->setBuddy(m_tvwDir);

    evenButtons({m_cmdNew, m_cmdOK, m_cmdCancel});
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdNew);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_tvwDir, 1);
    layout->addLayout(buttons);

    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        controls::trapErrors(QStringLiteral("エラー:frmSelFolder/cmdOK_Click"), [this] { cmdOK_Click(); });
    });
    connect(m_cmdNew, &QPushButton::clicked, this, [this] {
        controls::trapErrors(QStringLiteral("エラー:frmSelFolder/cmdNew_Click"), [this] { cmdNew_Click(); });
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        controls::trapErrors(QStringLiteral("エラー:frmSelFolder/cmdCancel_Click"),
                             [this] { cmdCancel_Click(); });
    });

    fitToScreen(*this, QSize(480, 560));
    controls::trapErrors(QStringLiteral("エラー:frmSelFolder/Form_Load"), [this] { Form_Load(); });
}

frmSelFolder::~frmSelFolder() = default;

QString frmSelFolder::selectedFolder() const
{
    return m_clsDir->Path();
}

void frmSelFolder::SetValue()
{
    controls::trapErrors(QStringLiteral("エラー:frmSelFolder/SetValue"), [this] {
        m_clsDir->setTreeView(m_tvwDir);
        m_clsDir->setPath(m_path);
        m_path.clear();
    });
}

void frmSelFolder::Form_Load()
{
    m_nAction = 2;
    g_strRootFolder.clear();
    SetValue();

    const QString lastRoot = driveRootOf(g_strLastOpen);
    const bool lastUsable =
        !g_strLastOpen.isEmpty() && !lastRoot.isEmpty() && fIsDriveReady(lastRoot) &&
        controls::quietly(false, [&] { return !platform::listFolder(lastRoot).isEmpty(); });
    m_clsDir->setPath(lastUsable ? g_strLastOpen : fAppPath());

    const bool newRoot = g_nStartMode == kModeNew;
    m_cmdNew->setEnabled(newRoot);
    m_cmdOK->setEnabled(!newRoot);
    (newRoot ? m_cmdNew : m_cmdOK)->setDefault(true);
    m_tvwDir->setFocus();
}

QString frmSelFolder::firstUnknownDtd(const QString &folder)
{
    const QStringList &known = knownDtdNames();
    // Every name that is no folder is judged, links included: judging a name follows nothing.
    const QStringList entries = sortedNames(platform::listFolder(folder, platform::ListFilter::All));
    for (const QString &name : entries) {
        if (name.endsWith(QStringLiteral(".DTD"), Qt::CaseInsensitive) && !known.contains(name) &&
            !platform::isFolder(platform::joinPath(folder, name)))
            return name;
    }
    const QStringList folders = sortedNames(platform::listFolder(folder, platform::ListFilter::Folders));
    for (const QString &sub : folders) {
        QString found = firstUnknownDtd(platform::joinPath(folder, sub));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void frmSelFolder::cmdOK_Click()
{
    m_nAction = 1;
    g_strRootFolder = m_clsDir->Path();
    const QString unknown = firstUnknownDtd(g_strRootFolder);
    if (!unknown.isEmpty()) {
        showError(QStringLiteral("DTDファイルのバージョンが不正です：") + unknown);
        return;
    }
    takeRoot(1);
}

void frmSelFolder::cmdNew_Click()
{
    frmNewFolder ask(this);
    ask.exec();
    if (ask.m_nAction == 2)
        return;
    m_nAction = 0;
    const QString name = ask.m_strNewFolder;
    if (std::any_of(g_strBadChars.cbegin(), g_strBadChars.cend(),
                    [&](QChar c) { return name.contains(c); })) {
        showError(QStringLiteral("フォルダ名に指定できない文字です。"));
        return;
    }
    g_strRootFolder = newRootPath(m_clsDir->Path(), name);
    if (platform::entryKind(g_strRootFolder) != platform::EntryKind::Missing) {
        showError(QStringLiteral("指定されたフォルダは既に存在します。"));
        return;
    }
    const bool made = controls::quietly(false, [] {
        // The root is the folder as the system made it, which may drop the blanks that
        // end the name.
        g_strRootFolder = platform::joinPath(platform::makeFolder(g_strRootFolder), QString());
        return true;
    });
    if (!made) {
        showError(QStringLiteral("規定フォルダの作成に失敗しました。"));
        return;
    }
    takeRoot(0);
}

void frmSelFolder::takeRoot(int action)
{
    g_strLastFileOpen = g_strRootFolder;
    hide();
    g_nNewFolder = action == 0 ? 1 : 0;
    emit noticeClosed(action, g_strRootFolder);
}

void frmSelFolder::cmdCancel_Click()
{
    hide();
    m_nAction = 2;
    g_strRootFolder.clear();
    emit noticeClosed(2, QString());
}

void frmSelFolder::reject()
{
    if (isVisible())
        controls::trapErrors(QStringLiteral("エラー:frmSelFolder/cmdCancel_Click"),
                             [this] { cmdCancel_Click(); });
    QDialog::reject();
}
