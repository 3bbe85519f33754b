#pragma once

#include <QString>

// The draws window's messages, by name. The prize and hits labels and the
// weekday names it shows come from the game's rules (rules::PrizeLabel,
// rules::HitsLabel, rules::WeekdayName).
enum class KeysText
{
    MissingComponent,
    Information,
    DrawRegistered,
    AfterTheDraw,
    No,
    Yes,
    Cancel,
    Attention,
    WantToDelete,
    RegisterTheDraw,
    PrintResultsToo,
    KeyHasFiveAndTwo,
    Week,
    UpdateInProgress,
    ContestNo,
    ListHeader,
    TotalPrizes,
    NotDrawnYet,
    ChangesNotSaved,
    SaveNow,
    BetsOfDraw,
    // The public results page, followed by the draw date (dd-mm-yyyy).
    ResultsAddress,
};

// The message in the active language.
QString KeysMessage(KeysText text);
