/*
 * Gives the fuzz targets their scratch files and their verdicts. The folder is made on the first
 * request for a path and stays the same for the life of the process. Differences between saves and
 * failed reads end in fail, which does not return, so callers carry on only with good data.
 */
#include "roundtrip.h"

#include "controls/messagebox.h"
#include "platform/codepage.h"
#include "platform/files.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

namespace fuzz {

namespace {

QString makeScratchFolder()
{
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // The process number keeps fuzzers that run side by side out of each other's files.
    const QString path = QDir(base).filePath(QStringLiteral("velmora-fuzz-%1").arg(::getpid()));
    QDir().mkpath(path);
    return path;
}

void removeScratchFolder();

QString scratchFolder()
{
    static const QString folder = makeScratchFolder();
    // Registered once the folder's name stands, so that it runs while the name still does:
    // the fuzzer ends its runs through exit(), also after a fault.
    static const bool removedAtExit = std::atexit(removeScratchFolder) == 0;
    (void)removedAtExit;
    return folder;
}

void removeScratchFolder()
{
    QDir(scratchFolder()).removeRecursively();
}

void printBytes(const char *label, const QByteArray &bytes)
{
    std::fprintf(stderr, "--- %s (%lld bytes)\n", label, static_cast<long long>(bytes.size()));
    // Written by length, not as a C string, since the bytes may contain a zero.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

} // namespace

QString scratchFile(const QString &name)
{
    return QDir(scratchFolder()).filePath(name);
}

void writeInput(const QString &path, const std::uint8_t *data, std::size_t size)
{
    // The static initialiser runs once, so the hooks are set at the first input and not again for
    // each one.
    static const bool quiet = [] {
        controls::setMessageBoxHook([](const controls::MessageRequest &) { return int(controls::AnswerOk); });
        controls::setBeepHook([] {});
        return true;
    }();
    (void)quiet;
    platform::replaceFile(path, QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
}

void fail(const char *what, const QByteArray &first, const QByteArray &second)
{
    std::fprintf(stderr, "round trip: %s\n", what);
    // Faults without contents to compare print the message alone.
    if (!first.isEmpty() || !second.isEmpty()) {
        printBytes("first save", first);
        printBytes("second save", second);
    }
    std::abort();
}

QByteArray withMediaDefaults(const QByteArray &bytes)
{
    QByteArray out = bytes;
    for (const auto &[tag, value] :
         {std::pair{u"メディア種別", "CD-R"}, std::pair{u"メディアフォーマット", "ISO9660LEVEL1"}}) {
        // The search works on the saved bytes, so the names must be in Shift_JIS as well. Only a
        // start tag directly followed by its end tag matches: an empty media type gains CD-R,
        // while a filled one stays as it is.
        const QByteArray name = platform::toSjis(QString::fromUtf16(tag));
        const QByteArray start = '<' + name + '>';
        const QByteArray end = "</" + name + '>';
        out.replace(start + end, start + value + end);
    }
    return out;
}

void requireSame(const QByteArray &first, const QByteArray &second)
{
    if (first != second)
        fail("the second save differs from the first", first, second);
}

QByteArray readBytes(const QString &path)
{
    try {
        return platform::readFile(path);
    } catch (...) {
        fail("a saved file cannot be read");
    }
}

} // namespace fuzz
