#pragma once
// Test support: every message box that the code under test shows must be expected.
//
//   ExpectBoxes boxes{{"読み取り専用ファイルです。", AnswerOk, "確認"}};
//   ... run the code ...
//   boxes.verify();   // fails the test when an expected box did not come
//
// A box that was not expected, or whose text or title differs, fails the test and is
// answered with its last button. Beeps are counted.

#include "controls/messagebox.h"

#include <QList>
#include <QString>

#include <functional>

struct ExpectedBox {
    QString text;
    int answer = controls::AnswerOk;
    QString title;                        ///< empty: any title
    std::function<void()> whenShown = {}; ///< runs as the box shows, to look at the windows then
};

class ExpectBoxes
{
public:
    ExpectBoxes(std::initializer_list<ExpectedBox> boxes = {});
    ~ExpectBoxes();
    ExpectBoxes(const ExpectBoxes &) = delete;
    ExpectBoxes &operator=(const ExpectBoxes &) = delete;

    void expect(const ExpectedBox &box) { m_expected.append(box); }
    /// True when every expected box was shown and no other; reports a failure otherwise.
    bool verify();

    const QList<controls::MessageRequest> &shown() const { return m_shown; }
    int beeps() const { return m_beeps; }

private:
    QList<ExpectedBox> m_expected;
    QList<controls::MessageRequest> m_shown;
    int m_beeps = 0;
    bool m_failed = false;
};
