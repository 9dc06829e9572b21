#include "controls/celledit.h"

#include "controls/xmlchars.h"
#include "platform/codepage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

namespace controls {

namespace {

bool fitsCell(char32_t c)
{
    return isXmlChar(c) && c != u'\t' && c != u'\n' && c != u'\r';
}

} // namespace

bool endsCellEdit(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab;
}

QString cellText(const QString &text, int *cursor)
{
    QString kept;
    kept.reserve(text.size());
    int newCursor = *cursor;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        const char32_t c = platform::nextChar(text, i);
        if (fitsCell(c)) {
            kept.append(QStringView(text).sliced(start, i - start));
        } else if (start < *cursor) {
            newCursor -= int(std::min<qsizetype>(i, *cursor) - start);
        }
    }
    *cursor = newCursor;
    return kept;
}

CellEdit::CellEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    connect(this, &QLineEdit::textEdited, this, &CellEdit::edited);
}

void CellEdit::edited()
{
    if (isComposing()) {
        m_pending = true;
        return;
    }
    m_pending = false;
    int cursor = cursorPosition();
    const QString kept = cellText(text(), &cursor);
    if (kept.size() != text().size()) {
        setText(kept);
        setCursorPosition(cursor);
    }
    emit userChanged();
}

void CellEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_preedit = event->preeditString();
    QLineEdit::inputMethodEvent(event);
    if (!isComposing() && m_pending)
        edited();
}

void CellEdit::confirmComposition()
{
    if (!isComposing())
        return;
    // The input method may confirm it itself: it sends the commit to the focus object,
    // which is this editor or, while the first word of an edit is composed, the view.
    const auto *focus = qobject_cast<const QWidget *>(QGuiApplication::focusObject());
    const bool composesHere = focus && (focus == this || focus->isAncestorOf(this));
    if (composesHere) {
        QGuiApplication::inputMethod()->commit();
        if (!isComposing())
            return;
    }
    // Otherwise the text it showed is taken as typed, and it forgets it.
    QInputMethodEvent commit;
    commit.setCommitString(m_preedit);
    inputMethodEvent(&commit);
    if (composesHere)
        QGuiApplication::inputMethod()->reset();
}

} // namespace controls
