#pragma once

#include <QString>

// The main window's message list: the numbered texts its code shows, in
// Portuguese, translated in the context "TdlgMain". Positions 13 to 62 also
// hold the texts the program stores in the databases (see StoredLabels).
// Empty positions are unused.
namespace MainMessages {

constexpr const char *Context = "TdlgMain";

// Positions of the texts the language switch uses.
enum Position
{
    Attention = 6,
    SwitchRestarts = 74,
    SwitchNow = 75,
};

// The Portuguese source of message n; nullptr for an unused position.
const char *source(int n);
// Message n in the active language; empty for an unused position.
QString text(int n);

} // namespace MainMessages
