#pragma once

#include <QString>

// The messages of start-up and exit, shown before or after the main window
// exists. "\r" in a text stands for a line break. With SORTEIRA_MESSAGES=stderr
// in the environment (automated runs) they are written to the error output
// instead of waiting for a click.
namespace StartupMessages {

enum class Kind { Information, Warning, Error };

void show(Kind kind, const QString &caption, const QString &text);

// In automated runs, tells the error output that the main window is shown.
void notifyReady();

// The dialog shown when sets.dll is missing, with its "More Information" part.
void showSettingsMissing();

} // namespace StartupMessages
