#pragma once
// A random user of an editor window: typing into cells and boxes, Delete over blocks, the
// row commands, drops and file picks, tabs, the choosers, the check and the save, in an
// order that a seed decides. Every message box must be one that a user meets in normal
// work; after each save the saved file, read back by its model, must show what the
// window shows.

#include "controls/filedialog.h"
#include "controls/grid.h"
#include "controls/messagebox.h"
#include "controls/textinput.h"
#include "editor/editorwindow.h"
#include "shell/checkwindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <array>
#include <functional>
#include <vector>

namespace randomuser {

using namespace Qt::StringLiterals;

/// A grid of the window with its frame (the 行選択 box and the row buttons) and its tab.
struct GridPlace {
    QString name;
    controls::Grid *grid;
    QGroupBox *frame;
    int tab;
    int fileColumn = -1; ///< where files are dropped and picked; -1 none
};

/// The boxes that a user meets in normal work, answered as a user would: the save
/// message, the refusals of the row commands, the note on reserved characters, the pick
/// that names no software and the question before a close. Any other box is a fault.
inline bool isUsersBox(const controls::MessageRequest &box)
{
    using controls::Icon;
    static const QRegularExpression full(u"\\A挿入できる行数は最大[0-9]+行です。\\z"_s);
    const bool rowTitle = box.title == u"行挿入" || box.title == u"行削除" || box.title == u"行複写";
    if (box.icon == Icon::Stop)
        return rowTitle && (box.text == u"行が選択されていません。" ||
                            box.text == u"一行だけを選択してください。" || full.match(box.text).hasMatch());
    if (box.icon == Icon::Question)
        return box.title == u"確認" &&
               box.text == u"保存されていないデータは破棄されます。\nよろしいですか？";
    return (box.icon == Icon::Information && box.title == u"確認" &&
            (box.text == u"ファイルを保存しました。     " ||
             box.text == u"XMLの予約文字が実体参照以外で\n記入されている可能性があります。")) ||
           (box.icon == Icon::Exclamation && box.text == u"ソフトウェア名を取得できませんでした。");
}

/// Values a user types: valid and not, Japanese, half-width kana, characters that
/// Shift_JIS lacks, reserved characters, blanks, lists, dates and file names. A value is
/// one to three of them.
inline const std::array<const char16_t *, 33> kPieces = {
    u"",           u" ",        u"　",       u"  前後に空白  ", u"第一庁舎",
    u"本館 改修",  u"ｶﾀｶﾅ",     u"abc",      u"ABC-123",        u"0",
    u"1",          u"12",       u"-1",       u"35.123456",      u"139.654321",
    u"2012-04-01", u"2012/4/1", u"20120401", u"A001.PDF",       u"図面1.PDF",
    u"R001.PDF",   u"a,b",      u",a,,b,",   u"1F,2F",          u"<b>太字</b>",
    u"&amp;",      u"\"'&<>",   u"①髙～－",  u"長い名前の資料", u"x.x.x",
    u"CON.PDF",    u"\\/:*?",   u"한€😀"};

/// What a run keeps across the windows that it works in: the random numbers, the actions
/// done (one line each, numbered) and how often each kind ran.
struct Run {
    explicit Run(quint32 seed) : random(seed) {}
    QRandomGenerator random;
    QStringList actions;
    std::vector<int> counts;
    int done = 0;
    int compared = 0; ///< saves and openings whose window was compared with the file
    int reopened = 0;
};

class User
{
public:
    User(editor::EditorWindow &window, Run &run) : m_window(window), m_run(run)
    {
        m_run.counts.resize(kActions.size(), 0);
        controls::setMessageBoxHook([this](const controls::MessageRequest &box) {
            if (!isUsersBox(box))
                fail(u"message box \"%1\" (%2)"_s.arg(box.text, box.title));
            if (box.text.startsWith(u"ファイルを保存しました"))
                m_saveAnswered = true;
            // The user keeps working: a close that a stray key asked for is refused.
            if (box.buttons == controls::Buttons::YesNo)
                return int(controls::AnswerNo);
            return box.buttons == controls::Buttons::Ok ? int(controls::AnswerOk)
                                                        : int(controls::AnswerCancel);
        });
        controls::setFileDialogHook([this](const controls::FileDialogRequest &request) {
            // A user picks a file that is there, or cancels.
            QStringList there;
            for (const QString &file : std::as_const(m_files)) {
                if (QFileInfo::exists(file))
                    there << file;
            }
            const QString path = there.isEmpty() || chance(15) ? QString() : there[below(int(there.size()))];
            note(u"  dialog \"%1\": %2"_s.arg(request.title, path.isEmpty() ? u"cancel"_s : path));
            return path;
        });
    }
    virtual ~User()
    {
        controls::setMessageBoxHook({});
        controls::setFileDialogHook({});
    }
    User(const User &) = delete;
    User &operator=(const User &) = delete;

