#include "TwinkleLabel.h"

#include <QTimer>

TwinkleLabel::TwinkleLabel(const QString &text, const QColor &normal, const QColor &twinkle,
                           QWidget *parent, int intervalMs)
    : QLabel(text, parent), m_normal(normal), m_twinkle(twinkle), m_timer(new QTimer(this))
{
    setAccessibleName(text);
    twinkleNow();
    connect(m_timer, &QTimer::timeout, this, &TwinkleLabel::twinkleNow);
    m_timer->start(intervalMs);
}

void TwinkleLabel::twinkleNow()
{
    m_lit = !m_lit;
    // A style sheet on the label itself wins over the window's style sheet.
    setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                      .arg((m_lit ? m_normal : m_twinkle).name()));
}
