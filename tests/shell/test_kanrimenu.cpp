/*
 * Drives the menu tree with fake editors and checks which editor is open, how the nodes are marked
 * and which questions appear. A click has the menu build an editor through the function registered
 * for its form; the fake adds itself to a shared list, and when closed it asks the discard
 * question and passes the answer back to the menu, which then switches or stays. Kind, start mode,
 * root folder and current key are globals, so they are reset before each test and must be set
 * before the menu is built. Editors can outlive their closing until deferred deletions run, which
 * is why the checks look at hidden as well as deleted ones.
 */
#include "common/confirmdiscard.h"
#include "common/globals.h"
#include "controls/foldertree.h"
#include "shell/icons.h"
#include "shell/kanrimenu.h"
#include "shell/kanrimenueditors.h"
#include "shell/quietmenu.h"
#include "support/boxes.h"
#include "support/scratch.h"
#include "support/windows.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

const ExpectedBox kDiscardNo{u"保存されていないデータは破棄されます。\nよろしいですか？"_s,
                             controls::AnswerNo, u"確認"_s};
// Takes text and title from the constant above, so the two differ in the answer alone. It must
// stay below it, as constants in one file are initialised from top to bottom.
const ExpectedBox kDiscardYes{kDiscardNo.text, controls::AnswerYes, kDiscardNo.title};

/// An editor as the real ones behave when asked to close: the discard question, its
/// answer told to the menu; no question while it deletes its own files.
class FakeEditor : public QWidget
{
public:
    // Keeps a reference to the shell and not a copy, so the shell has to outlive the editor.
    FakeEditor(QWidget *parent, editor::Shell &shell, EditorForm editorForm)
        : QWidget(parent), form(editorForm), m_shell(shell)
    {
        // The list holds guarded pointers: a deleted editor leaves a null entry and is not
        // removed. The size therefore counts the editors made since the list was last cleared,
        // open or not.
        made.append(this);
    }
    // Reads the menu through the shell while being destroyed, so an editor that goes after its
    // menu would touch a dead object.
    ~FakeEditor() override { lastWords = m_shell.menu().menuTag(); }

    /// What a delete command does: it has the menu make it again, then goes on.
    void deleteOwnFiles()
    {
        // Must be set before the menu is called, because the menu closes this very editor during
        // that call and closeEvent() would otherwise ask the discard question.
        m_deleting = true;
        // Passes the menu's own current key, so the same node is opened again and a second editor
        // takes this one's place.
        m_shell.menu().mGamenOpen(g_nDeliveryKind, m_shell.menu().menuTag());
        m_deleting = false; // still alive: it goes only when this handler has returned
        m_shell.menu().SetAllNodesBold();
    }

    const EditorForm form;
    static inline QList<QPointer<FakeEditor>> made;
    // Static because it is read when the editor itself no longer exists.
    static inline QString lastWords; ///< what the last editor to go read of its shell

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The order of the operands matters: while deleting, fConfirmDiscard() is not called at
        // all, so no box appears. The start mode is not looked at here, so the inspection test
        // relies on fConfirmDiscard() staying silent in that mode.
        const bool refuse = !m_deleting && fConfirmDiscard() == controls::AnswerNo;
        // Written on both outcomes, so an agreed close also clears the 1 left by an earlier
        // refusal.
        m_shell.menu().setCancle(refuse ? 1 : 0);
        // An ignored close event leaves the widget visible and an accepted one hides it;
        // Frame::openEditors() relies on that difference.
        event->setAccepted(!refuse);
    }

private:
    editor::Shell &m_shell;
    bool m_deleting = false;
};

// One entry for each form that a node in these tests can open. EditorForm::None is left out, as it
// stands for a key without an editor.
const EditorForm kAllForms[] = {EditorForm::frmGyomu, EditorForm::frmReport, EditorForm::frmDraw,
                                EditorForm::frmEGyomu, EditorForm::frmEReport};

