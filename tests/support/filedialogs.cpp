/*
 * Answers the file dialogs of the code under test from a list, through a hook that lives as long
 * as the object. Requests are matched by position, and a mismatch is reported at once and
 * remembered for verify().
 */
#include "support/filedialogs.h"

#include <QTest>

ExpectFileDialogs::ExpectFileDialogs(std::initializer_list<ExpectedFileDialog> dialogs) : m_expected(dialogs)
{
    controls::setFileDialogHook([this](const controls::FileDialogRequest &request) {
        m_shown.append(request);
        // The request is already appended, so its index is the size less one: the first dialog
        // gets 0.
        const qsizetype index = m_shown.size() - 1;
        if (index >= m_expected.size()) {
            m_failed = true;
            QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog \"%1\"").arg(request.title)),
                         __FILE__, __LINE__);
            return QString();
        }
        const ExpectedFileDialog &want = m_expected[index];
        if (!want.title.isEmpty() && request.title != want.title) {
            m_failed = true;
            QTest::qFail(
                qPrintable(
                    QStringLiteral("file dialog \"%1\", expected \"%2\"").arg(request.title, want.title)),
                __FILE__, __LINE__);
            return QString();
        }
        return want.answer;
    });
}

ExpectFileDialogs::~ExpectFileDialogs()
{
    controls::setFileDialogHook({});
}

bool ExpectFileDialogs::verify()
{
    // With two expected and one shown, m_expected[1] is the first that did not come.
    if (m_shown.size() < m_expected.size()) {
        QTest::qFail(qPrintable(QStringLiteral("expected file dialog \"%1\" was not opened")
                                    .arg(m_expected[m_shown.size()].title)),
                     __FILE__, __LINE__);
        return false;
    }
    return !m_failed;
}
