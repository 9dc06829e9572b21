/*
 * Checks startProgram by starting a child program that writes the arguments it received to a
 * record file. echoed() waits for that file, splits it and deletes it, so the next start cannot be
 * mistaken for an earlier one. Commands that must not run have to throw an Error with the expected
 * number or message.
 */
#include "platform/launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

QString childProgram()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u"/platform_childprogram.exe"_s);
}

/// The arguments that the child program wrote to the record, once it is there (waiting
/// up to ten seconds); empty when none came.
QStringList echoed(const QString &record)
{
    // A timeout gives one marker entry, so that the failed comparison shows why.
    if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000))
        return {u"(nothing came back)"_s};
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A NUL ends each argument: a and b arrive as a, NUL, b, NUL and split into three parts, the
    // last one empty. Empty arguments before that stay as entries of their own.
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
    arguments.removeLast(); // after the last NUL
    file.close();
    file.remove();
    return arguments;
}

} // namespace

/// Starting programs: the arguments arrive as given, whatever they hold, and a bare name
/// is found on the search path alone.
class TestLaunch : public QObject
{
    Q_OBJECT
private slots:
    void passesEveryArgumentWhole();
    void findsABareNameOnThePathAlone();
    void refusesWhatCannotRunSafely();

private:
    QTemporaryDir m_dir;
    // The path itself holds a blank and Japanese characters, so it has to survive the command line
    // as well.
    QString record() const { return QDir::toNativeSeparators(m_dir.filePath(u"echo 記録.txt"_s)); }
};

void TestLaunch::passesEveryArgumentWhole()
{
    // Windows hands a program one command line, which the child splits again. Backslashes count as
    // escapes only before a quote: the value with two backslashes and a quote has to travel as
    // five backslashes and a quote. The entries with percent signs and an ampersand show that no
    // command shell reads the line.
    const QStringList values{
        u"plain"_s,
        QString(),
        u"two words"_s,
        u"tab\there"_s,
        u"say \"hi\""_s,
        u"\""_s,
        u"ends in a backslash\\"_s,
        u"C:\\Program Files\\Viewer\\"_s,
        u"back\\\\\"slash"_s,
        u"a\\\\b"_s,
        u"\\\\server\\share\\file"_s,
        u"電子成果品 の 資料.pdf"_s,
        u"%PATH%"_s,
        u"& echo injected"_s,
        u"\" \"/n"_s,
    };
    startProgram({childProgram(), QStringList{u"echo"_s, record()} + values});
    QCOMPARE(echoed(record()), values);
}

void TestLaunch::findsABareNameOnThePathAlone()
{
    const QTemporaryDir onPath;
    const QTemporaryDir current;
    QVERIFY(QFile::copy(childProgram(), current.filePath(u"velmorachild.exe"_s)));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    const QByteArray path = qgetenv("PATH");
    // The guard also runs when QFAIL returns early. It is declared after the temporary folders and
    // so runs before they are deleted, as Windows does not remove a folder that is still the
    // current one.
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        QDir::setCurrent(before);
    });

    // Only in the current folder: not found.
    try {
        startProgram({u"velmorachild"_s, {u"echo"_s, record()}});
        QFAIL("started from the current folder");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrFileNotFound));
    }

    // On the path (a relative entry is passed over), with and without ".exe".
    QVERIFY(QFile::copy(childProgram(), onPath.filePath(u"velmorachild.exe"_s)));
    // The current folder still holds a copy, so the dot entry would find it if it were used. The
    // quotes around the next entry have to be taken off before the search.
    qputenv("PATH", ".;\"" + QDir::toNativeSeparators(onPath.path()).toLocal8Bit() + "\";" + path);
    for (const QString &name : {u"velmorachild"_s, u"VelmoraChild.exe"_s}) {
        startProgram({name, {u"echo"_s, record(), name}});
        QCOMPARE(echoed(record()), QStringList{name});
    }
}

void TestLaunch::refusesWhatCannotRunSafely()
{
    // The batch file exists, so its refusal has to come from its kind and not from a missing file.
    // Batch files run through cmd.exe, which would read the ampersand in the argument as the start
    // of a second command.
    const QString batch = QDir::toNativeSeparators(m_dir.filePath(u"viewer.cmd"_s));
    QFile file(batch);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("@echo %*\r\n");
    file.close();
    // The first case has an empty program name, which has to give the same message as a file that
    // is not there.
    const struct {
        Command command;
        QString boxText;
    } cases[] = {
        {{}, u"ファイルが見つかりません。( 53)"_s},
        {{QDir::toNativeSeparators(m_dir.filePath(u"missing.exe"_s)), {}},
         u"ファイルが見つかりません。( 53)"_s},
        {{u"velmora-surely-not-on-the-path"_s, {}}, u"ファイルが見つかりません。( 53)"_s},
        {{batch, {u"& calc"_s}}, u"プロシージャの呼び出し、または引数が不正です。( 5)"_s},
    };
    for (const auto &c : cases) {
        try {
            startProgram(c.command);
            QFAIL(qPrintable(u"started "_s + c.command.program));
        } catch (const Error &e) {
            QCOMPARE(e.boxText(), c.boxText);
        }
    }
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "test_launch_windows.moc"
