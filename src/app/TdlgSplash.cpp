/*
 * A fixed-size, frameless start-up window. The constructor paints one picture into a pixmap and
 * adds a label near the bottom. A 450 ms timer flips the label's text between yellow and maroon,
 * and a single-shot 6000 ms timer closes the window. paintEvent only copies the stored pixmap, so
 * the drawing work in picture() runs once per window. picture() is static and uses only the size
 * it is given, so the same picture can be drawn for any size.
 */
#include "TdlgSplash.h"

#include <QFont>
#include <cmath>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int ClientWidth = 552;
constexpr int ClientHeight = 439;
const QColor Yellow(255, 255, 0);
const QColor Maroon(128, 0, 0);
} // namespace

TdlgSplash::TdlgSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_label(new QLabel(this)),
      m_twinkle(new QTimer(this)), m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("TdlgSplash"));
    // With delete-on-close off, close() from Timer1Timer only hides the window, and the object
    // lives on until its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(ClientWidth, ClientHeight);
    // setFixedSize must come first so that size() is already 552x439 when the pixmap is drawn.
    m_picture = picture(size());

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(19);
    font.setBold(true);
    m_label->setFont(font);
    m_label->setText(tr("A iniciar, por favor aguarde ..."));
    m_label->setAccessibleName(m_label->text());
    m_label->setAlignment(Qt::AlignCenter);
    // The label starts at y = 439 - 58 = 381 and is 30 px high across the full width, so the
    // centred text sits in the lower part of the picture.
    m_label->setGeometry(0, ClientHeight - 58, ClientWidth, 30);
    // One call before the timer starts shows yellow at once, because m_lit starts true. The flag
    // is then false, so the first tick turns the text maroon.
    twinkle();

    connect(m_twinkle, &QTimer::timeout, this, &TdlgSplash::twinkle);
    m_twinkle->start(450);
    connect(m_timer1, &QTimer::timeout, this, &TdlgSplash::Timer1Timer);
    m_timer1->setSingleShot(true);
    m_timer1->start(6000);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window's centre goes on the centre of the available area; for 552x439,
        // rect().center() is (275, 219). With no primary screen the position is left as it is.
        move(area.center() - rect().center());
    }
}

void TdlgSplash::Timer1Timer()
{
    close();
}

void TdlgSplash::twinkle()
{
    QPalette palette = m_label->palette();
    // m_lit picks the colour and is then inverted, so successive calls alternate between the two
    // colours.
    palette.setColor(QPalette::WindowText, m_lit ? Yellow : Maroon);
    m_label->setPalette(palette);
    m_lit = !m_lit;
}

void TdlgSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The pixmap already has the window's fixed size, so it is drawn at its own scale.
    painter.drawPixmap(rect(), m_picture);
}

QPixmap TdlgSplash::picture(const QSize &size)
{
    // The pixmap starts uninitialised, but the sky gradient below covers every pixel before
    // anything else is drawn.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(0x02, 0x1B, 0x33));
    sky.setColorAt(0.55, QColor(0x00, 0x55, 0x77));
    sky.setColorAt(1.0, QColor(0x00, 0x85, 0xAA));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // A fixed field of small stars.
    QRandomGenerator stars(20040213);
    // The generator has a fixed seed, so the same 90 stars appear on every call and in every
    // window.
    for (int i = 0; i < 90; ++i) {
        // Stars fall only in the top 60% of the height, with radius 0.6 to 2.0 and alpha 90 to
        // 239.
        const QPointF at(stars.bounded(w), stars.bounded(h * 0.6));
        const qreal r = 0.6 + stars.bounded(1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90 + stars.bounded(150)));
        p.drawEllipse(at, r, r);
    }

    // Five balls and two stars, the shape of one draw.
    auto ball = [&p](QPointF c, qreal r, int n) {
        // The gradient's focus is shifted up and left by r/3, which makes the ball look lit from
        // that side.
        QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.5, QColor(0x7F, 0xD4, 0xEA));
        g.setColorAt(1, QColor(0x00, 0x5F, 0x80));
        p.setPen(QPen(QColor(0, 40, 60), 1.5));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(r * 0.9));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 40, 70));
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(n));
    };
    auto star = [&p](QPointF c, qreal r, int n) {
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 ? r * 0.45 : r;
            // Ten points alternate between radius r and 0.45r, starting at the top (-90 degrees)
            // and stepping 36 degrees, which gives a five-pointed star.
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt = c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        path.closeSubpath();
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(255, 250, 180));
        g.setColorAt(1, QColor(230, 170, 0));
        p.setPen(QPen(QColor(120, 80, 0), 1.5));
        p.setBrush(g);
        p.drawPath(path);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(r * 0.55));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(90, 50, 0));
        // The text box starts 0.8r above the centre rather than r, which lowers the number by 0.2r
        // inside the star.
        p.drawText(QRectF(c.x() - r, c.y() - r * 0.8, 2 * r, 2 * r), Qt::AlignCenter,
                   QString::number(n));
    };
    const int numbers[] = {7, 14, 23, 38, 49};
    // For w = 552, r = 24.84 and the balls sit 2.5r ≈ 62.1 px apart. The first centre is at x ≈
    // 93.8, y = 439 x 0.62 ≈ 272.2.
    const qreal r = w * 0.045;
    for (int i = 0; i < 5; ++i)
        ball(QPointF(w * 0.17 + i * r * 2.5, h * 0.62), r, numbers[i]);
    // The stars continue the same row at slots 5 and 6, pushed right by a further 0.3r and 0.6r,
    // and drawn 1.25 times as large (≈ 31 px).
    star(QPointF(w * 0.17 + 5 * r * 2.5 + r * 0.3, h * 0.62), r * 1.25, 3);
    star(QPointF(w * 0.17 + 6 * r * 2.5 + r * 0.6, h * 0.62), r * 1.25, 11);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(int(h * 0.16));
    title.setBold(true);
    p.setFont(title);
    // The title is drawn twice: first a translucent black copy offset by 3 px as a shadow, then
    // the light text on top.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QRectF(3, h * 0.12 + 3, w, h * 0.22), Qt::AlignCenter, QStringLiteral("Sorteira"));
    p.setPen(QColor(0xE8, 0xFB, 0xFF));
    p.drawText(QRectF(0, h * 0.12, w, h * 0.22), Qt::AlignCenter, QStringLiteral("Sorteira"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(int(h * 0.045));
    p.setFont(sub);
    p.setPen(QColor(0xB5, 0xEC, 0xFA));
    p.drawText(QRectF(0, h * 0.34, w, h * 0.08), Qt::AlignCenter,
               QStringLiteral("EuroMilhões"));
    p.setPen(QPen(QColor(0xB5, 0xEC, 0xFA, 120), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets place the 1 px border exactly on the edge pixels instead of blurring
    // it across two.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pixmap;
}
