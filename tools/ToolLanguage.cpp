/*
 * Chooses and installs the language a tool writes in. fromOption reads --language; when the option
 * is absent, the caller falls back on fromProgram. fromProgram makes a private tool folder and has
 * fromSettings decrypt the settings file there and read [General] Lang. Every failure on that path
 * (no settings file, an unreadable copy, no folder) ends in Portuguese, and the copy and the
 * folder are removed afterwards. apply passes the chosen number to Translations.
 */
#include "ToolLanguage.h"

#include "CryptFile.h"
#include "DataFiles.h"
#include "IniFile.h"
#include "LanguageDispatcher.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "ProgramPaths.h"
#include "Settings.h"
#include "ToolCommandLine.h"
#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace toolLanguage {

namespace {
const QString Option = QStringLiteral("language");
}

void addOption(ToolCommandLine &line)
{
    line.addOption({Option,
                    QStringLiteral("Write the program's texts, dates and numbers in this "
                                   "language: pt, en, fr, es, de or it (default: the "
                                   "language chosen in the program)."),
                    QStringLiteral("CODE")});
}

int fromOption(const ToolCommandLine &line, QString *problem)
{
    // 0 tells the caller to fall back on the program's settings.
    if (!line.isSet(Option))
        return 0;
    // Trimmed and lower-cased, so " EN " matches "en".
    const QString code = line.value(Option).trimmed().toLower();
    for (int language = LanguageDispatcher::First; language <= LanguageDispatcher::Last; ++language)
        if (code == LanguageDispatcher::languageCode(language))
            return language;
    // The problem quotes the value exactly as it was typed, before trimming.
    if (problem)
        *problem = QStringLiteral("--language '%1' is none of pt, en, fr, es, de, it.")
                       .arg(line.value(Option));
    return -1;
}

int fromSettings(const QString &setsDll, const QString &workFolder)
{
    if (!QFileInfo(setsDll).isFile())
        return LanguageDispatcher::Portuguese;
    const QString copy = QDir(workFolder).filePath(QStringLiteral("sets.dat"));
    int language = LanguageDispatcher::Portuguese;
    try {
        // A ProgramError thrown while decrypting or reading is caught below and leaves Portuguese.
        CryptFile(setsDll, copy, SettingsPassPhrase(), false, false);
        QFile file(copy);
        // Only a copy that IsSettingsText accepts is read as INI settings.
        if (file.open(QIODevice::ReadOnly) && IsSettingsText(file.readAll())) {
            // Closed before IniFile reads the same path.
            file.close();
            // A missing key gives 0, which is kept only when isValid accepts it.
            const int stored =
                IniFile(copy).readInteger(QStringLiteral("General"), QStringLiteral("Lang"), 0);
            if (LanguageDispatcher::isValid(stored))
                language = stored;
        }
    } catch (const ProgramError &) {
        // An unreadable settings file leaves the texts in Portuguese.
    }
    // Runs after success and after a caught failure alike, so the decrypted copy does not stay in
    // the work folder.
    QFile::remove(copy);
    return language;
}

int fromProgram(const ProgramPaths &paths)
{
    // Checked here too, so no tool folder is made when there are no settings to read.
    if (!QFileInfo(paths.setsDll).isFile())
        return LanguageDispatcher::Portuguese;
    const DataFiles files(paths);
    QString folder;
    int language = LanguageDispatcher::Portuguese;
    try {
        folder = files.makeToolFolder();
        language = fromSettings(paths.setsDll, folder);
    } catch (const ProgramError &) {
        // No private folder: the texts stay in Portuguese.
    }
    // Reached even when makeToolFolder threw, with folder still empty.
    files.removeToolFolder(folder);
    return language;
}

void apply(int language)
{
    Translations::apply(language);
}

} // namespace toolLanguage
