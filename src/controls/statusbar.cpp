/*
 * Builds the bar from labels and keeps the date and time panels current with one shared timer. The
 * position of a label in m_panels is its panel's number, which the other methods use to find it;
 * panels are only ever appended, so a number stays valid.
 */
#include "controls/statusbar.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace controls {

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent) {}

int StatusBar::addPanel(Panel kind, const QString &text, bool stretch)
{
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // A label's minimum width is its text's width: the layout never clips it.
    label->setSizePolicy(stretch ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Permanent widgets stay visible while the bar shows a temporary message.
    addPermanentWidget(label, stretch ? 1 : 0);
    m_panels.append({kind, label});
    if (kind == Panel::Text) {
        label->setText(text);
    } else {
        // The first date or time panel starts the timer; a bar of text panels runs none.
        if (!m_clock) {
            m_clock = new QTimer(this);
            m_clock->setInterval(1000);
            connect(m_clock, &QTimer::timeout, this, &StatusBar::showClock);
            m_clock->start();
        }
        // Fills the new panel at once instead of leaving it blank until the first tick.
        showClock();
    }
    return int(m_panels.size()) - 1;
}

QString StatusBar::panelText(int panel) const
{
    // value() gives an entry with a null label for a number out of range, so -1 yields an empty
    // text.
    return m_panels.value(panel).label ? m_panels[panel].label->text() : QString();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (panel >= 0 && panel < m_panels.size())
        m_panels[panel].label->setText(text);
}

void StatusBar::showClock()
{
    // Read once for all panels, so that date and time agree at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    for (const PanelDef &panel : std::as_const(m_panels)) {
        if (panel.kind == Panel::Date)
            panel.label->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
        else if (panel.kind == Panel::Time)
            panel.label->setText(now.toString(QStringLiteral("H:mm")));
    }
}

} // namespace controls
