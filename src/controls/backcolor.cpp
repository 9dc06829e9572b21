/*
 * Colours inputs and buttons through their palettes and picks text that can be read on the result.
 * Both entry points pass their back colour through legibleTextColor, which rests on contrastRatio
 * and luminance. An input needs no more than the palette, while a button also gets an event filter
 * that paints it. The filter reads the palette at each paint, so the palette is the only place
 * where a button's colours are kept.
 */
#include "controls/backcolor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

constexpr double kLegible = 4.5;

/// Relative luminance, as the contrast ratio of accessibility guidelines defines it.
double luminance(const QColor &color)
{
    // Undoes the sRGB gamma of a channel from 0 to 1; near black the curve is a straight line.
    // White comes to 1 in all, black to 0.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

/// Paints an enabled button flat in its palette's button colour, with its icon and text
/// and a frame of the text colour when it has the focus; a disabled one is left to the style.
class FlatButtonPainter : public QObject
{
public:
    // The button is the parent and deletes the painter with itself, so the reference holds.
    explicit FlatButtonPainter(QPushButton &button) : QObject(&button), m_button(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_button || event->type() != QEvent::Paint || !m_button.isEnabled())
            return false;
        QStylePainter painter(&m_button);
        QStyleOptionButton option;
        // Takes over palette, rectangle, focus and hover, but nothing particular to buttons: text,
        // icon and the pressed state are added by hand.
        option.initFrom(&m_button);
        option.text = m_button.text();
        option.icon = m_button.icon();
        option.iconSize = m_button.iconSize();
        if (m_button.isDown() || m_button.isChecked())
            option.state |= QStyle::State_Sunken;
        const QColor back = option.palette.color(QPalette::Button);
        // Pressed or checked wins over hover.
        const QColor face = option.state & QStyle::State_Sunken      ? back.darker(115)
                            : option.state & QStyle::State_MouseOver ? back.lighter(110)
                                                                     : back;
        const QColor text = option.palette.color(QPalette::ButtonText);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(back.darker(150));
        painter.setBrush(face);
        // The half pixel puts the one-pixel outline on whole pixels and inside the button.
        painter.drawRoundedRect(QRectF(m_button.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        if (m_button.hasFocus()) {
            painter.setPen(QPen(text, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(m_button.rect()).adjusted(3.5, 3.5, -3.5, -3.5));
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
        // Stops the event here; otherwise the button's own painting would cover this.
        return true;
    }

private:
    QPushButton &m_button;
};

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // White on black gives 1.05 / 0.05 = 21; the order of the arguments doesn't matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleTextColor(const QColor &back, const QColor &wanted)
{
    if (contrastRatio(back, wanted) >= kLegible)
        return wanted;
    // The better of the two reaches at least about 4.58 on any opaque colour, so this fallback
    // meets kLegible too.
    return contrastRatio(back, Qt::white) >= contrastRatio(back, Qt::black) ? QColor(Qt::white)
                                                                            : QColor(Qt::black);
}

void applyBackColor(QWidget &widget, const QColor &back)
{
    if (!back.isValid() || back == QGuiApplication::palette().color(QPalette::Active, QPalette::Base)) {
        // An empty palette sets no roles, so all are inherited again, including others set on the
        // widget before.
        widget.setPalette(QPalette());
        return;
    }
    QPalette palette = widget.palette();
    const QColor text = legibleTextColor(back);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, text);
    }
    widget.setPalette(palette);
}

void setButtonColor(QPushButton &button, const QColor &back, const QColor &text)
{
    QPalette palette = button.palette();
    // Disabled is left out, to match the filter, which leaves that state to the style.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::ButtonText, legibleTextColor(back, text));
    }
    button.setPalette(palette);
    if (!button.findChild<FlatButtonPainter *>(QString(), Qt::FindDirectChildrenOnly))
        button.installEventFilter(new FlatButtonPainter(button));
}

} // namespace controls
