/*
 * Builds the wait notice, an hourglass beside two blinking lines, and animates it. ShowWaitNotice
 * moves a stack-local notice up one pixel at a time from below the screen, waits for the hold,
 * moves it back down and closes it, so the call returns only once the notice is gone. The
 * wait_notice_testing values default to the real hold, a 1 ms pause per step, no skipping and no
 * step observer.
 */
#include "TdlgMSN.h"

#include "Accessibility.h"
#include "Pictures.h"
#include "TwinkleLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace wait_notice_testing {
int holdMs = TdlgMSN::HoldMs;
int stepPauseMs = 1;
bool leftOut = false;
std::function<void(int)> onStep;
} // namespace wait_notice_testing

TdlgMSN::TdlgMSN(QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TdlgMSN"));
    setWindowTitle(tr("Actualização"));
    setFixedSize(ClientWidth, ClientHeight);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(10);
    auto *picture = new QLabel(this);
    picture->setPixmap(Pictures::hourglass(QSize(32, 32)));
    picture->setFixedSize(32, 32);
    picture->setAccessibleName(tr("Por favor, aguarde ..."));
    row->addWidget(picture);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(
        new TwinkleLabel(tr("Este processo pode ser demorado."), Qt::black, Qt::red, this));
    lines->addWidget(new TwinkleLabel(tr("Por favor, aguarde ..."), Qt::black, Qt::red, this));
    row->addLayout(lines, 1);
    // The designed width, or more where a language's sentence needs it.
    ensurePolished();
    // ensurePolished() runs first so the layout's size hint uses the style's fonts; only the width
    // can grow, and the height stays ClientHeight.
    setFixedSize(qMax(ClientWidth, row->sizeHint().width()), ClientHeight);
    Accessibility::nameControls(this);
}

void ShowWaitNotice(QWidget *mainWindow)
{
    using namespace wait_notice_testing;
    if (leftOut)
        return;
    TdlgMSN notice;
    const QScreen *screen = mainWindow && mainWindow->screen() ? mainWindow->screen()
                                                               : QGuiApplication::primaryScreen();
    // With no screen at all, a height of 768 and a centre x of 512 are used.
    const int H = screen ? screen->geometry().height() : 768;
    const int h = TdlgMSN::ClientHeight;
    // For h = 58 this gives 127 steps. Starting at top = H + h + 5 (831 on a 768-pixel screen),
    // the notice rises to H − h − 6 (704), which leaves its lower edge 6 pixels above the screen's
    // bottom, and then goes back to the start.
    const int steps = 2 * h + 11;
    const int left = mainWindow
                         ? mainWindow->frameGeometry().center().x() - notice.width() / 2
                         : (screen ? screen->geometry().center().x() : 512) - notice.width() / 2;
    int top = H + h + 5;
    notice.move(left, top);

    // Each step repaints at once and processes events, so the move shows while the caller's work
    // waits on this loop; onStep gets each new top.
    auto step = [&](int delta) {
        top += delta;
        notice.move(left, top);
        notice.show();
        notice.repaint();
        QCoreApplication::processEvents();
        if (onStep)
            onStep(top);
        if (stepPauseMs > 0)
            QThread::msleep(ulong(stepPauseMs));
    };
    for (int i = 0; i < steps; ++i)
        step(-1);
    // The hold blocks on purpose: the work must not start while the notice shows.
    if (holdMs > 0)
        QThread::msleep(ulong(holdMs));
    for (int i = 0; i < steps; ++i)
        step(+1);
    notice.close();
}
