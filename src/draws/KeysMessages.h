#pragma once

#include <QString>

// The draws window's message list: entry n in the active language. Entries
// 20 to 33 are the prize labels, 34 to 46 the hits labels and 47 to 53 the
// weekday names of the game's rules.
QString KeysMessage(int n);
