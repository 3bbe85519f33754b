#pragma once

#include <QString>

// The bets window's message list: entry n (0 to 22) in the active language.
QString BetsMessage(int n);
