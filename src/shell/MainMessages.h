#pragma once

#include <QString>

// The main window's message list: the numbered texts its code shows, in
// Portuguese, translated in the context "TdlgMain". Positions 13 to 62 also
// hold the texts the program stores in the databases (see StoredLabels).
// Empty positions are unused.
namespace MainMessages {

constexpr const char *Context = "TdlgMain";

// The positions, by name. The ranges of stored labels start at First...
enum Position : int
{
    BetsTitle = 0,
    KeysTitle = 1,
    InformationTitle = 2,
    AboutTitle = 3,
    PrizesTitle = 4,
    StatisticsTitle = 5,
    Attention = 6,
    ChangesNotSaved = 8,
    SaveNow = 9,
    FirstPrizeLabel = 13, // 13 labels
    FirstHitsLabel = 26,  // 13 labels
    NotAwarded = 39,
    FirstCountry = 40, // 9 countries
    Update = 49,
    FirstMonth = 51, // 12 months
    // The help videos, one per language, in the order of the help menu's
    // Portuguese, English, Spanish, French, German, Italian.
    HelpVideoPortugueseMissing = 63,
    HelpVideoEnglishMissing = 64,
    HelpVideoSpanishMissing = 65,
    HelpVideoFrenchMissing = 66,
    HelpVideoGermanMissing = 67,
    HelpVideoItalianMissing = 68,
    NewVersion = 69,
    UpdateNow = 70,
    Updates = 71,
    NoNewVersion = 72,
    UpToDate = 73,
    SwitchRestarts = 74,
    SwitchNow = 75,
    HostedWindowBusy = 76,
};

// The Portuguese source of message n; nullptr for an unused position.
const char *source(int n);
// Message n in the active language; empty for an unused position.
QString text(int n);

} // namespace MainMessages
