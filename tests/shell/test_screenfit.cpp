#include "common/application.h"
#include "common/globals.h"
#include "controls/grid.h"
#include "editor/editorwindow.h"
#include "fullvalues.h"
#include "shell/checkwindow.h"
#include "shell/road.h"
#include "support/gridlook.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kScreen(1366, 768);

/// The frame and its widgets settled after a change of what they show.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QString nameOf(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s))
            path.prepend(w->objectName());
    }
    return QString::fromLatin1(widget->metaObject()->className()) + u" in "_s + path.join(u'/');
}

QRect globalRect(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

/// A scroll bar of the frame: of a scroll area, or of the editor area. A grid or a text
/// box scrolls by itself.
QStringList frameScrolls(const QWidget &frame)
{
    QStringList faults;
    for (const QAbstractScrollArea *area : frame.findChildren<QAbstractScrollArea *>()) {
        if (qobject_cast<const QAbstractItemView *>(area) || !qobject_cast<const QScrollArea *>(area) ||
            !area->isVisible())
            continue;
        if (const int over = area->horizontalScrollBar()->maximum(); over > 0)
            faults << u"%1 scrolls %2 px sideways"_s.arg(nameOf(area)).arg(over);
        if (const int over = area->verticalScrollBar()->maximum(); over > 0)
            faults << u"%1 scrolls %2 px down"_s.arg(nameOf(area)).arg(over);
    }
    return faults;
}

/// A visible widget that lies off the screen or is cut by a widget around it: the user
/// cannot see it whole. What a grid shows scrolls within it and is left out.
QStringList outOfSight(const QWidget &frame)
{
    const QRect screen = frame.screen()->geometry();
    QStringList faults;
    if (!screen.contains(frame.frameGeometry()))
        faults << u"the frame %1 leaves the screen"_s.arg(QDebug::toString(frame.frameGeometry()));
    QSet<const QWidget *> cut;
    for (const QWidget *widget : frame.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow() || widget->size().isEmpty())
            continue;
        bool scrolled = false;
        for (const QWidget *p = widget->parentWidget(); p && !scrolled; p = p->parentWidget())
            scrolled = qobject_cast<const QAbstractItemView *>(p) != nullptr;
        if (scrolled)
            continue;
        const QRect whole = globalRect(*widget);
        QRect seen = whole & screen;
        for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget())
            seen &= globalRect(*p);
        if (seen != whole) {
            cut.insert(widget);
            // What lies in a widget that is cut is cut too: the outermost one tells.
            if (!cut.contains(widget->parentWidget()))
                faults << u"%1 %2 shows %3"_s.arg(nameOf(widget), QDebug::toString(whole),
                                                  QDebug::toString(seen));
        }
    }
    return faults;
}

/// A grid whose columns are wider than it must scroll to their last pixel.
QStringList unscrollable(const QWidget &editor)
{
    QStringList faults;
    for (const controls::Grid *grid : editor.findChildren<controls::Grid *>()) {
        if (!grid->isVisible())
            continue;
        const QTableView *view = grid->view();
        const int hidden = view->horizontalHeader()->length() - view->viewport()->width();
        if (hidden > 0 && view->horizontalScrollBar()->maximum() != hidden)
            faults << u"%1 hides %2 px of its columns and scrolls %3"_s.arg(grid->objectName())
                          .arg(hidden)
                          .arg(view->horizontalScrollBar()->maximum());
    }
    return faults;
}

/// The headers of the editor's visible grids that do not show whole.
QStringList cutHeaders(const QWidget &editor)
{
    QStringList cut;
    for (const controls::Grid *grid : editor.findChildren<controls::Grid *>()) {
        if (grid->isVisible()) {
            for (const QString &header : ::cutHeaders(*grid))
                cut << grid->objectName() + u' ' + header;
        }
    }
    return cut;
}

/// How many rows of the height that the grid gives an empty row its viewport holds.
int rowsShown(const controls::Grid &grid)
{
    const QTableView *view = grid.view();
    const int empty = view->verticalHeader()->sectionSize(view->model()->rowCount() - 1);
    return view->viewport()->height() / std::max(1, empty);
}

} // namespace

