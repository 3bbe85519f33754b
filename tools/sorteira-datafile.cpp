// Creates, decrypts and encrypts the program's stored data files.
//
//   sorteira-datafile init [DIR] [--force]
//   sorteira-datafile where
//   sorteira-datafile decrypt [--settings] [--force] IN OUT
//   sorteira-datafile encrypt [--settings] [--force] IN OUT

#include "ComponentFolder.h"
#include "CryptFile.h"
#include "NewDataFiles.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace {

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

int usage()
{
    say(QStringLiteral("usage:\n"
                       "  sorteira-datafile init [DIR] [--force]\n"
                       "  sorteira-datafile where\n"
                       "  sorteira-datafile decrypt [--settings] [--force] IN OUT\n"
                       "  sorteira-datafile encrypt [--settings] [--force] IN OUT\n"
                       "init writes DIR/eurok.dll, DIR/eurob.dll and DIR/sets.dll: empty\n"
                       "databases and the default settings. Existing files are kept unless\n"
                       "--force is given. Without DIR it writes them where the program\n"
                       "looks for them, which `where` prints with the component libraries\n"
                       "the program loads."));
    return 2;
}

int init(const QString &dir, bool force)
{
    if (!QDir().mkpath(dir)) {
        say(QStringLiteral("Cannot create the folder %1").arg(dir));
        return 1;
    }
    const ProgramPaths paths = ProgramPaths::forFolder(dir);
    if (!force) {
        for (const QString &f : {paths.eurokDll, paths.eurobDll, paths.setsDll}) {
            if (QFileInfo::exists(f)) {
                say(QStringLiteral("%1 exists already; use --force to replace it.").arg(f));
                return 1;
            }
        }
    }
    WriteNewDataFiles(paths.programFolder);
    say(QStringLiteral("Wrote %1, %2 and %3.").arg(paths.eurokDll, paths.eurobDll, paths.setsDll));
    return 0;
}

// Prints the folder the program keeps its data files in and the component
// libraries it loads; 1 when a component cannot be loaded.
int where()
{
    std::printf("data: %s\n", qPrintable(ProgramPaths::fromEnvironment().programFolder));
    int result = 0;
    for (const QString &name : QStringLiteral(SORTEIRA_COMPONENTS).split(QLatin1Char(','))) {
        QLibrary library(Components::libraryPath(name));
        if (library.load()) {
            std::printf("%s: %s\n", qPrintable(name), qPrintable(library.fileName()));
        } else {
            say(QStringLiteral("%1: %2").arg(name, library.errorString()));
            result = 1;
        }
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool force = args.removeAll(QStringLiteral("--force")) > 0;
    const bool settings = args.removeAll(QStringLiteral("--settings")) > 0;
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("init") && args.size() <= 1 && !settings)
            return init(args.isEmpty() ? ProgramPaths::fromEnvironment().programFolder : args.at(0),
                        force);
        if (command == QLatin1String("where") && args.isEmpty() && !settings && !force)
            return where();
        if ((command == QLatin1String("decrypt") || command == QLatin1String("encrypt")) &&
            args.size() == 2) {
            if (!force && QFileInfo::exists(args.at(1))) {
                say(QStringLiteral("%1 exists already; use --force to replace it.")
                        .arg(args.at(1)));
                return 1;
            }
            CryptFile(args.at(0), args.at(1),
                      settings ? SettingsPassPhrase() : DatabasePassPhrase(),
                      command == QLatin1String("encrypt"));
            return 0;
        }
    } catch (const FileError &e) {
        say(e.message());
        return 1;
    }
    return usage();
}
