#pragma once

#include <QString>

// The bets window's message list, by name; BetsMessage gives an entry in the
// active language.
namespace BetsText {
enum Entry : int
{
    None = -1,
    Bets = 0,
    Value = 1,
    No = 2,
    Yes = 3,
    Attention = 4,
    WantToDelete = 5,
    BetsValue = 6,
    Information = 7,
    SlipWillBeNamed = 8,
    AtMostElevenNumbers = 9,
    ElevenNumbersTwoStars = 10,
    TenNumbersThreeStars = 11,
    NineNumbersFourStars = 12,
    EightNumbersFiveStars = 13,
    SevenNumbersNineStars = 14,
    MultipleOnlyInFirstColumn = 15,
    FirstBetIncomplete = 16, // and the three columns after it, in order
    SecondBetIncomplete = 17,
    ThirdBetIncomplete = 18,
    FourthBetIncomplete = 19,
    ChooseSlip = 20,
    ChangesNotSaved = 21,
    SaveNow = 22,
};
} // namespace BetsText

// The entry in the active language; empty for BetsText::None.
QString BetsMessage(int n);