    /// Performs count actions; false at the first fault, with why() saying what it was.
    bool run(int count)
    {
        int total = 0;
        for (const Action &action : kActions)
            total += action.weight;
        for (int i = 0; i < count && !failed(); ++i) {
            int pick = below(total);
            std::size_t which = 0;
            while (pick >= kActions[which].weight)
                pick -= kActions[which++].weight;
            ++m_run.counts[which];
            ++m_run.done;
            // A window manager makes the window active again when a dialog over it closes.
            if (QApplication::activeWindow() != m_window.window())
                QApplication::setActiveWindow(m_window.window());
            note(u"%1 %2"_s.arg(m_run.done).arg(QLatin1StringView(kActions[which].name)));
            (this->*kActions[which].act)();
            QApplication::processEvents();
        }
        return !failed();
    }

    QString why() const { return m_failure; }
    /// How often each kind of action ran, and the windows compared.
    static QString tally(const Run &run)
    {
        QStringList parts;
        for (std::size_t i = 0; i < kActions.size() && i < run.counts.size(); ++i)
            parts << u"%1 %2"_s.arg(QLatin1StringView(kActions[i].name)).arg(run.counts[i]);
        return parts.join(u", ") +
               u"; reopened %1; windows compared with the file %2"_s.arg(run.reopened).arg(run.compared);
    }

    /// Saves as the user does, and compares the window with the saved file.
    void save()
    {
        beforeSave();
        m_saveAnswered = false;
        QTest::mouseClick(m_window.saveButton(), Qt::LeftButton);
        if (failed())
            return;
        if (!m_saveAnswered) {
            fail(u"管理ファイル保存 did not report the save"_s);
            return;
        }
        compare(u"the saved file differs from the window"_s);
    }
    /// Compares the window with the file (one that it has just opened, or saved); false,
    /// with why() saying so, when they differ.
    bool compare(const QString &fault, bool opened = false)
    {
        const QString window = windowDump();
        const QString file = fileDump(opened);
        if (failed())
            return false;
        ++m_run.compared;
        if (window != file)
            fail(u"%1\n--- window\n%2\n--- file\n%3"_s.arg(fault, window, file));
        return !failed();
    }

    /// Files that a drop or a pick names: full paths, in and out of the data folder.
    void setFiles(const QStringList &files) { m_files = files; }

protected:
    /// The window's grids and boxes, the tabs, and what only the kind does.
    virtual std::vector<GridPlace> grids() = 0;
    virtual std::vector<controls::TextInput *> boxes() = 0;
    virtual QTabWidget *tabs() = 0;
    /// Opens a chooser of the kind (a code-list picker, the chooser of a record) and picks.
    virtual void choose() = 0;
    /// The window as a text dump in the saved file's terms, and the saved file read back
    /// by the kind's model in the same terms: one line for each value that the file holds.
    /// A window that opened the file shows some empty values as the kind fills them in.
    virtual QString windowDump() = 0;
    virtual QString fileDump(bool opened) = 0;
    /// Before each save: what the kind needs on disk.
    virtual void beforeSave() {}

