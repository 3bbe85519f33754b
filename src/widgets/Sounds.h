#pragma once

#include <QObject>

// The shared sounds, by position: 0 "applause", 1 "oh no", 2 "okay",
// 3 "oooh", 4 "uh oh", 5 "yes", 6 "ding-dong".
namespace Sounds {

enum Sound
{
    Applause = 0,
    OhNo,
    Okay,
    Oooh,
    UhOh,
    Yes,
    DingDong,
    Count
};

// Plays a sound and returns at once. Where the machine has no audio output
// nothing is played and nothing fails.
void play(int position);

// The resource file of a sound.
QString resourcePath(int position);

} // namespace Sounds
