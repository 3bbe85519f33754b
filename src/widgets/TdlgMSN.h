#pragma once

#include <QWidget>

#include <functional>

class TwinkleLabel;

// The wait notice: a small window that slides up from the bottom edge of the
// screen, stays seven seconds and slides back down before a long piece of work.
class TdlgMSN : public QWidget
{
    Q_OBJECT
public:
    explicit TdlgMSN(QWidget *parent = nullptr);

    static constexpr int ClientWidth = 253;
    static constexpr int ClientHeight = 58;
    static constexpr int HoldMs = 7000;
};

// Shows the notice centred on `mainWindow` and returns once it has gone.
void ShowWaitNotice(QWidget *mainWindow);

namespace wait_notice_testing {
// Lets a test shorten the hold and the pause of each step, and watch each
// step's top edge; a benchmark of the work behind the notice leaves it out.
// Not offered anywhere in the interface.
extern int holdMs;
extern int stepPauseMs;
extern bool leftOut;
extern std::function<void(int top)> onStep;
} // namespace wait_notice_testing
