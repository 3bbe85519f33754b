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

    // The folder of the executable, or SORTEIRA_HOME when set.
    static ProgramPaths fromEnvironment();
    static ProgramPaths forFolder(const QString &programFolder);
};

// The path of `name` in `folder`, matching an existing file's name without
// regard to letter case; the plain path when none exists.
QString FindFileIgnoringCase(const QString &folder, const QString &name);
