#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the next modal message box by clicking the button named `button`
// ("Sim", "Não", "Cancelar", "Ok"), recording its caption and text.
struct MessageBoxAnswer
{
    QString caption;
    QString text;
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
        for (QAbstractButton *b : box->buttons())
            if (b->objectName() == button)
                b->click();
    }
};
