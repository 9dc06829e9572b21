#include "editor/list/listeditor.h"

#include "common/confirmdiscard.h"
#include "common/deliverytables.h"
#include "common/fileroutines.h"
#include "common/formplacement.h"
#include "common/globals.h"
#include "controls/errortrap.h"
#include "controls/multilinetextbox.h"
#include "editor/list/listgrids.h"
#include "platform/files.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

const DeliveryPlace &placeOf(const ListEditorKind &kind)
{
    const DeliveryPlace *place = placeOfFolder(QString::fromUtf16(kind.folder));
    if (!place)
        throw platform::subscriptError();
    return *place;
}

} // namespace

ListEditor::ListEditor(const ListEditorKind &kind, editor::Shell &shell, QWidget *parent)
    : EditorWindow(kind.window, shell, parent), m_kind(kind), m_model(kind.makeModel())
{
    build();
}

ListEditor::~ListEditor()
{
    // The grids go with the window's children, after this part of the window: an edit
    // that they end then must not reach the released model.
    m_grids->setModel(nullptr);
}

void ListEditor::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

QString ListEditor::dataFolder() const
{
    return shell().deliverable().rootFolder() + QString::fromUtf16(m_kind.folder) + platform::separator();
}

QString ListEditor::filePath() const
{
    return placeOf(m_kind).xmlPath(shell().deliverable().rootFolder());
}

QString ListEditor::dtdPath() const
{
    return placeOf(m_kind).dtdPath(shell().deliverable().rootFolder());
}

void ListEditor::Form_Load()
{
    controls::trapErrors(errorTitle(QStringLiteral("Form_Load")), [&] {
        fSetFormPos(*this);
        g_nFileTab = -1;
        ObjEnable(g_nStartMode != kModeInspect);
        m_tabs->setCurrentIndex(0);
        tab_Click();
        m_delete->setVisible(filesExist());

        // Set before the read, so that nothing uses the folder of the editor before.
        g_strDataFolder = dataFolder();
        const QString path = filePath();
        const bool exists = fFileExists(path);
        if (exists && !m_model->readXml(path)) {
            // What was read before the fault is not shown: the window holds an empty model,
            // and a save asks before it replaces the file.
            setFileRead(false);
            useModel(m_kind.makeModel());
            return;
        }
        useModel(std::move(m_model));
        m_grids->showModel();
        if (exists && g_nStartMode != kModeNew) {
            cmdCheck_Click(); // fills the size labels too
            m_model->file().chkCharAll();
        } else {
            setSizeLabels();
        }
        m_grids->trimRows(m_model->getMaxOriginal(), m_model->getMaxReserved());
    });
}

void ListEditor::useModel(std::unique_ptr<ListDocument> model)
{
    // The grids let go of the old model before it goes.
    m_grids->setModel(&model->file());
    m_model = std::move(model);
}

void ListEditor::tab_Click()
{
    controls::trapErrors(errorTitle(QString::fromUtf16(m_kind.tabName) + QStringLiteral("_Click")), [&] {
        const int tab = m_tabs->currentIndex();
        if (tab == g_nFileTab)
            return;
        g_nFileTab = tab;
        // Records added or renamed on the first tab are offered.
        if (tab == 1) {
            m_grids->commitEdits();
            m_grids->refillChooser();
        }
        m_grids->setTabStops(tab);
    });
}

bool ListEditor::setUpFiles(const DeliveryPlace &place, int fileCode)
{
    editor::Deliverable &deliverable = shell().deliverable();
    const QString root = deliverable.rootFolder();
    if (deliverable.fncChkDTDFile(root, place.folderName()))
        return true;
    // A DTD that cannot be copied keeps nothing from being saved: the file is written
    // without it, and the next save tries again.
    deliverable.fncCopyDTDFile(root, place.folderName());
    if (!fFileExists(place.xmlPath(root)))
        deliverable.fncCreateXML(root, fileCode);
    return deliverable.fncChkDTDFile(root, place.folderName());
}

bool ListEditor::filesExist()
{
    return shell().deliverable().fncChkDTDFile(shell().deliverable().rootFolder(),
                                               QString::fromUtf16(m_kind.folder));
}

void ListEditor::makeFiles()
{
    setUpFiles(placeOf(m_kind), m_kind.fileCode);
}

void ListEditor::prepareSave()
{
    editor::Deliverable &deliverable = shell().deliverable();
    const QString folder = QString::fromUtf16(m_kind.folder);
    const QString folderPath = deliverable.rootFolder() + folder;
    if (!platform::isFolder(folderPath)) {
        const int kind = deliverable.pressedButton();
        const QStringList table = kind == kDesignServices ? designFolders() : constFolders();
        deliverable.fncMkUnderDir(folderPath, kind, int(table.indexOf(folder)));
    }
    makeFiles();
}

bool ListEditor::saveModel(const QString &path)
{
    return m_model->saveXml(path);
}

