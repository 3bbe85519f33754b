// Creates, decrypts and encrypts the program's stored data files.
//
//   sorteira-datafile init DIR [--force]
//   sorteira-datafile decrypt [--settings] [--force] IN OUT
//   sorteira-datafile encrypt [--settings] [--force] IN OUT

#include "CryptFile.h"
#include "ProgramError.h"
#include "PassPhrases.h"
#include "Schema.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

int usage()
{
    say(QStringLiteral("usage:\n"
                       "  sorteira-datafile init DIR [--force]\n"
                       "  sorteira-datafile decrypt [--settings] [--force] IN OUT\n"
                       "  sorteira-datafile encrypt [--settings] [--force] IN OUT\n"
                       "init writes DIR/eurok.dll, DIR/eurob.dll and DIR/sets.dll: empty\n"
                       "databases and the default settings. Existing files are kept unless\n"
                       "--force is given."));
    return 2;
}

int init(const QString &dir, bool force)
{
    if (!QDir().mkpath(dir)) {
        say(QStringLiteral("Cannot create the folder %1").arg(dir));
        return 1;
    }
    const QString eurok = dir + QStringLiteral("/eurok.dll");
    const QString eurob = dir + QStringLiteral("/eurob.dll");
    const QString sets = dir + QStringLiteral("/sets.dll");
    if (!force) {
        for (const QString &f : {eurok, eurob, sets}) {
            if (QFileInfo::exists(f)) {
                say(QStringLiteral("%1 exists already; use --force to replace it.").arg(f));
                return 1;
            }
        }
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        say(QStringLiteral("Cannot create a temporary folder."));
        return 1;
    }
    QString error;
    const QString plainK = work.filePath(QStringLiteral("eurok.mdb"));
    const QString plainB = work.filePath(QStringLiteral("eurob.mdb"));
    const QString plainS = work.filePath(QStringLiteral("sets.dat"));
    if (!schema::createDatabase(plainK, schema::drawsStatements(), &error) ||
        !schema::createDatabase(plainB, schema::betsStatements(), &error)) {
        say(QStringLiteral("Cannot create the databases: %1").arg(error));
        return 1;
    }
    SettingsRecord defaults;
    DefaultSettings(defaults);
    SaveSettings(plainS, defaults);
    CryptFile(plainK, eurok, DatabasePassPhrase(), true);
    CryptFile(plainB, eurob, DatabasePassPhrase(), true);
    CryptFile(plainS, sets, SettingsPassPhrase(), true);
    say(QStringLiteral("Wrote %1, %2 and %3.").arg(eurok, eurob, sets));
    return 0;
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
        if (command == QLatin1String("init") && args.size() == 1 && !settings)
            return init(args.at(0), force);
        if ((command == QLatin1String("decrypt") || command == QLatin1String("encrypt")) &&
            args.size() == 2) {
            if (!force && QFileInfo::exists(args.at(1))) {
                say(QStringLiteral("%1 exists already; use --force to replace it.").arg(args.at(1)));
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
