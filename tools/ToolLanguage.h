#pragma once

#include <QString>

class ToolCommandLine;
struct ProgramPaths;

// The language a tool writes the program's texts, dates and numbers in: the
// one chosen with --language, otherwise the one the program's settings hold,
// as the program's windows do.
namespace toolLanguage {

// Adds --language CODE (pt, en, fr, es, de, it).
void addOption(ToolCommandLine &line);

// The language --language names: 0 when it is not given, -1 when it names
// none (with `problem` set for a usage error).
int fromOption(const ToolCommandLine &line, QString *problem);

// The language of the settings file `setsDll` (stored, encrypted), read
// through a copy in `workFolder`; Portuguese when there is no such file or
// it names no language.
int fromSettings(const QString &setsDll, const QString &workFolder);

// The language the program's settings in the program folder of `paths`
// hold, read through a private folder of its work folder.
int fromProgram(const ProgramPaths &paths);

// Installs the texts of `language` and makes its locale the default, so
// reports write its dates, amounts and numbers.
void apply(int language);

} // namespace toolLanguage