void ListEditor::saveReported()
{
    m_delete->setVisible(true);
    shell().menu().SetAllNodesBold();
}

void ListEditor::commitEntries()
{
    m_grids->commitEdits();
}

void ListEditor::checkModel()
{
    m_model->file().checkAll(*this);
    m_grids->showChecked();
}

int ListEditor::guidePage() const
{
    return m_tabs->currentIndex() + 1;
}

void ListEditor::setGridsEditable(bool editable)
{
    m_grids->setEditable(editable);
}

void ListEditor::setSizeLabels()
{
    const FolderSizesMB sizes =
        fFolderSizesMB(shell().deliverable().rootFolder(), QString::fromUtf16(m_kind.folder));
    const QString total = QStringLiteral("合計サイズ： ") + sizes.root + QStringLiteral(" MB");
    const QString folder = QStringLiteral("フォルダサイズ： ") + sizes.folder + QStringLiteral(" MB");
    for (const QList<QLabel *> &labels : m_sizes) {
        if (m_kind.sizeLabels == SizeLabels::Separate) {
            labels[0]->setText(total);
            labels[1]->setText(folder);
        } else {
            labels[0]->setText(folder + QStringLiteral("    ") + total);
        }
    }
}

void ListEditor::cmdDelete_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdDelete_Click")), [&] {
        const QString dtd = dtdPath();
        const QString file = filePath();
        if (!fIsWritable(file) || !fIsWritable(dtd)) {
            controls::messageBox(QStringLiteral("読み取り専用ファイルです。\n削除できません。"),
                                 controls::Buttons::Ok, controls::Icon::Information, QStringLiteral("確認"));
            return;
        }
        if (controls::messageBox(dtd + QStringLiteral("と\n") + file + QStringLiteral("を削除します"),
                                 controls::Buttons::OkCancel, controls::Icon::Exclamation,
                                 QStringLiteral("確認"), 1) != controls::AnswerOk)
            return;
        if (controls::messageBox(QStringLiteral("このフォルダにある全データを削除してよろしいですか？"),
                                 controls::Buttons::OkCancel, controls::Icon::Exclamation,
                                 QString::fromUtf16(m_kind.secondDeleteTitle), 1) != controls::AnswerOk)
            return;
        deleteFiles();
    });
}

void ListEditor::deleteFiles()
{
    // The flag keeps the question away from the close that the reopening makes; it is
    // cleared however the delete ends, or the next close would discard without asking.
    struct Deleting {
        bool &flag;
        explicit Deleting(bool &f) : flag(f) { flag = true; }
        ~Deleting() { flag = false; }
    } deleting(m_deleting);

    editor::Shell &shell = this->shell();
    const QString folder = dataFolder();
    // Below a folder that is a link the files lie outside the deliverable: only the link goes.
    // (Named with its final separator, the link would be taken for what it leads to.)
    if (platform::isFolder(shell.deliverable().rootFolder() + QString::fromUtf16(m_kind.folder))) {
        platform::removeFile(dtdPath());
        platform::removeFile(filePath());
    }
    // The menu closes this window (deleted once this handler has returned) and opens it
    // anew; from here on only the shell is used.
    shell.menu().mGamenOpen(shell.deliverable().pressedButton(), shell.menu().menuTag());
    fDeleteFolder(folder);
    shell.menu().SetAllNodesBold();
}

void ListEditor::closeEvent(QCloseEvent *event)
{
    if (!m_deleting) {
        EditorWindow::closeEvent(event);
        return;
    }
    controls::trapErrors(errorTitle(QStringLiteral("Form_QueryUnload")),
                         [&] { shell().menu().setCancle(0); });
    event->accept();
}

std::vector<controls::TextInput *> ListEditor::inputBoxes()
{
    return {&m_grids->remarkBox()};
}

controls::Grid &ListEditor::recordGrid()
{
    return m_grids->recordGrid();
}

controls::Grid &ListEditor::originalGrid()
{
    return m_grids->originalGrid();
}

controls::Grid &ListEditor::reservedGrid()
{
    return m_grids->reservedGrid();
}

int ListEditor::chosenRow() const
{
    return m_grids->chosenRow();
}

void ListEditor::cmdFileCreate_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdFileCreate_Click")), [&] {
        if (fConfirmDiscard() == controls::AnswerNo)
            return;
        useModel(m_kind.makeModel());
        m_grids->showModel();
    });
}

void ListEditor::cmdXmlFileOpen_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdXmlFileOpen_Click")), [&] {
        const QString file = chooseFileToRead(QStringLiteral("報告書管理ファイルの読込み"));
        if (file.isEmpty())
            return;
        // Read apart: a file that cannot be read leaves the window as it was.
        std::unique_ptr<ListDocument> read = m_kind.makeModel();
        if (!read->readXml(file))
            return;
        m_grids->commitEdits();
        useModel(std::move(read));
        m_grids->showModel();
        rememberFolderOf(file);
    });
}
