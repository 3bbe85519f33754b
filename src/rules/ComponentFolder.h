#pragma once

#include <QString>

// Where the program's component libraries are. A build tree or an unpacked
// copy keeps them beside the executable; an installed program keeps them in
// its own library folder, found relative to the executable's folder. They are
// never looked for in SORTEIRA_HOME.
namespace Components {

// The installed library folder for an executable in `executableFolder`.
QString installedFolder(const QString &executableFolder);

// True when the executable runs from an installed layout: its library folder
// exists.
bool isInstalled(const QString &executableFolder);

// The path of component `name` without its suffix, as QLibrary takes it:
// beside the executable when the file is there, otherwise in the installed
// library folder when it is there, otherwise beside the executable (so a
// missing component is reported where a build puts it).
QString libraryPath(const QString &name, const QString &executableFolder);

// The same for this program's own executable.
QString libraryPath(const QString &name);

} // namespace Components
