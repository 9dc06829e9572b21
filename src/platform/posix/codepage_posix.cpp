/*
 * Converts encoded bytes to Unicode through iconv, either one CP932 character to a code point or a
 * whole buffer to UTF-8. Both ways hold the conversion descriptor in an owner that closes it; the
 * first keeps one descriptor for the whole run, the second opens one per call.
 */
#include "platform/codepage.h"

#include <QString>

#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    // (iconv_t)-1 is the failure value that iconv_open returns.
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

} // namespace

char32_t backend::decodeCp932(const std::uint8_t *bytes, int length)
{
    static Iconv cd("UTF-32LE", "CP932");
    if (!cd.valid())
        return kNoChar;
    // The descriptor outlives the call, so it is put back to its initial state before each
    // character.
    iconv(cd.handle(), nullptr, nullptr, nullptr, nullptr);
    char in[2] = {static_cast<char>(bytes[0]), length > 1 ? static_cast<char>(bytes[1]) : '\0'};
    unsigned char out[8];
    char *inp = in;
    char *outp = reinterpret_cast<char *>(out);
    auto inLeft = static_cast<size_t>(length);
    size_t outLeft = sizeof out;
    // The bytes must make exactly one character, four bytes of UTF-32. A lead byte alone fails in
    // iconv, and two ASCII bytes are refused because they give eight.
    if (iconv(cd.handle(), &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        sizeof out - outLeft != 4)
        return kNoChar;
    return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
}

bool convertToUtf8(QByteArrayView bytes, const QString &encodingName, std::string &out, QString &reason,
                   qsizetype &faultOffset)
{
    faultOffset = 0;
    Iconv cd("UTF-8", encodingName.toLatin1().constData());
    if (!cd.valid()) {
        reason = QStringLiteral("文字コード %1 には対応していません。").arg(encodingName);
        return false;
    }
    out.clear();
    out.resize(static_cast<size_t>(bytes.size()) * 4 + 16);
    char *inp = const_cast<char *>(bytes.data());
    auto inLeft = static_cast<size_t>(bytes.size());
    char *outp = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd.handle(), &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                // Growing may move the buffer, so the write position is found again from the bytes
                // used; the input position stays and the loop goes on from there.
                const size_t used = out.size() - outLeft;
                out.resize(out.size() * 2);
                outp = out.data() + used;
                outLeft = out.size() - used;
                continue;
            }
            // iconv stops at the start of the faulty sequence: with 10 bytes given and 4 left, the
            // offset is 6. A sequence cut off by the end of the input comes here too.
            faultOffset = bytes.size() - static_cast<qsizetype>(inLeft);
            reason = QStringLiteral("%1 として正しくない文字があります。").arg(encodingName);
            return false;
        }
    }
    out.resize(out.size() - outLeft);
    return true;
}

} // namespace platform
