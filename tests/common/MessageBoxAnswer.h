#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Answers the next modal message box by clicking the button named `button`
// ("Sim", "Não", "Cancelar", "Ok"), or by pressing a key as the player would:
// "<Enter>" or "<Escape>". Records the box's caption and text and the name of
// the button that answered it.
struct MessageBoxAnswer
{
    QString caption;
    QString text;
    QString answered;
    int shown = 0;

    void with(const QString &button)
    {
        QTimer::singleShot(0, &m_alive, [this, button] { poll(button, 0); });
    }

private:
    // Ends the polling with the answer, so that an answer left unused by one
    // test does not take the boxes of the next.
    QObject m_alive;

    void poll(const QString &button, int attempt)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (attempt < 200)
                QTimer::singleShot(10, &m_alive,
                                   [this, button, attempt] { poll(button, attempt + 1); });
            return;
        }
        ++shown;
        caption = box->windowTitle();
        text = box->text();
        if (button == QLatin1String("<Enter>") || button == QLatin1String("<Escape>")) {
            // The key goes where the player's would: to the control with the focus.
            QWidget *target = box->focusWidget() ? box->focusWidget() : box;
            QPointer<QMessageBox> guard(box);
            QTest::keyClick(target,
                            button == QLatin1String("<Enter>") ? Qt::Key_Return : Qt::Key_Escape);
            if (guard && guard->clickedButton())
                answered = guard->clickedButton()->objectName();
            return;
        }
        for (QAbstractButton *b : box->buttons())
            if (b->objectName() == button) {
                answered = button;
                b->click();
            }
    }
};
