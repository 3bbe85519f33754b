/*
 * Holds the text to m_maxLength on every way text comes in: keys, input method commits and pasted
 * or dropped data. Each path measures room(), the characters left once the current selection is
 * replaced. Keys that do not fit are dropped whole; commits and pastes are cut to fit by fitted().
 */
#include "LimitedTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget *parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength)
{
    setTabChangesFocus(true);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Return and Enter insert a line break, which takes one character, so they are limited like
    // printable keys.
    const bool inserts =
        !text.isEmpty() &&
        (text.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    // Keys with Ctrl or Meta are shortcuts and pass even when the box is full.
    if (inserts && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
        room() < text.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.size() > room()) {
        // The event is rebuilt with the same preedit text and attributes, but with the commit cut
        // to the room left.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitted(commit), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool LimitedTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || source->formats().isEmpty() || !source->hasText())
        return;
    QMimeData plain;
    plain.setText(fitted(source->text()));
    QPlainTextEdit::insertFromMimeData(&plain);
}

int LimitedTextEdit::room() const
{
    // characterCount() counts the final paragraph separator too, hence the minus one.
    const int length = document()->characterCount() - 1;
    const int selected = textCursor().selectionEnd() - textCursor().selectionStart();
    // With a limit of 10, 8 characters and 3 selected, room is 10 - (8 - 3) = 5.
    return m_maxLength - (length - selected);
}

QString LimitedTextEdit::fitted(QString text) const
{
    // Text set from code can exceed the limit and make room negative; it is clamped to 0 so
    // truncate gets no negative length.
    const int left = qMax(0, room());
    if (text.size() > left) {
        text.truncate(left);
        // A cut right after a high surrogate would leave half a character, so that half is removed
        // too.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}
