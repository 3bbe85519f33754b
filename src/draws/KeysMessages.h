#pragma once

#include <QString>

// The draws window's message list: entry n in the active language. Entries
// 20 to 33 are the prize labels, 34 to 46 the hits labels and 47 to 53 the
// weekday names of the game's rules; code reaches those through the rules
// (rules::PrizeLabel, rules::HitsLabel) and the others by name.
namespace KeysText {
enum Entry : int
{
    MissingComponent = 0,
    Information = 1,
    DrawRegistered = 2,
    AfterTheDraw = 3,
    No = 4,
    Yes = 5,
    Cancel = 6,
    Attention = 7,
    WantToDelete = 8,
    RegisterTheDraw = 9,
    PrintResultsToo = 10,
    KeyHasFiveAndTwo = 11,
    Week = 12,
    UpdateInProgress = 13,
    ContestNo = 14,
    ListHeader = 15,
    TotalPrizes = 16,
    NotDrawnYet = 17,
    ChangesNotSaved = 18,
    SaveNow = 19,
    BetsOfDraw = 54,
    ResultsAddress = 55,
};
} // namespace KeysText

QString KeysMessage(int n);
