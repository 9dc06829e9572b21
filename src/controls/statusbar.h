#pragma once
// A status bar of panels, each a plain-text label that is never narrower than its text.
// A date panel and a time panel show the system's date and time and keep them current.

#include <QList>
#include <QStatusBar>

class QLabel;
class QTimer;

namespace controls {

class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    enum class Panel { Text, Date, Time };

    explicit StatusBar(QWidget *parent = nullptr);

    /// Adds a panel on the right of the others and gives its number (0 for the first).
    /// A stretching panel takes the width that the others leave.
    int addPanel(Panel kind = Panel::Text, const QString &text = {}, bool stretch = false);
    int panelCount() const { return int(m_panels.size()); }

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    QLabel *panelLabel(int panel) const { return m_panels.value(panel).label; }

private:
    struct PanelDef {
        Panel kind;
        QLabel *label;
    };
    void showClock();

    QList<PanelDef> m_panels;
    QTimer *m_clock = nullptr;
};

} // namespace controls