    /// A random value: one to three pieces, now and then a long run of one character.
    QString randomText()
    {
        if (chance(5))
            return QString(below(300) + 1, chance(50) ? u'長' : u'x');
        QString text;
        for (int n = below(3) + 1; n > 0; --n)
            text += QString::fromUtf16(kPieces[std::size_t(below(int(kPieces.size())))]);
        return text;
    }
    int below(int bound) { return bound <= 0 ? 0 : int(m_run.random.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    void note(const QString &action) { m_run.actions << action; }
    void fail(const QString &why)
    {
        if (m_failure.isEmpty())
            m_failure = why;
    }
    bool failed() const { return !m_failure.isEmpty(); }

    /// Runs an act that may open a modal dialog; answer acts on it while it is open.
    static void withModal(const std::function<void()> &act, const std::function<void(QWidget &)> &answer)
    {
        QPointer<QTimer> timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                timer->stop();
                timer->deleteLater();
                answer(*modal);
            }
        });
        timer->start();
        act();
        delete timer.data();
    }

    /// Types into the focused widget: one key at a time, or now and then through an input
    /// method, which composes the text and mostly confirms it (a command confirms the rest).
    void enterText(const QString &text)
    {
        if (text.isEmpty() || chance(75)) {
            typeKeys(text);
            return;
        }
        const auto send = [this](QInputMethodEvent &event) {
            QObject *target = QApplication::focusObject();
            if (focusInWindow() && target)
                QApplication::sendEvent(target, &event);
        };
        for (qsizetype i = 1; i <= text.size(); ++i) {
            QInputMethodEvent composing(text.left(i), {});
            send(composing);
        }
        if (chance(20))
            return;
        QInputMethodEvent confirmed;
        confirmed.setCommitString(text);
        send(confirmed);
    }
    /// Types into the focused widget, one key for each character: a character beyond the
    /// first 65,536 arrives whole, as its two UTF-16 units in one key event.
    void typeKeys(const QString &text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, units));
            i += units;
            if (QWidget *focus = focusInWindow())
                QApplication::sendEvent(focus, &press);
        }
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWidget *focus = focusInWindow())
            QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents(); // an edit ends through a queued call
    }
    /// The focused widget when it is in the editor window: keys meant for the window never
    /// reach the menu beside it.
    QWidget *focusInWindow() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && m_window.isAncestorOf(focus) ? focus : nullptr;
    }

    /// A cell of the grid's data area, scrolled into view; false for a grid without one.
    bool randomCell(const controls::Grid &grid, int &row, int &col)
    {
        if (grid.rows() <= grid.fixedRows() || grid.cols() <= grid.fixedCols())
            return false;
        row = grid.fixedRows() + below(grid.rows() - grid.fixedRows());
        col = grid.fixedCols() + below(grid.cols() - grid.fixedCols());
        return true;
    }
    static void scrollTo(controls::Grid &grid, int row, int col)
    {
        grid.view()->scrollTo(grid.view()->model()->index(row - grid.fixedRows(), col - grid.fixedCols()));
    }
    void clickTab(int tab)
    {
        QTabBar *bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    static void clickCell(controls::Grid &grid, int row, int col, Qt::KeyboardModifiers modifiers = {})
    {
        scrollTo(grid, row, col);
        QTest::mouseClick(grid.cellWidget(row, col), Qt::LeftButton, modifiers,
                          grid.cellRect(row, col).center());
    }

    editor::EditorWindow &m_window;

private:
    struct Action {
        const char *name;
        int weight;
        void (User::*act)();
    };
    static const std::array<Action, 10> kActions;

    void chooseAction() { choose(); }

    std::vector<GridPlace> shownGrids()
    {
        std::vector<GridPlace> shown;
        for (const GridPlace &place : grids()) {
            if (place.grid->isVisible() && place.grid->isEnabled())
                shown.push_back(place);
        }
        return shown;
    }
    bool randomGrid(GridPlace &place)
    {
        const std::vector<GridPlace> shown = shownGrids();
        if (shown.empty())
            return false;
        place = shown[std::size_t(below(int(shown.size())))];
        return true;
    }

    void typeCell()
    {
        GridPlace place;
        int row = 0, col = 0;
        if (!randomGrid(place) || !randomCell(*place.grid, row, col))
            return;
        controls::Grid &grid = *place.grid;
        const QString text = randomText();
        // How the edit ends: a key, a click on another cell of a grid shown, or not yet (the
        // next action finds it open).
        static const QStringList kEnds{u"Return"_s, u"Tab"_s, u"Escape"_s, u"Down"_s, u"click"_s, u"open"_s};
        const int end = below(int(kEnds.size()));
        GridPlace clicked = place;
        int r = 0, c = 0;
        if (end == 4 && (!randomGrid(clicked) || !randomCell(*clicked.grid, r, c)))
            return;
        note(u"  %1(%2,%3) \"%4\" %5"_s.arg(place.name)
                 .arg(row)
                 .arg(col)
                 .arg(text)
                 .arg(end == 4 ? u"click %1(%2,%3)"_s.arg(clicked.name).arg(r).arg(c) : kEnds[end]));
        grid.setFocus();
        scrollTo(grid, row, col);
        grid.setCurrentCell(row, col);
        if (chance(30))
            key(Qt::Key_F2);
        enterText(text);
        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Down};
        if (end < 4)
            key(keys[end]);
        else if (end == 4)
            clickCell(*clicked.grid, r, c);
    }

    void deleteBlock()
    {
        GridPlace place;
        int top = 0, left = 0, bottom = 0, right = 0;
        if (!randomGrid(place) || !randomCell(*place.grid, top, left) ||
            !randomCell(*place.grid, bottom, right))
            return;
        note(u"  %1(%2,%3)-(%4,%5)"_s.arg(place.name).arg(top).arg(left).arg(bottom).arg(right));
        place.grid->setFocus();
        clickCell(*place.grid, top, left);
        place.grid->commitEdit(); // a click on a cell may start its edit; Delete is for the grid
        clickCell(*place.grid, bottom, right, Qt::ShiftModifier);
        place.grid->commitEdit();
        place.grid->view()->setFocus();
        key(Qt::Key_Delete);
    }

    void rowCommand()
    {
        GridPlace place;
        if (!randomGrid(place))
            return;
        auto *rowSelect = place.frame->findChild<QCheckBox *>();
        QList<QPushButton *> buttons;
        for (QPushButton *button : place.frame->findChildren<QPushButton *>()) {
            if (button->text().startsWith(u"行"))
                buttons << button;
        }
        if (!rowSelect || buttons.isEmpty() || !rowSelect->isEnabled())
            return;
        controls::Grid &grid = *place.grid;
        if (!rowSelect->isChecked())
            QTest::mouseClick(rowSelect, Qt::LeftButton, {}, QPoint(6, rowSelect->height() / 2));
        QStringList picked;
        for (int n = below(3) + (chance(10) ? 0 : 1); n > 0 && grid.rows() > grid.fixedRows(); --n) {
            const int row = grid.fixedRows() + below(grid.rows() - grid.fixedRows());
            clickCell(grid, row, 0, picked.isEmpty() ? Qt::NoModifier : Qt::ControlModifier);
            picked << QString::number(row);
        }
        QPushButton *button = buttons[below(int(buttons.size()))];
        note(u"  %1 rows %2 %3%4"_s.arg(place.name, picked.join(u','), button->text(),
                                        button->isEnabled() ? QString() : u" (disabled)"_s));
        if (button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
        if (chance(50) && rowSelect->isEnabled())
            QTest::mouseClick(rowSelect, Qt::LeftButton, {}, QPoint(6, rowSelect->height() / 2));
    }

    void dropFiles()
    {
        GridPlace place;
        int row = 0, col = 0;
        if (m_files.isEmpty() || !randomGrid(place) || !randomCell(*place.grid, row, col))
            return;
        if (place.fileColumn >= 0 && chance(80))
            col = place.fileColumn;
        QList<QUrl> urls;
        for (int n = below(3) + 1; n > 0; --n)
            urls << QUrl::fromLocalFile(m_files[below(int(m_files.size()))]);
        controls::Grid &grid = *place.grid;
        scrollTo(grid, row, col);
        QMimeData data;
        data.setUrls(urls);
        QWidget *viewport = grid.view()->viewport();
        const QPoint at = grid.cellRect(row, col).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        note(u"  %1(%2,%3) %4 file(s)%5"_s.arg(place.name)
                 .arg(row)
                 .arg(col)
                 .arg(urls.size())
                 .arg(move.isAccepted() ? QString() : u" refused"_s));
        if (move.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &drop);
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
        }
    }

    void pickFile()
    {
        GridPlace place;
        if (!randomGrid(place) || place.fileColumn < 0 || place.grid->rows() <= place.grid->fixedRows())
            return;
        controls::Grid &grid = *place.grid;
        const int row = grid.fixedRows() + below(grid.rows() - grid.fixedRows());
        note(u"  %1(%2,%3)"_s.arg(place.name).arg(row).arg(place.fileColumn));
        grid.setFocus();
        scrollTo(grid, row, place.fileColumn);
        grid.setCurrentCell(row, place.fileColumn);
        QWidget *cell = grid.cellWidget(row, place.fileColumn);
        const QPoint at = grid.cellRect(row, place.fileColumn).center();
        QTest::mouseClick(cell, Qt::LeftButton, {}, at);
        QTest::mouseDClick(cell, Qt::LeftButton, {}, at);
        QTest::mouseRelease(cell, Qt::LeftButton, {}, at);
        grid.commitEdit();
    }

    void typeBox()
    {
        std::vector<controls::TextInput *> shown;
        for (controls::TextInput *box : boxes()) {
            if (box->widget()->isVisible() && box->widget()->isEnabled())
                shown.push_back(box);
        }
        if (shown.empty())
            return;
        controls::TextInput *box = shown[std::size_t(below(int(shown.size())))];
        const QString text = randomText();
        const bool replace = chance(70);
        note(u"  box %1 %2\"%3\""_s.arg(box->index()).arg(replace ? u"= "_s : u"+= "_s, text));
        QWidget *widget = box->widget();
        widget->setFocus();
        if (replace)
            key(Qt::Key_A, Qt::ControlModifier);
        enterText(text);
        key(Qt::Key_Tab);
    }

    void switchTab()
    {
        const int tab = below(tabs()->count());
        note(u"  tab %1"_s.arg(tab));
        clickTab(tab);
    }

    void check()
    {
        bool shown = false;
        withModal([&] { QTest::mouseClick(m_window.checkButton(), Qt::LeftButton); },
                  [&](QWidget &modal) {
                      shown = qobject_cast<frmCheck *>(&modal) != nullptr;
                      static_cast<QDialog &>(modal).accept();
                  });
        if (!shown)
            fail(u"入力項目チェック showed no result window"_s);
    }

    Run &m_run;
    QStringList m_files;
    QString m_failure;
    bool m_saveAnswered = false;
};

/// The repertoire, with how often a user turns to each.
inline const std::array<User::Action, 10> User::kActions = {{
    {"type", 40, &User::typeCell},
    {"delete", 8, &User::deleteBlock},
    {"row", 10, &User::rowCommand},
    {"drop", 5, &User::dropFiles},
    {"pick", 4, &User::pickFile},
    {"box", 12, &User::typeBox},
    {"tab", 6, &User::switchTab},
    {"choose", 6, &User::chooseAction},
    {"check", 3, &User::check},
    {"save", 6, &User::save},
}};

} // namespace randomuser
