#pragma once
// A label that shows its text as it stands: a value holding "<b>" or "<img>" is never
// taken for markup.

#include <QLabel>

namespace controls {

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(const QString &text = {}, QWidget *parent = nullptr) : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace controls
