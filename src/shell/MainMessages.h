#pragma once

#include <QString>

// The main window's messages, by name, translated in the context "TdlgMain".
// (The texts the program stores in the databases are StoredLabels'.)
enum class MainMessages
{
    BetsTitle,
    KeysTitle,
    InformationTitle,
    AboutTitle,
    PrizesTitle,
    StatisticsTitle,
    Attention,
    ChangesNotSaved,
    SaveNow,
    Update,
    // The help videos, one per language, in the order of the help menu's
    // Portuguese, English, Spanish, French, German, Italian.
    HelpVideoPortugueseMissing,
    HelpVideoEnglishMissing,
    HelpVideoSpanishMissing,
    HelpVideoFrenchMissing,
    HelpVideoGermanMissing,
    HelpVideoItalianMissing,
    NewVersion,
    UpdateNow,
    Updates,
    NoNewVersion,
    UpToDate,
    SwitchRestarts,
    SwitchNow,
    HostedWindowBusy,
};

// The message in the active language.
QString MainMessage(MainMessages message);
