/*
 * Sets up one checkable button for a number or star and draws it without the style. Painting goes
 * in three layers: a tint while hovered or focused, then the ball or star with any mark, then a
 * grey veil when disabled. The picture reads the mark through isMarked, so a setMarked call
 * changes what is drawn.
 */
#include "PickButton.h"

#include "Pictures.h"

#include <QPainter>
#include <QStyleOptionToolButton>

PickButton::PickButton(Kind kind, int value, QWidget *parent)
    : QToolButton(parent), m_kind(kind), m_value(value)
{
    setObjectName((kind == Kind::Number ? QStringLiteral("KN_") : QStringLiteral("KS_")) +
                  QString::number(value));
    setToolTip(QString::number(value));
    setAccessibleName((kind == Kind::Number ? tr("Número %1") : tr("Estrela %1")).arg(value));
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // The picture depends on the checked state, so every toggle asks for a repaint.
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

QSize PickButton::sizeHint() const
{
    return m_kind == Kind::Number ? QSize(30, 30) : QSize(36, 36);
}

void PickButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (underMouse() || hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 133, 170, 70));
        p.drawRoundedRect(r, 4, 4);
    }
    if (m_kind == Kind::Number)
        Pictures::paintBall(p, r, m_value, isMarked());
    else
        Pictures::paintStar(p, r, m_value, isMarked());
    if (!isEnabled()) {
        p.setBrush(QColor(128, 128, 128, 120));
        p.setPen(Qt::NoPen);
        p.drawRect(rect());
    }
}
