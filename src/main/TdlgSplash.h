#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;
class TwinkleLabel;

// The borderless window shown while the program starts: one picture over the
// whole window and a twinkling "A iniciar, por favor aguarde ..." near the
// bottom. It closes itself after six seconds if start-up has not removed it.
class TdlgSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TdlgSplash(QWidget *parent = nullptr);

    TwinkleLabel *label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Timer1Timer();

    TwinkleLabel *m_label;
    QTimer *m_timer1;
    QPixmap m_picture;
};
