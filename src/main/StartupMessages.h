#pragma once

#include <QString>

// The messages of start-up and exit, shown before or after the main window
// exists. "\r" in a text stands for a line break. With SORTEIRA_MESSAGES=stderr
// in the environment (automated runs) they are written to the error output
// instead of waiting for a click; with SORTEIRA_MESSAGES=echo they are written
// there and shown as well, so a test can act while a message is up.
namespace StartupMessages {

enum class Kind
{
    Information,
    Warning,
    Error
};

void show(Kind kind, const QString &caption, const QString &text);

// In automated runs, tells the error output that the main window is shown.
void notifyReady();

// The dialog shown when sets.dll is missing, with its "More Information" part.
void showSettingsMissing();
// The same dialog when sets.dll did not give settings and was replaced by the
// defaults.
void showSettingsReplaced();

// Closes the message that is up, if any, as if its button had been clicked
// (a termination signal arrived while it waits).
void dismiss();

} // namespace StartupMessages
