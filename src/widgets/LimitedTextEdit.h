#pragma once

#include <QPlainTextEdit>

// A plain text box that takes no more than `maxLength` characters, as the
// stored field it edits: typing stops at the limit, a paste or an input
// method's text is cut to the room left (never in the middle of a surrogate
// pair), and a clipboard that offers no format at all is ignored. Tab moves
// the focus on.
class LimitedTextEdit : public QPlainTextEdit
{
public:
    LimitedTextEdit(int maxLength, QWidget *parent = nullptr);
    int maxLength() const { return m_maxLength; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Characters that can still be added in place of the selection.
    int room() const;
    QString fitted(QString text) const;

    int m_maxLength;
};