/// Every editor on a laptop's screen of 1366 by 768 pixels, in the frame as it opens
/// there, with every value of its file at its full legal length: nothing scrolls the
/// frame, nothing lies out of sight, each grid scrolls through its own columns, and the
/// headers are whole.
class TestScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editorFits_data();
    void editorFits();

private:
    QTemporaryDir m_temp;
    QString m_program;
    QString m_root;
};

void TestScreenFit::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kScreen);
    road::prepareRuns();
}

void TestScreenFit::init()
{
    m_program = m_temp.filePath(u"program"_s);
    m_root = m_temp.filePath(u"root"_s) + u'/';
    QVERIFY(road::freshRun(m_program, m_root, QString()));
}

void TestScreenFit::cleanup()
{
    road::endRun();
}

void TestScreenFit::editorFits_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QString>("key");
    const struct {
        const char *name;
        int delivery;
        const char16_t *key;
    } editors[] = {
        {"INDEX_D", 0, u"a1"},  {"REPORT", 0, u"c1"},  {"DRAWING", 0, u"d1"},  {"INDEX_C", 1, u"a1"},
        {"DRAWINGF", 1, u"j1"}, {"PLAN", 1, u"c1"},    {"SCHEDULE", 1, u"d1"}, {"MEET", 1, u"e1"},
        {"MATERIAL", 1, u"f1"}, {"PROCESS", 1, u"g1"}, {"INSPECT", 1, u"h1"},  {"SALVAGE", 1, u"i1"},
        {"MAINT", 1, u"k1"},    {"OTHRS", 1, u"m1"},
    };
    for (const auto &e : editors)
        QTest::newRow(e.name) << e.delivery << QString::fromUtf16(e.key);
}

void TestScreenFit::editorFits()
{
    QFETCH(int, delivery);
    QFETCH(QString, key);
    QVERIFY(fullvalues::writeDeliverable(m_root, delivery));

    frmStart start(deliveryServices());
    QVERIFY(start.Form_Load());
    start.show();
    ModalScript script;
    frmMdi *frame = road::openFrame(start, kModeInspect, delivery, script);
    QVERIFY(script.verify());
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY(frame->isMaximized()); // as it opens on a laptop's screen
    ModalScript opening;
    opening.on<frmCheck>([](frmCheck &window) { window.accept(); });
    road::clickNode(*frame, key, opening);
    QVERIFY(opening.verify());
    auto *editor = frame->findChild<editor::EditorWindow *>();
    QVERIFY(editor && editor->isVisible());
    auto *tabs = editor->findChild<QTabWidget *>();
    QVERIFY(tabs);

    QStringList faults;
    QStringList cut;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        const QString where = u"tab %1: "_s.arg(tab);
        for (const QString &fault : frameScrolls(*frame) + outOfSight(*frame) + unscrollable(*editor))
            faults << where + fault;
        cut += cutHeaders(*editor);
        // The facilities and their buildings are read a few rows at a time.
        if (const auto *facilities = editor->findChild<controls::Grid *>(u"grdShisetu"_s);
            facilities && facilities->isVisible()) {
            const auto *buildings = editor->findChild<controls::Grid *>(u"grdKenchiku"_s);
            if (rowsShown(*facilities) < 5 || rowsShown(*buildings) < 4)
                faults << where + u"%1 facility rows and %2 building rows shown"_s.arg(rowsShown(*facilities))
                                      .arg(rowsShown(*buildings));
        }
    }
    QVERIFY(road::goBack(start));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    QVERIFY2(cut.isEmpty(), qPrintable(u"cut headers: "_s + cut.join(u", "_s)));
}

int main(int argc, char *argv[])
{
    // The platform reads the screen from a file as it starts, named without its folder:
    // the argument list is split at each ":", which a full path on Windows holds.
    const QString folder = QDir::currentPath();
    QTemporaryDir screens;
    QDir::setCurrent(screens.path());
    QFile file(u"screen.json"_s);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(
            QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(kScreen.width())
                .arg(kScreen.height())
                .toUtf8()) < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    QApplication app(argc, argv);
    QDir::setCurrent(folder);
    setUpApplication(app);
    TestScreenFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_screenfit.moc"
