#pragma once
// What every fuzz target shares: the input written to a file of its own, message boxes
// answered without a window, and the check that a file read and saved, then read and
// saved again, gives the same bytes at its second save.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzz {

/// A file of the run's own in a scratch folder (on a memory file system where there is
/// one); the same name gives the same path.
QString scratchFile(const QString &name);

/// Writes the input as the file at the path, with message boxes answered "OK" from now on.
void writeInput(const QString &path, const std::uint8_t *data, std::size_t size);

/// Reports a fault of the input and aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(const char *what, const QByteArray &first = {}, const QByteArray &second = {});

/// An index file's save as it reads back: a file read without its 基礎情報 keeps its media
/// leaves empty, and an empty media leaf then reads as its default.
QByteArray withMediaDefaults(const QByteArray &bytes);

/// Compares two saves of one content; fails on a difference.
void requireSame(const QByteArray &first, const QByteArray &second);

/// The content of a file that the target wrote; fails when it cannot be read.
QByteArray readBytes(const QString &path);

/// The first save as its reading gives it back: the identity for most files.
inline QByteArray asSaved(const QByteArray &bytes)
{
    return bytes;
}

/// Reads the input with a model that make() gives; when it reads, saves it, reads that
/// file with a second model and saves it again: both saves must succeed, and the second
/// must be the first as expected(first) says that its reading gives it back.
template <typename Make, typename Expected = QByteArray (*)(const QByteArray &)>
void checkRoundTrip(const std::uint8_t *data, std::size_t size, Make make, Expected expected = asSaved)
{
    const QString input = scratchFile(QStringLiteral("input.xml"));
    const QString first = scratchFile(QStringLiteral("first.xml"));
    const QString second = scratchFile(QStringLiteral("second.xml"));
    writeInput(input, data, size);
    auto model = make();
    if (!model->readXml(input))
        return;
    if (!model->saveXml(first))
        fail("the first save failed");
    auto again = make();
    if (!again->readXml(first))
        fail("the saved file does not read");
    if (!again->saveXml(second))
        fail("the second save failed");
    requireSame(expected(readBytes(first)), readBytes(second));
}

} // namespace fuzz
