/*
 * Finds the folder of the component libraries. The installed folder is the executable's folder
 * joined with a folder name fixed at build time. libraryPath tries beside the executable first,
 * then that installed folder, and falls back to beside the executable.
 */
#include "ComponentFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Components {

QString installedFolder(const QString &executableFolder)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/" SORTEIRA_COMPONENT_DIR));
}

bool isInstalled(const QString &executableFolder)
{
    return QFileInfo(installedFolder(executableFolder)).isDir();
}

QString libraryPath(const QString &name, const QString &executableFolder)
{
    const QString beside = QDir::cleanPath(executableFolder) + QLatin1Char('/') + name;
    // Existence is tested with the library suffix appended, but the returned path leaves the
    // suffix off.
    if (QFileInfo::exists(beside + QStringLiteral(SORTEIRA_COMPONENT_SUFFIX)))
        return beside;
    const QString installed = installedFolder(executableFolder) + QLatin1Char('/') + name;
    if (QFileInfo::exists(installed + QStringLiteral(SORTEIRA_COMPONENT_SUFFIX)))
        return installed;
    return beside;
}

QString libraryPath(const QString &name)
{
    return libraryPath(name, QCoreApplication::applicationDirPath());
}

} // namespace Components
