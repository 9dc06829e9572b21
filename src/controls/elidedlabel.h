#pragma once
// A one-line label that never widens the window around it: a text too long for its room is
// cut at the end with "…", and the whole text is its tooltip. Plain text always.

#include <QFrame>
#include <QString>

namespace controls {

class ElidedLabel : public QFrame
{
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text = {}, QWidget *parent = nullptr);

    /// The whole text, as set.
    QString text() const { return m_text; }
    void setText(const QString &text);
    /// What the label shows in its present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace controls
