#pragma once

#include <QString>

// The bets window's messages, by name.
enum class BetsText
{
    None, // no message
    Bets,
    Value,
    No,
    Yes,
    Attention,
    WantToDelete,
    BetsValue,
    Information,
    SlipWillBeNamed,
    AtMostElevenNumbers,
    ElevenNumbersTwoStars,
    TenNumbersThreeStars,
    NineNumbersFourStars,
    EightNumbersFiveStars,
    SevenNumbersNineStars,
    MultipleOnlyInFirstColumn,
    FirstBetIncomplete,
    SecondBetIncomplete,
    ThirdBetIncomplete,
    FourthBetIncomplete,
    ChooseSlip,
    ChangesNotSaved,
    SaveNow,
};

// The message in the active language; empty for BetsText::None.
QString BetsMessage(BetsText text);

// "The n-th bet is not complete" for the bet in `column` (1 to 4 on the slip).
BetsText IncompleteBet(int column);
