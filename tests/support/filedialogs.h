#pragma once
// Test support: every file dialog that the code under test opens must be expected.
//
//   ExpectFileDialogs dialogs{{"/tmp/x/A.PDF", "ファイルの選択"}};
//   ... run the code ...
//   QVERIFY(dialogs.verify());   // fails the test when an expected dialog did not come
//   dialogs.shown()[0].filter    // what the code asked for
//
// A dialog that was not expected, or whose title differs, fails the test and is cancelled.

#include "controls/filedialog.h"

#include <QList>
#include <QString>

struct ExpectedFileDialog {
    QString answer; ///< the chosen path, "" for a cancel
    QString title;  ///< empty: any title
};

class ExpectFileDialogs
{
public:
    ExpectFileDialogs(std::initializer_list<ExpectedFileDialog> dialogs = {});
    ~ExpectFileDialogs();
    ExpectFileDialogs(const ExpectFileDialogs &) = delete;
    ExpectFileDialogs &operator=(const ExpectFileDialogs &) = delete;

    /// True when every expected dialog was opened and no other; reports a failure otherwise.
    bool verify();

    const QList<controls::FileDialogRequest> &shown() const { return m_shown; }

private:
    QList<ExpectedFileDialog> m_expected;
    QList<controls::FileDialogRequest> m_shown;
    bool m_failed = false;
};
