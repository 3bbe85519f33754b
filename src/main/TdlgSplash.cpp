/*
 * Builds the splash window at a fixed size, centred on the primary screen. Its picture is drawn
 * once at the screen's pixel density, and a single-shot timer closes the window after six seconds.
 */
#include "TdlgSplash.h"

#include "Pictures.h"
#include "TwinkleLabel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int ClientWidth = 552;
constexpr int ClientHeight = 439;
} // namespace

TdlgSplash::TdlgSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_label(new TwinkleLabel(tr("A iniciar, por favor aguarde ..."), QColor(255, 255, 0),
                               QColor(128, 0, 0), this)),
      m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("TdlgSplash"));
    setFixedSize(ClientWidth, ClientHeight);
    const qreal ratio = devicePixelRatioF();
    // The picture is rendered in device pixels and tagged with the ratio, so at ratio 2 a 1104×878
    // picture fills the 552×439 window sharply.
    m_picture = Pictures::splash((QSizeF(size()) * ratio).toSize());
    m_picture.setDevicePixelRatio(ratio);

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(19);
    font.setBold(true);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    // The label spans the full width, with its top 58 pixels above the bottom edge.
    m_label->setGeometry(0, ClientHeight - 58, ClientWidth, 30);

    connect(m_timer1, &QTimer::timeout, this, &TdlgSplash::Timer1Timer);
    m_timer1->setSingleShot(true);
    m_timer1->start(6000);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TdlgSplash::Timer1Timer()
{
    close();
}

void TdlgSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}
