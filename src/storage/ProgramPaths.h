#pragma once

#include <QString>

// Where the program keeps its files: the stored (encrypted) files in the
// program folder and their working copies in the work folder "@" below it.
struct ProgramPaths
{
    QString programFolder;
    QString workFolder;
    QString setsDll, setsDat;
    QString eurobDll, eurobMdb;
    QString eurokDll, eurokMdb;
    QString lockFile;
    // The program folder is the user's data folder (see programFolderFor).
    bool perUser = false;

    // The paths for programFolderFor(SORTEIRA_HOME, the executable's folder).
    // Nothing is created: the program makes a user's data folder on its
    // first start, and a tool that only reads leaves a missing one missing.
    static ProgramPaths fromEnvironment();
    static ProgramPaths forFolder(const QString &programFolder);

    // `home` when it is not empty. Otherwise the executable's folder, as in a
    // build or an unpacked copy, unless the program is installed (its
    // components sit in its library folder) or that folder is not writable:
    // then the user's data folder, $XDG_DATA_HOME/Sorteira
    // (~/.local/share/Sorteira).
    static QString programFolderFor(const QString &home, const QString &executableFolder,
                                    bool *perUser = nullptr);
};

// The path of `name` in `folder`, matching an existing file's name without
// regard to letter case; the plain path when none exists.
QString FindFileIgnoringCase(const QString &folder, const QString &name);
