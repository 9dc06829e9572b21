#pragma once
// The result window of a check.

#include <QDialog>

/// Shows the four fault counters of g_errCount as they are when it is made, each beside its
/// name in its fault colour, and "エラーはありません" when all are zero. Modal; OK, Escape
/// and the close box end it, and nothing is written back.
class frmCheck : public QDialog
{
    Q_OBJECT
public:
    explicit frmCheck(QWidget *parent = nullptr);
};