// Runs once before the tests, and again as the clean-up of the test that takes away the editor of
// frmDraw.
void registerFakes()
{
    for (EditorForm form : kAllForms) {
        // The form is captured by value because the function is called long after the loop
        // variable has gone.
        registerEditor(form, [form](QWidget *parent, editor::Shell &shell) {
            return new FakeEditor(parent, shell, form);
        });
    }
}

/// The frame as the main window lays it out: the menu and the editor area beside it.
struct Frame {
    explicit Frame(int kind)
    {
        // The menu's constructor receives only a parent, so the kind has to be in the global
        // before the menu is made.
        g_nDeliveryKind = kind;
        auto *layout = new QHBoxLayout(&window);
        // Made before the area on purpose: a widget deletes its children in the order they were
        // added, and editorsGoWhileTheirShellStands() needs the menu to go first.
        menu = new frmKanriMenu(&window);
        area = new QWidget(&window);
        layout->addWidget(menu);
        layout->addWidget(area, 1);
        menu->setEditorArea(area);
        tree = menu->findChild<controls::FolderTree *>();
        window.resize(900, 600);
    }

    QTreeWidgetItem *node(const QString &key) const { return tree->node(key); }
    void click(const QString &key)
    {
        // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and
        // not to the tree. The row has to be scrolled into view for the click to hit it.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node(key)).center());
    }
    /// The editors made since the frame opened that are still open.
    static QList<EditorForm> openEditors()
    {
        // A closed editor may still await its deferred deletion, so a non-null pointer is not
        // enough; it must also not be hidden.
        QList<EditorForm> open;
        for (const QPointer<FakeEditor> &editor : FakeEditor::made) {
            if (editor && !editor->isHidden())
                open.append(editor->form);
        }
        return open;
    }
    /// The node shows the picture, drawn sharp for a display at 200 %.
    bool shows(const QString &key, ShellIcon image) const
    {
        // 32 x 32 at scale 2.0 must give 64 x 64 real pixels. Without the size check, two equally
        // small pictures would compare as equal.
        const QImage shown = node(key)->icon(0).pixmap(QSize(32, 32), 2.0).toImage();
        return shown.size() == QSize(64, 64) &&
               shown == shellIcon(image).pixmap(QSize(32, 32), 2.0).toImage();
    }
    bool highlighted(const QString &key) const
    {
        return node(key)->background(0).color() == QColor(0, 0, 255);
    }

    // Held by value and parent of the menu and the area, so the pointers below are valid just as
    // long as the Frame is.
    QWidget window;
    frmKanriMenu *menu;
    QWidget *area;
    controls::FolderTree *tree;
};

/// The tooltip that the widget shows for a pointer resting at the point ("" for none); the
/// tip is gone again afterwards.
QString tooltipAt(QWidget *widget, const QPoint &at)
{
    // Sent straight to the widget, so the test need not wait for the hover delay. The point is in
    // the widget's own coordinates, and the global position is worked out from it.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    // The tip's class is private to Qt and can be found only by its name. A tip left up would be
    // read again at the next point, even where no tip belongs.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel"))
            window->hide(); // at once: hideText() leaves it up for a moment
    }
    return text;
}

// Walks the tree depth first, parents before children, so texts and keys come in the order of the
// rows. The optional lists are appended to, not cleared, so callers pass empty ones.
QStringList texts(const QTreeWidget &tree, QStringList *keys = nullptr, QStringList *bold = nullptr)
{
    QStringList all;
    // The iterator accepts only a non-const tree; nothing is changed through it.
    QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree));
    for (; *it; ++it) {
        all.append((*it)->text(0));
        if (keys)
            keys->append(controls::FolderTree::keyOf(*it));
        if (bold && (*it)->font(0).bold())
            bold->append(controls::FolderTree::keyOf(*it));
    }
    return all;
}

} // namespace

class TestKanriMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFakes(); }

    void init()
    {
        // Comes first, as it would otherwise undo the root folder and start mode set below.
        resetGlobals();
        QVERIFY(m_root.isValid());
        g_strRootFolder = m_root.path() + u'/';
        g_nStartMode = kModeEdit;
        FakeEditor::made.clear();
    }
    void cleanup()
    {
        // Closed editors wait for a deferred deletion, which is carried out here so that none
        // reaches into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One temporary folder serves all the tests, so it is removed with its contents and made
        // again empty.
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
    }

    void buildsTheTreeOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("bold");
        QTest::newRow("design services")
            << 0 << QStringList{u"REPORT"_s, u"PLAN"_s} << QStringList{u"rt"_s, u"a1"_s, u"d1"_s, u"c1"_s}
            << QStringList{u"電子媒体（建築設計業務等）"_s, u"INDEX_D.XML(業務管理ファイル)"_s,
                           u"図面フォルダ"_s, u"資料フォルダ"_s}
            << QStringList{u"c1"_s};
        // A file counts as well as a folder, and the name is found whatever its case.
        QTest::newRow("construction works")
            << 1 << QStringList{u"DRAWINGF"_s, u"maint"_s, u"OTHRS/"_s}
            << QStringList{u"rt"_s, u"a1"_s, u"j1"_s, u"k1"_s, u"c1"_s, u"d1"_s,
                           u"e1"_s, u"f1"_s, u"g1"_s, u"h1"_s, u"i1"_s, u"m1"_s}
            << QStringList{u"電子媒体（営繕工事)"_s,    u"INDEX_C.XML(工事管理ファイル)"_s,
                           u"完成図フォルダ"_s,         u"保全関係資料フォルダ"_s,
                           u"施工計画書フォルダ"_s,     u"工程表フォルダ"_s,
                           u"打合せ簿フォルダ"_s,       u"機材関係資料フォルダ"_s,
                           u"施工関係資料フォルダ"_s,   u"検査関係資料フォルダ"_s,
                           u"発生材関係資料フォルダ"_s, u"その他資料フォルダ"_s}
            << QStringList{u"j1"_s, u"k1"_s, u"m1"_s};
    }
    void buildsTheTreeOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, bold);
        for (const QString &name : onDisk) {
            // The spelling decides what is made: "DRAWINGF" is all capitals and becomes a folder,
            // "maint" becomes a file, and a trailing slash asks for a folder outright.
            if (name.endsWith(u'/') || name == name.toUpper())
                QVERIFY(QDir(m_root.path()).mkpath(name));
            else
                writeFile(m_root.filePath(name), "x");
        }

        Frame frame(kind);
        QStringList shownKeys, shownBold;
        // The leading colons are needed because the fetched column of the same name hides the
        // function.
        QCOMPARE(::texts(*frame.tree, &shownKeys, &shownBold), texts);
        QCOMPARE(shownKeys, keys);
        QCOMPARE(shownBold, bold);
        QVERIFY(frame.node(u"rt"_s)->isExpanded());
        QCOMPARE(frame.menu->findChild<QLabel *>(u"Label1"_s)->text(),
                 kind == 0 ? u"建築設計業務等"_s : u"営繕工事"_s);

        // The marks follow the disk when an editor has saved or deleted.
        const QString last = keys.last();
        // The node's tooltip is its folder name, so the test needs no table of its own. For design
        // services the last node is c1, whose folder is already there; mkpath() succeeds on an
        // existing folder too.
        const QString folder = frame.node(last)->toolTip(0);
        QVERIFY(QDir(m_root.path()).mkpath(folder));
        frame.menu->SetAllNodesBold();
        QVERIFY(frame.node(last)->font(0).bold());
        QVERIFY(QDir(m_root.filePath(folder)).removeRecursively());
        frame.menu->SetAllNodesBold();
        QVERIFY(!frame.node(last)->font(0).bold());
        QVERIFY(!frame.node(u"rt"_s)->font(0).bold() && !frame.node(u"a1"_s)->font(0).bold());
    }

    void tooltipNamesTheFolderOfTheRowUnderThePointer()
    {
        Frame frame(kConstructionWorks);
        frame.window.resize(400, 260); // the tree scrolls
        showActive(frame.window);
        QScrollBar *scroll = frame.tree->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        // The root and the index file are missing from the map, so value() gives an empty string
        // for them and the loop below expects no tooltip there.
        const QMap<QString, QString> folderOf = {
            {u"完成図フォルダ"_s, u"DRAWINGF"_s},        {u"保全関係資料フォルダ"_s, u"MAINT"_s},
            {u"施工計画書フォルダ"_s, u"PLAN"_s},        {u"工程表フォルダ"_s, u"SCHEDULE"_s},
            {u"打合せ簿フォルダ"_s, u"MEET"_s},          {u"機材関係資料フォルダ"_s, u"MATERIAL"_s},
            {u"施工関係資料フォルダ"_s, u"PROCESS"_s},   {u"検査関係資料フォルダ"_s, u"INSPECT"_s},
            {u"発生材関係資料フォルダ"_s, u"SALVAGE"_s}, {u"その他資料フォルダ"_s, u"OTHRS"_s}};

        // Tries both ends of the scroll range, since a lookup that ignored scrolling would still
        // pass at 0.
        for (int value : {0, scroll->maximum()}) {
            scroll->setValue(value);
            QWidget *viewport = frame.tree->viewport();
            int shown = 0;
            // Probes y = 2, 9, 16 and so on. Below the last row itemAt() gives null, and again no
            // tooltip is expected.
            for (int y = 2; y < viewport->height(); y += 7) {
                const QPoint at(viewport->width() / 2, y);
                QTreeWidgetItem *under = frame.tree->itemAt(at);
                const QString want = under ? folderOf.value(under->text(0)) : QString();
                QCOMPARE(tooltipAt(viewport, at), want);
                shown += !want.isEmpty();
            }
            // Guards against a pass in which nothing but empty tooltips was compared.
            QVERIFY(shown > 0);
        }
    }

    void switchesEditorsOneAtATime()
    {
        Frame frame(kDesignServices);
        showActive(frame.window);
        // The answers are used in order: d1 refused, d1 agreed, then c1 agreed. The first click,
        // the repeated click and the click on the root must use none.
        ExpectBoxes boxes{kDiscardNo, kDiscardYes, kDiscardYes};

        frame.click(u"a1"_s); // the first click asks nothing
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmGyomu});
        QCOMPARE(FakeEditor::made.last()->parentWidget(), frame.area);
        QCOMPARE(g_strMenuKey, u"a1"_s);
        QCOMPARE(frame.menu->menuTag(), u"a1"_s);
        QVERIFY(frame.highlighted(u"a1"_s));
        QVERIFY(frame.shows(u"a1"_s, ShellIcon::XmlFile));

        frame.click(u"a1"_s); // again: nothing
        QCOMPARE(FakeEditor::made.size(), 1);

        frame.click(u"d1"_s); // refused: the menu goes back to the open editor
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmGyomu});
        QCOMPARE(frame.tree->currentItem(), frame.node(u"a1"_s));
        QCOMPARE(g_strMenuKey, u"a1"_s);
        QVERIFY(!frame.highlighted(u"d1"_s));
        QVERIFY(frame.shows(u"d1"_s, ShellIcon::Folder));

        frame.click(u"d1"_s); // agreed
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmDraw});
        QCOMPARE(frame.tree->currentItem(), frame.node(u"d1"_s));
        QCOMPARE(g_strMenuKey, u"d1"_s);
        QVERIFY(frame.highlighted(u"d1"_s) && !frame.highlighted(u"a1"_s));
        QCOMPARE(frame.node(u"d1"_s)->background(0).color(), QColor(0, 0, 255));
        // A node that loses the highlight is painted white again.
        QCOMPARE(frame.node(u"a1"_s)->background(0).color(), QColor(Qt::white));
        QVERIFY(frame.shows(u"d1"_s, ShellIcon::FolderOpen));
        frame.click(u"c1"_s);
        QVERIFY(frame.shows(u"d1"_s, ShellIcon::Folder) && frame.shows(u"c1"_s, ShellIcon::FolderOpen));

        frame.click(u"rt"_s); // the root opens nothing
        // Three editors for a1, d1 and c1: neither the refused click nor the repeated one made
        // any.
        QCOMPARE(FakeEditor::made.size(), 3);
        QVERIFY(boxes.verify());
    }

    void aClosedEditorsNodeOpensOnlyAfterAnother()
    {
        Frame frame(kConstructionWorks);
        showActive(frame.window);
        registerEditor(EditorForm::frmDraw, {}); // the as-built drawings have no editor yet
        // A failed comparison returns from the test early; the guard puts the fakes back even
        // then, so later tests still find an editor for frmDraw.
        const auto restore = qScopeGuard(registerFakes);
        ExpectBoxes boxes{kDiscardYes};

        frame.click(u"e1"_s);
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmEReport});
        FakeEditor::made.last()->close(); // its own 閉じる
        QVERIFY(Frame::openEditors().isEmpty());
        frame.click(u"e1"_s);
        // The menu still holds e1 as its current key, so a second click on it counts as a repeat
        // although the editor is closed.
        QCOMPARE(FakeEditor::made.size(), 1);

        frame.click(u"j1"_s); // a window without an editor shows nothing, asks nothing
        QVERIFY(Frame::openEditors().isEmpty());
        QCOMPARE(g_strMenuKey, u"j1"_s);
        QVERIFY(frame.highlighted(u"j1"_s));

        QTest::keyClick(frame.tree, Qt::Key_Down); // the keys move without opening
        QCOMPARE(frame.tree->currentItem(), frame.node(u"k1"_s));
        QVERIFY(Frame::openEditors().isEmpty());
        // Making the node current does not open it; the Return key does. It works for e1 this time
        // because j1 has become the current key in between.
        frame.tree->setCurrentItem(frame.node(u"e1"_s));
        QTest::keyClick(frame.tree, Qt::Key_Return);
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmEReport});
        QCOMPARE(g_strMenuKey, u"e1"_s);
        QVERIFY(boxes.verify());
    }

    void anEditorThatDeletesItsFilesIsMadeAgain()
    {
        QVERIFY(QDir(m_root.path()).mkpath(u"REPORT"_s));
        Frame frame(kDesignServices);
        showActive(frame.window);
        ExpectBoxes boxes; // no question while it deletes
        frame.click(u"c1"_s);
        QPointer<FakeEditor> old = FakeEditor::made.last();
        QVERIFY(frame.node(u"c1"_s)->font(0).bold());
        // The folder goes before the editor calls the menu, so the refreshed marks must find it
        // missing and c1 must lose its bold type.
        QVERIFY(QDir(m_root.filePath(u"REPORT"_s)).removeRecursively());

        old->deleteOwnFiles();
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmReport});
        QVERIFY(FakeEditor::made.last() != old);
        QVERIFY(!frame.node(u"c1"_s)->font(0).bold());
        QVERIFY(old); // deleted only once its handler has returned
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QVERIFY(boxes.verify());
    }

    void inspectionSwitchesWithoutAQuestion()
    {
        // Has to follow init(), which sets the edit mode for every test.
        g_nStartMode = kModeInspect;
        Frame frame(kConstructionWorks);
        showActive(frame.window);
        ExpectBoxes boxes;
        for (const QString &key : {u"a1"_s, u"k1"_s, u"m1"_s})
            frame.click(key);
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmEReport});
        // k1 and m1 both open frmEReport, yet three editors were made: a new node gets a new
        // editor even when the form stays the same.
        QCOMPARE(FakeEditor::made.size(), 3);
        QVERIFY(boxes.verify());
    }

    void goingBackAsksTheOpenEditor()
    {
        Frame frame(kDesignServices);
        showActive(frame.window);
        QSignalSpy back(frame.menu, &frmKanriMenu::backRequested);
        ExpectBoxes boxes{kDiscardNo, kDiscardYes};

        QVERIFY(frame.menu->closeEditor()); // none open
        frame.click(u"a1"_s);
        frame.menu->findChild<QPushButton *>(u"cmdBack"_s)->click();
        // The button only sends the signal. The editor stays open and both expected answers are
        // left for the two closeEditor() calls below: false when refused, true when agreed.
        QCOMPARE(back.count(), 1);
        QVERIFY(!frame.menu->closeEditor());
        QCOMPARE(Frame::openEditors(), QList{EditorForm::frmGyomu});
        QVERIFY(frame.menu->closeEditor());
        QVERIFY(Frame::openEditors().isEmpty());
        QVERIFY(boxes.verify());
    }

    void editorsGoWhileTheirShellStands()
    {
        ExpectBoxes boxes;
        {
            Frame frame(kDesignServices); // the menu goes before the area
            showActive(frame.window);
            frame.click(u"a1"_s);
        }
        // The frame is gone by now, so the value was read by the editor's destructor, when the
        // menu still held its key. No close question is expected on this way out.
        QCOMPARE(FakeEditor::lastWords, u"a1"_s);
        QVERIFY(boxes.verify());
    }

    void unloadClosesTheWindowOfTheKey_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("form");
        // Names each row after its kind and key, such as "0 a1". The form travels as an int, which
        // the test compares with the converted result.
        const auto row = [](int kind, const QString &key, EditorForm form) {
            QTest::addRow("%d %s", kind, qPrintable(key)) << kind << key << int(form);
        };
        row(0, u"a1"_s, EditorForm::frmGyomu);
        row(0, u"c1"_s, EditorForm::frmReport);
        row(0, u"d1"_s, EditorForm::frmDraw);
        // e1 and j1 are nodes of the construction tree alone, so with kind 0 they lead to no form.
        // A key such as d1 exists in both kinds but leads to different forms.
        row(0, u"e1"_s, EditorForm::None);
        row(0, u"j1"_s, EditorForm::None);
        row(1, u"a1"_s, EditorForm::frmEGyomu);
        row(1, u"j1"_s, EditorForm::frmDraw);
        row(1, u"d1"_s, EditorForm::frmEReport);
        row(1, u"k1"_s, EditorForm::frmEReport);
        row(1, u"rt"_s, EditorForm::None);
    }
    void unloadClosesTheWindowOfTheKey()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(int, form);
        QCOMPARE(int(editorFormOf(kind, key)), form);

        // Every editor open at once, each as a window of its own.
        g_nStartMode = kModeInspect;
        // Declared before the editors so that it is destroyed after them; their destructors still
        // read the menu through it.
        EditorShell shell(m_menu);
        std::vector<std::unique_ptr<FakeEditor>> open;
        for (EditorForm each : kAllForms) {
            // Made without a parent, so the unique_ptr is the sole owner and nothing deletes the
            // editor twice.
            open.push_back(std::make_unique<FakeEditor>(nullptr, shell, each));
            // fUnloadForm() is given only a kind and a key, not the widgets, so each editor is
            // marked with its form beforehand.
            markEditor(*open.back(), each);
            open.back()->show();
        }
        // For "1 k1" only the frmEReport editor may end up hidden. Where the form is None no
        // editor matches, so all five must stay visible.
        fUnloadForm(kind, key);
        for (const auto &editor : open)
            QCOMPARE(editor->isHidden(), int(editor->form) == form);
    }

private:
    QuietMenu m_menu;
    QTemporaryDir m_root;
};

QTEST_MAIN(TestKanriMenu)
#include "test_kanrimenu.moc"
