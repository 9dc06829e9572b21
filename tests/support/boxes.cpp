/*
 * Answers the message boxes of the code under test from a scripted list while an object lives,
 * through hooks that also record each box and count beeps. Boxes are matched strictly by their
 * order of appearance, and a mismatch fails the test at once. A box that never came is noticed
 * only by verify, which therefore has to run after the tested code.
 */
#include "support/boxes.h"

#include <QTest>

ExpectBoxes::ExpectBoxes(std::initializer_list<ExpectedBox> boxes) : m_expected(boxes)
{
    controls::setMessageBoxHook([this](const controls::MessageRequest &request) {
        m_shown.append(request);
        const qsizetype index = m_shown.size() - 1;
        if (index >= m_expected.size()) {
            m_failed = true;
            QTest::qFail(
                qPrintable(
                    QStringLiteral("unexpected message box \"%1\" (%2)").arg(request.text, request.title)),
                __FILE__, __LINE__);
            return request.buttons == controls::Buttons::Ok ? int(controls::AnswerOk)
                                                            : int(controls::AnswerCancel);
        }
        const ExpectedBox &want = m_expected[index];
        if (request.text != want.text || (!want.title.isEmpty() && request.title != want.title)) {
            // qFail records the failure but does not leave the hook, so the tested code still gets
            // the scripted answer and runs on.
            m_failed = true;
            QTest::qFail(qPrintable(QStringLiteral("message box \"%1\" (%2), expected \"%3\" (%4)")
                                        .arg(request.text, request.title, want.text, want.title)),
                         __FILE__, __LINE__);
        }
        if (want.whenShown)
            want.whenShown();
        return want.answer;
    });
    controls::setBeepHook([this] { ++m_beeps; });
}

ExpectBoxes::~ExpectBoxes()
{
    // The hooks capture this, so they must not outlive the object.
    controls::setMessageBoxHook({});
    controls::setBeepHook({});
}

bool ExpectBoxes::verify()
{
    if (m_shown.size() < m_expected.size()) {
        QTest::qFail(qPrintable(QStringLiteral("expected message box \"%1\" was not shown")
                                    .arg(m_expected[m_shown.size()].text)),
                     __FILE__, __LINE__);
        return false;
    }
    return !m_failed;
}
