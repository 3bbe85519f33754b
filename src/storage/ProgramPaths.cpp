/*
 * Works out where the program's files lie. programFolderFor picks the folder from SORTEIRA_HOME,
 * an installation check and whether the executable's folder is writable. forFolder derives every
 * path from that folder, and fromEnvironment joins the two and records the per-user flag. Only
 * path names are built; nothing on disk is created.
 */
#include "ProgramPaths.h"

#include "ComponentFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The exact name is tried first, so the folder is listed only when that path is missing; among
// several case variants the listing's first match wins, and with none the exact path is returned
// for callers that will create it.
QString FindFileIgnoringCase(const QString &folder, const QString &name)
{
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    return exact;
}

ProgramPaths ProgramPaths::forFolder(const QString &programFolder)
{
    ProgramPaths p;
    // The folder is made absolute and cleaned so every derived path shares one spelling: a
    // relative "a/./b/" becomes "<current folder>/a/b".
    p.programFolder = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    p.workFolder = p.programFolder + QStringLiteral("/@");
    // Only the stored files are matched without regard to case; the working copies and the lock
    // get fixed names.
    p.setsDll = FindFileIgnoringCase(p.programFolder, QStringLiteral("sets.dll"));
    p.eurobDll = FindFileIgnoringCase(p.programFolder, QStringLiteral("eurob.dll"));
    p.eurokDll = FindFileIgnoringCase(p.programFolder, QStringLiteral("eurok.dll"));
    p.setsDat = p.workFolder + QStringLiteral("/sets.dat");
    p.eurobMdb = p.workFolder + QStringLiteral("/eurob.mdb");
    p.eurokMdb = p.workFolder + QStringLiteral("/eurok.mdb");
    p.lockFile = p.programFolder + QStringLiteral("/.sorteira.lock");
    return p;
}

QString ProgramPaths::programFolderFor(const QString &home, const QString &executableFolder,
                                       bool *perUser)
{
    // perUser can only be true when home is empty: an explicit home never counts as per-user, even
    // when it is not writable.
    const bool user = home.isEmpty() && (Components::isInstalled(executableFolder) ||
                                         !QFileInfo(executableFolder).isWritable());
    if (perUser)
        *perUser = user;
    if (!home.isEmpty())
        return home;
    if (!user)
        return executableFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Sorteira");
}

ProgramPaths ProgramPaths::fromEnvironment()
{
    bool perUser = false;
    const QString folder = programFolderFor(qEnvironmentVariable("SORTEIRA_HOME"),
                                            QCoreApplication::applicationDirPath(), &perUser);
    ProgramPaths paths = forFolder(folder);
    paths.perUser = perUser;
    return paths;
}
