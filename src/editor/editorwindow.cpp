#include "editor/editorwindow.h"

#include "common/confirmdiscard.h"
#include "common/fileroutines.h"
#include "common/globals.h"
#include "common/guides.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "common/xmlframe.h"
#include "controls/errortrap.h"
#include "controls/filedialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

const QString kSizeCaption = QStringLiteral("合計サイズ：");

/// The error trap of the save command, whose box may carry another icon than the stop icon.
template <typename Body> void trapWithIcon(const QString &title, controls::Icon icon, Body &&body)
{
    try {
        body();
    } catch (...) {
        controls::messageBox(controls::errorOf(std::current_exception()).boxText(), controls::Buttons::Ok,
                             icon, title);
    }
}

} // namespace

EditorWindow::EditorWindow(const WindowKind &kind, Shell &shell, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_shell(shell)
{
    setWindowTitle(QString::fromUtf16(kind.caption));
    m_guides[0] = makeButton(QStringLiteral("電子納品要領"), QStringLiteral("cmdPDF(0)"));
    m_guides[1] = makeButton(QStringLiteral("電子納品運用ガイドライン"), QStringLiteral("cmdPDF(1)"));
    m_save = makeButton(QStringLiteral("管理ファイル保存"), QStringLiteral("cmdXmlFileSave"));
    m_display = makeButton(QStringLiteral("管理ファイル表示"), QStringLiteral("cmdXmlFileDisplay"));
    m_check = makeButton(QStringLiteral("入力項目チェック"), QStringLiteral("cmdCheck"));
    m_close = makeButton(QStringLiteral("閉じる"), QStringLiteral("cmdRet"));
    connect(m_guides[0], &QPushButton::clicked, this, [this] { cmdPDF_Click(0); });
    connect(m_guides[1], &QPushButton::clicked, this, [this] { cmdPDF_Click(1); });
    connect(m_save, &QPushButton::clicked, this, &EditorWindow::cmdXmlFileSave_Click);
    connect(m_display, &QPushButton::clicked, this, &EditorWindow::cmdXmlFileDisplay_Click);
    connect(m_check, &QPushButton::clicked, this, &EditorWindow::cmdCheck_Click);
    connect(m_close, &QPushButton::clicked, this, &EditorWindow::cmdRet_Click);

    m_commands = {m_save, m_display, m_check, m_close};
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(4, 4, 4, 4);
    // The guide buttons beside the caption, where the row has room to spare.
    auto *top = new QHBoxLayout;
    top->addWidget(makeCaptionStrip(QString::fromUtf16(kind.caption)), 1);
    top->addWidget(m_guides[0]);
    top->addWidget(m_guides[1]);
    m_layout->addLayout(top);
}

QLabel *EditorWindow::makeCaptionStrip(const QString &caption)
{
    // The window sits inside the main frame without a title bar of its own: this strip is
    // where the user reads which editor is open.
    auto *strip = new QLabel(caption, this);
    strip->setObjectName(QStringLiteral("lblCaption"));
    strip->setTextFormat(Qt::PlainText);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setMargin(4);
    QFont font = strip->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    strip->setFont(font);
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return strip;
}

QPushButton *EditorWindow::makeButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QPushButton *EditorWindow::addCommand(const QString &text, const QString &objectName)
{
    QPushButton *button = makeButton(text, objectName);
    m_commands.append(button);
    return button;
}

void EditorWindow::setBody(QWidget *body, QWidget *bottom)
{
    m_layout->addWidget(body, 1);
    auto *commands = new QHBoxLayout;
    for (QPushButton *button : std::as_const(m_commands))
        commands->addWidget(button);
    commands->addStretch();
    m_layout->addLayout(commands);
    if (bottom)
        m_layout->addWidget(bottom);
}

QString EditorWindow::errorTitle(const QString &handler) const
{
    for (const auto &[name, title] : m_kind.titles) {
        if (handler == QStringView(name))
            return QString::fromUtf16(title);
    }
    return QStringLiteral("エラー:") + QString::fromUtf16(m_kind.formName) + u'/' + handler;
}

QString EditorWindow::filePath() const
{
    return m_shell.deliverable().rootFolder() + QString::fromUtf16(m_kind.fileName);
}

QLabel *EditorWindow::makeSizeLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(kSizeCaption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(objectName);
    m_sizeLabels.append(label);
    return label;
}

void EditorWindow::setSizeLabels()
{
    const QString caption =
        kSizeCaption + u' ' + fFolderSizeMB(m_shell.deliverable().rootFolder()) + QStringLiteral(" MB");
    for (const QPointer<QLabel> &label : std::as_const(m_sizeLabels)) {
        if (label)
            label->setText(caption);
    }
}

QString EditorWindow::chooseFileToRead(const QString &title)
{
    const QString start =
        !g_strLastOpen.isEmpty() && QFileInfo(g_strLastOpen).isDir() ? g_strLastOpen : fAppPath();
    QString file = controls::openFileDialog(this, title, start, QStringLiteral("XMLﾌｧｲﾙ (*.XML)|*.XML"));
    if (file.isEmpty())
        return {};
    if (!fFileExists(file)) {
        controls::messageBox(QStringLiteral("指定したファイルが存在しません。"), controls::Buttons::Ok,
                             controls::Icon::Exclamation, title);
        return {};
    }
    return file;
}

void EditorWindow::rememberFolderOf(const QString &file)
{
    g_strLastOpen = QDir::toNativeSeparators(QFileInfo(file).absolutePath()); // as the system writes it
    fPutIniString(QStringLiteral("Path"), QStringLiteral("LastOpen"), g_strLastOpen, settingsFilePath());
}

void EditorWindow::ObjEnable(bool enabled)
{
    controls::trapErrors(errorTitle(QStringLiteral("ObjEnable")), [&] {
        m_save->setEnabled(enabled);
        for (const QPointer<QWidget> &control : std::as_const(m_editing)) {
            if (control)
                control->setEnabled(enabled);
        }
        setGridsEditable(enabled);
    });
}

void EditorWindow::cmdXmlFileSave_Click()
{
    trapWithIcon(errorTitle(QStringLiteral("cmdXmlFileSave_Click")), m_kind.saveErrorIcon, [&] {
        commitEntries();
        const QString path = filePath();
        // A folder of the deliverable that is a link elsewhere would take the file out of it.
        if (fLeadsOutOfRoot(m_shell.deliverable().rootFolder(), path)) {
            showSaveFailure(path, linkOutOfRootError());
            return;
        }
        // The window shows an empty model after a failed read; writing it replaces the file.
        if (!m_fileRead && fFileExists(path) &&
            controls::messageBox(QStringLiteral("読み込めなかったファイルを上書きします。\nよろしいですか？"),
                                 controls::Buttons::YesNo, controls::Icon::Exclamation,
                                 QStringLiteral("確認"), 1) != controls::AnswerYes)
            return;
        prepareSave();
        // A missing file is not read-only: it is written anew.
        if (fFileExists(path) && !fIsWritable(path)) {
            controls::messageBox(QStringLiteral("読み取り専用ファイルです。\n保存できません。"),
                                 controls::Buttons::Ok, controls::Icon::Information, QStringLiteral("確認"));
            return;
        }
        if (!saveModel(path))
            return;
        m_fileRead = true;
        fileSaved();
        controls::messageBox(QStringLiteral("ファイルを保存しました。     "), controls::Buttons::Ok,
                             controls::Icon::Information, QStringLiteral("確認"));
        saveReported();
    });
}

void EditorWindow::cmdXmlFileDisplay_Click()
{
    trapWithIcon(errorTitle(QStringLiteral("cmdXmlFileDisplay_Click")), m_kind.displayErrorIcon, [&] {
        commitEntries();
        const QString path = m_shell.deliverable().SetTMPXMLDirectory(true);
        // A file written in part would show another state than the window's.
        if (!saveModel(path))
            return;
        if (!fDisplayXml(path) && m_kind.reportsMissingBrowser)
            throw platform::Error(QStringLiteral("ブラウザを起動できません。"), 429);
    });
}

void EditorWindow::cmdCheck_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdCheck_Click")), [&] {
        commitEntries();
        g_errCount = ErrorCount{};
        checkModel();
        m_shell.showCheckResult(this);
        setSizeLabels();
    });
}

void EditorWindow::cmdRet_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdRet_Click")), [&] {
        m_shell.menu().setMenuEnabled(true);
        close();
    });
}

void EditorWindow::cmdPDF_Click(int index)
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdPDF_Click")), [&] {
        const QString page = QString::number(guidePage());
        const QString guide = index == 0 ? QStringLiteral("POINT") : QStringLiteral("GUIDE");
        fOpenPdfManual(QString::fromUtf16(m_kind.guideSection), guide + QStringLiteral("_FILE") + page,
                       guide + QStringLiteral("_PAGE") + page);
    });
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    bool stay = false;
    controls::trapErrors(errorTitle(QStringLiteral("Form_QueryUnload")), [&] {
        stay = fConfirmDiscard() == controls::AnswerNo;
        m_shell.menu().setCancle(stay ? 1 : 0);
    });
    if (stay)
        event->ignore();
    else
        event->accept();
}

} // namespace editor
