#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The borderless window shown while the program starts: one picture over the
// whole window and a twinkling "A iniciar, por favor aguarde ..." near the
// bottom. It closes itself after six seconds if start-up has not removed it.
class TdlgSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TdlgSplash(QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    // The picture shown, drawn for the window's size.
    static QPixmap picture(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Timer1Timer();
    void twinkle();

    QLabel *m_label;
    QTimer *m_twinkle;
    QTimer *m_timer1;
    bool m_lit = true;
    QPixmap m_picture;
};
