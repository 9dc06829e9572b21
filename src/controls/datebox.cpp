/*
 * Joins a text box and a drop-down calendar into one date field. Typing passes a key filter and
 * marks the box as edited; Enter, a commit of the text box or a call of confirmEdit() then
 * rewrites the text through settled(). Text from setText() or from the calendar clears the mark,
 * so it is left as it stands. The popup is built the first time it is needed and reused after
 * that.
 */
#include "controls/datebox.h"

#include "controls/textbox.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace controls {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

/// Full-width digits, hyphen and slash as their ASCII forms.
QString narrowed(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // The full-width forms lie 0xFEE0 above the ASCII ones: U+FF11 becomes U+0031, the digit
        // 1.
        if ((u >= 0xFF10 && u <= 0xFF19) || u == 0xFF0D || u == 0xFF0F)
            c = QChar(u - 0xFEE0);
    }
    return out;
}

QDate dateOf(const QString &text)
{
    // Both patterns are anchored at each end, so a date followed by a time matches neither.
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})\\z"));
    static const QRegularExpression packed(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})\\z"));
    const QString t = narrowed(text).trimmed();
    QRegularExpressionMatch m = separated.match(t);
    if (!m.hasMatch())
        m = packed.match(t);
    if (!m.hasMatch())
        return {};
    // Numbers that fit the pattern but no calendar day, such as 2023-02-30, give an invalid QDate.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

/// What a date box lets the user type: digits, the two separators, Backspace and the
/// control letters of copy and paste.
bool isDateKey(int code)
{
    const QString c = narrowed(QString(QChar(char16_t(code))));
    // Codes 1 to 26 are Ctrl+A to Ctrl+Z, among them copy (3) and paste (22); 13 is Enter, which
    // the key filter handles before it asks here.
    return code == 8 || (code >= 1 && code <= 26 && code != 13) || (c[0] >= u'0' && c[0] <= u'9') ||
           c == u"-" || c == u"/";
}

} // namespace

DateBox::DateBox(QWidget *parent)
    : QWidget(parent), m_edit(new TextBox(this)), m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    // A window squeezed by a small screen or a large scale must still show the whole date.
    QStyleOptionFrame frame;
    frame.initFrom(m_edit);
    const QFontMetrics metrics = m_edit->fontMetrics();
    // The underscore and the digit 0 differ in width from font to font, so the wider text counts.
    const int widest = std::max(metrics.horizontalAdvance(promptText()),
                                metrics.horizontalAdvance(QStringLiteral("0000-00-00")));
    const QSize text(widest + 8, metrics.height());
    m_edit->setMinimumWidth(
        m_edit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, m_edit).width());
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);

    m_edit->setKeyFilter([this](int code) {
        // Enter settles the date at once, without committed().
        if (code == 13) {
            confirmEdit();
            return false;
        }
        return isDateKey(code);
    });
    // QLineEdit emits textEdited for the user's changes and not for setText(), so a text set by
    // the program leaves the flag alone.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    m_edit->onCommitted(this, [this] {
        confirmEdit();
        emit committed();
    });
    connect(m_button, &QToolButton::clicked, this, &DateBox::showCalendar);
}

QString DateBox::text() const
{
    return m_edit->text();
}

void DateBox::setText(const QString &text)
{
    m_edit->setText(text);
    m_edited = false;
}

void DateBox::setBackColor(const QColor &color)
{
    m_edit->setBackColor(color);
}

QColor DateBox::backColor() const
{
    return m_edit->backColor();
}

void DateBox::confirmEdit()
{
    // Confirming a composition can itself be an edit, so it comes before the flag is read.
    m_edit->confirmComposition();
    if (!m_edited)
        return;
    // A second call, such as the loss of focus after Enter, then leaves the text alone.
    m_edited = false;
    m_edit->setText(settled(m_edit->text()));
}

QCalendarWidget *DateBox::calendar() const
{
    return m_popup && m_popup->isVisible() ? m_calendar : nullptr;
}

QString DateBox::promptText()
{
    return QStringLiteral("____-__-__");
}

QString DateBox::settled(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return {};
    const QDate date = dateOf(typed);
    // "2024/3/5" becomes "2024-03-05"; "2024-13-01" has no such month and becomes the prompt text.
    return date.isValid() ? date.toString(kDateFormat) : promptText();
}

void DateBox::showCalendar()
{
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setFrameShape(QFrame::Box);
        auto *layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(1, 1, 1, 1);
        m_calendar = new QCalendarWidget(m_popup);
        // Month and day names in Japanese, weeks from Sunday, whatever the system's locale.
        m_calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        layout->addWidget(m_calendar);
        // A double click can emit both signals; pick() then runs again with the same date and the
        // same result.
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateBox::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateBox::pick);
    }
    // Without a readable date in the box the calendar opens at today.
    const QDate shown = dateOf(m_edit->text());
    m_calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    m_popup->move(mapToGlobal(rect().bottomLeft()));
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateBox::pick(QDate date)
{
    m_popup->hide();
    m_edit->setText(date.toString(kDateFormat));
    m_edited = false;
    m_edit->setFocus(Qt::PopupFocusReason);
}

} // namespace controls
