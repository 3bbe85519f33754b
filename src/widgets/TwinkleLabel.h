#pragma once

#include <QColor>
#include <QLabel>

class QTimer;

// A label whose text colour alternates between two colours.
class TwinkleLabel : public QLabel
{
    Q_OBJECT
public:
    TwinkleLabel(const QString &text, const QColor &normal, const QColor &twinkle,
                 QWidget *parent = nullptr, int intervalMs = 450);
    // Flips the colour now (the timer does it on its own).
    void twinkleNow();

private:
    QColor m_normal;
    QColor m_twinkle;
    bool m_lit = false;
    QTimer *m_timer;
};
