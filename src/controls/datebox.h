#pragma once
// A date box: a text box with a calendar that drops down from its button.
//
// A text set by the program (a date read from a file, however it is written) stands as
// it is until the user edits it. A date that the user edits becomes "yyyy-mm-dd" when the
// box loses the focus; an emptied box gives "", and a date left incomplete or impossible
// gives the prompt text "____-__-__", whose leading "_" the checks flag.

#include <QColor>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QToolButton;

namespace controls {

class TextBox;

class DateBox : public QWidget
{
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    /// See TextInput::setBackColor.
    void setBackColor(const QColor &color);
    QColor backColor() const;

    /// Settles an edit still open (as losing the focus does); commands call this before
    /// they read the box.
    void confirmEdit();

    /// The text box that takes the keyboard, and the button that drops the calendar down.
    TextBox *editor() const { return m_edit; }
    QToolButton *dropButton() const { return m_button; }
    /// The calendar while it is dropped down, else nullptr.
    QCalendarWidget *calendar() const;

    static QString promptText();
    /// What the user's text becomes: "" for an empty text, "yyyy-mm-dd" for a date written
    /// as yyyy-m-d, yyyy/m/d or yyyymmdd (also in full-width digits), the prompt text otherwise.
    static QString settled(const QString &typed);

signals:
    /// The box lost the focus (to another control than its own calendar).
    void committed();

private:
    void showCalendar();
    void pick(QDate date);

    TextBox *m_edit;
    QToolButton *m_button;
    QFrame *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    bool m_edited = false;
};

} // namespace controls
