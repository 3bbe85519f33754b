// Creates, decrypts and encrypts the program's stored data files.
//
//   sorteira-datafile init [DIR] [--force]
//   sorteira-datafile where
//   sorteira-datafile decrypt [--settings] [--force] IN OUT
//   sorteira-datafile encrypt [--settings] [--force] IN OUT
//   sorteira-datafile import-results [--replace] DIR FILE
//   sorteira-datafile fetch-results DIR [URL...]
//   sorteira-datafile export DIR OUT_FOLDER
//   sorteira-datafile --help | --version

#include "ComponentFolder.h"
#include "CryptFile.h"
#include "DataExport.h"
#include "DataFiles.h"
#include "InstanceLock.h"
#include "NewDataFiles.h"
#include "OutputFile.h"
#include "PassPhrases.h"
#include "PrizeEvaluation.h"
#include "ProgramError.h"
#include "ProgramPaths.h"
#include "ResultsDownload.h"
#include "ResultsImport.h"
#include "Settings.h"
#include "TdlgDM1.h"
#include "ToolCommandLine.h"
#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace {

// Messages, errors and notes go to the error output; the standard output carries only results such
// as paths and summaries.
void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// One form per line; ToolCommandLine puts the program's name before each.
const QStringList Synopsis = {
    QStringLiteral("init [DIR] [--force]"),
    QStringLiteral("where"),
    QStringLiteral("decrypt [--settings] [--force] IN OUT"),
    QStringLiteral("encrypt [--settings] [--force] IN OUT"),
    QStringLiteral("import-results [--replace] [--language CODE] DIR FILE"),
    QStringLiteral("fetch-results [--language CODE] DIR [URL...]"),
    QStringLiteral("export DIR OUT_FOLDER"),
};

const QString Description =
    QStringLiteral("Creates, converts, imports into and exports the data files of Sorteira.\n"
                   "\n"
                   "init writes DIR/eurok.dll, DIR/eurob.dll and DIR/sets.dll: empty\n"
                   "databases and the default settings. Existing files are kept unless\n"
                   "--force is given. Without DIR it writes them where the program looks\n"
                   "for them.\n"
                   "where prints that folder and the component libraries the program loads.\n"
                   "decrypt and encrypt convert one stored file (the settings file with\n"
                   "--settings); OUT is replaced only with --force.\n"
                   "import-results brings the official results of FILE (the operator's CSV\n"
                   "export) into the draws of DIR and prints a summary. It refuses a FILE\n"
                   "that gives other values for a closed draw, and lists them, unless\n"
                   "--replace is given.\n"
                   "fetch-results downloads the operator's results archives (the URLs,\n"
                   "oldest first, or [Results] Source of DIR's settings, or every archive\n"
                   "of the operator), only those that can hold draws DIR lacks, and\n"
                   "registers the draws that are new or still open in DIR in one step; a\n"
                   "failed step changes nothing.\n"
                   "export writes the draws, results, slips, bets and both ledgers of DIR\n"
                   "as CSV files into OUT_FOLDER.\n"
                   "import-results and fetch-results write their summaries, and the labels\n"
                   "of the draws they register, in the language chosen in the program of\n"
                   "DIR, with its dates and numbers; --language (pt, en, fr, es, de, it)\n"
                   "chooses another.\n"
                   "\n"
                   "Exit status: 0 done, 1 the work failed (a refused line of an import\n"
                   "included), 2 a usage error.");

int init(const QString &dir, bool force)
{
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(dir)) {
        say(QStringLiteral("Cannot create the folder %1").arg(dir));
        return 1;
    }
    const ProgramPaths paths = ProgramPaths::forFolder(dir);
    if (!force) {
        // Without --force, the first existing file stops init before anything is written.
        for (const QString &f : {paths.eurokDll, paths.eurobDll, paths.setsDll}) {
            if (QFileInfo::exists(f)) {
                say(QStringLiteral("%1 exists already; use --force to replace it.").arg(f));
                return 1;
            }
        }
    }
    // Writes into the program folder that forFolder derives from dir.
    WriteNewDataFiles(paths.programFolder);
    say(QStringLiteral("Wrote %1, %2 and %3.").arg(paths.eurokDll, paths.eurobDll, paths.setsDll));
    return 0;
}

// Prints the folder the program keeps its data files in and the component
// libraries it loads; 1 when a component cannot be loaded.
int where()
{
    const QString folder = ProgramPaths::fromEnvironment().programFolder;
    std::printf("data: %s\n", qPrintable(folder));
    // A folder without data files is only noted; the status depends on the libraries alone.
    if (HasNoDataFiles(folder))
        say(ToolCommandLine::noDataFiles(folder));
    int result = 0;
    // SORTEIRA_COMPONENTS is a comma-separated list fixed at build time. A failed load does not
    // stop the loop, so every failing component is reported.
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

// Turns carriage returns into newlines, so "a\rb" prints on two lines and "a\r\nb" prints with an
// empty line between.
QString lines(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The stored databases of a program folder, opened on working copies in a
// private folder of the program's work folder while the lock keeps the
// program off them. A copy left by a tool that was killed is removed by the
// next run of the tool or of the program.
class StoredData
{
public:
    // m_lock is built from m_paths.lockFile, which works only because m_paths is declared before
    // m_lock.
    explicit StoredData(const QString &dir)
        : m_paths(ProgramPaths::forFolder(dir)), m_lock(m_paths.lockFile)
    {
    }
    ~StoredData()
    {
        // The database connections are closed before the private folder holding their files is
        // removed.
        m_dm.reset();
        DataFiles(m_paths).removeToolFolder(m_work);
    }

    // False, with the reason said, when the data cannot be opened. Data
    // opened only to be read (`forWriting` false) keeps no copy of a stored
    // file beside it when its schema is brought up to date: the stored
    // files stay as they are.
    bool open(bool forWriting = true)
    {
        // A folder without data files is left as it is: not even a lock file.
        if (HasNoDataFiles(m_paths.programFolder)) {
            say(ToolCommandLine::noDataFiles(m_paths.programFolder));
            return false;
        }
        // Only Locked lets open() go on; the lock is a member and stays with the object.
        switch (m_lock.tryLock()) {
        case InstanceLock::Result::Locked:
            break;
        case InstanceLock::Result::HeldElsewhere:
            say(QStringLiteral("Sorteira is running on %1; close it first.")
                    .arg(m_paths.programFolder));
            return false;
        case InstanceLock::Result::Failed:
            say(QStringLiteral("Cannot lock %1: %2").arg(m_paths.lockFile, m_lock.errorString()));
            return false;
        }
        outputFile::protect(m_paths);
        const DataFiles files(m_paths);
        // An interrupted store is settled before anything is read; when it was undone, that is
        // said and the work goes on.
        if (files.finishInterruptedStore() == DataFiles::InterruptedStore::Undone)
            say(QStringLiteral("An earlier change of the data files was cut short before it was "
                               "complete; the data files are as they were before it."));
        // Done before this run makes its own tool folder.
        files.removeToolFolders();
        // The program's own working copies mean one of its runs did not end normally; the tool
        // refuses rather than open stored files those copies may be ahead of.
        if (QFileInfo::exists(m_paths.eurobMdb) || QFileInfo::exists(m_paths.eurokMdb)) {
            say(QStringLiteral("%1 holds the working copies of a run that did not end normally; "
                               "start the program once so that it keeps them.")
                    .arg(m_paths.workFolder));
            return false;
        }
        // missingDatabase names the absent database; an empty name means both are there.
        if (!files.missingDatabase().isEmpty()) {
            say(QStringLiteral("%1 has no %2.")
                    .arg(m_paths.programFolder, files.missingDatabase()));
            return false;
        }
        m_work = files.makeToolFolder();
        m_bets = QDir(m_work).filePath(QStringLiteral("eurob.mdb"));
        m_keys = QDir(m_work).filePath(QStringLiteral("eurok.mdb"));
        // The checks the program makes of a fresh copy at start-up.
        if (const QString damaged = files.decryptChecked(m_work); !damaged.isEmpty()) {
            say(QStringLiteral("%1 is damaged or was not written by this program; nothing was "
                               "changed. Restore a backup of it.")
                    .arg(QDir(m_paths.programFolder).filePath(damaged)));
            return false;
        }
        QStringList problems, notes;
        TdlgDM1::BackupFunction keepCopy;
        // When reading only, keepCopy stays an empty function.
        if (forWriting)
            keepCopy = [this](const QString &working, int version, QString *error) {
                // An upgraded file keeps a copy of its stored version.
                ProgramPaths p = m_paths;
                p.eurobMdb = m_bets;
                p.eurokMdb = m_keys;
                return DataFiles(p).keepStoredCopy(working, version, error);
            };
        // The message callback sorts texts. One that mentions code this program does not write
        // becomes a note, is printed, and the work goes on; any other text becomes a problem that
        // makes open() fail.
        m_dm = std::make_unique<TdlgDM1>(
            m_bets, m_keys,
            [&](const QString &, const QString &text) {
                // Code removed from a file is told; the work goes on.
                (text.contains(QLatin1String("code that this program does not write")) ? notes
                                                                                       : problems)
                    << text;
            },
            nullptr, keepCopy);
        for (const QString &note : qAsConst(notes))
            say(lines(note));
        // A connection that did not open fails too, even when no message was given.
        if (!problems.isEmpty() || !m_dm->ConnectionBets.isOpen() ||
            !m_dm->ConnectionKeys.isOpen()) {
            say(lines(problems.join(QLatin1Char('\n'))));
            return false;
        }
        return true;
    }

    // Valid only after open() has returned true.
    TdlgDM1 &dm() { return *m_dm; }
    const ProgramPaths &paths() const { return m_paths; }
    // The private folder of the working copies.
    const QString &workFolder() const { return m_work; }

    // Stores the working copies over the stored files, both as one.
    void store()
    {
        // The connections are closed first, so the working files are complete and no longer in use
        // when they are stored.
        m_dm->closeConnections();
        DataFiles(m_paths).storeDatabases(m_bets, m_keys);
    }

private:
    ProgramPaths m_paths;
    InstanceLock m_lock;
    QString m_work;
    QString m_bets, m_keys;
    std::unique_ptr<TdlgDM1> m_dm;
};

int importResults(const QString &dir, const QString &file, bool replace, int language)
{
    // The file is parsed before the data is opened, so a file that holds no results never takes
    // the lock or makes copies.
    const ResultsImport::Parsed parsed = ResultsImport::parseFile(file);
    if (!parsed.isResultsFile) {
        say(parsed.notResultsReason);
        return 1;
    }
    StoredData data(dir);
    if (!data.open())
        return 1;
    // Sets the language of the labels given to the draws this run registers.
    data.dm().siLangDispatcher->setActiveLanguage(language);
    ResultsImport import(data.dm(), PrizeComponent::instance());
    // Closed draws are never changed behind the user's back.
    const QVector<ResultsImport::Difference> differences = import.differences(parsed);
    // With differences and no --replace, the function returns before run(), so nothing is changed
    // or stored.
    if (!differences.isEmpty() && !replace) {
        say(QStringLiteral("%1 closed draws have other values in %2; nothing was imported. "
                           "Run again with --replace to take the file's values:\n%3")
                .arg(differences.size())
                .arg(file, lines(ResultsImport::differencesText(differences))));
        return 1;
    }
    const ResultsImport::Summary summary = import.run(parsed, {},
                                                      replace ? ResultsImport::ClosedDraws::Replace
                                                              : ResultsImport::ClosedDraws::Keep);
    // Stored only when something was added or updated; otherwise the stored files are left
    // untouched.
    if (summary.added + summary.updated > 0)
        data.store();
    std::printf("%s\n", qPrintable(lines(summary.text())));
    // Refused lines make the status 1 even though the accepted lines were stored.
    return summary.refused.isEmpty() ? 0 : 1;
}

// Fetches the official results archives of `urls` (or the sources of DIR's
// settings, or the operator's) that can hold draws DIR lacks, and registers
// them: new draws added, open ones closed, closed ones left as stored.
int fetchResults(const QString &dir, const QStringList &urls, int language)
{
    StoredData data(dir);
    if (!data.open())
        return 1;
    data.dm().siLangDispatcher->setActiveLanguage(language);
    // URLs are joined with spaces into one source; with none given, the settings or the operator's
    // archives decide.
    QString source = urls.join(QLatin1Char(' '));
    if (source.isEmpty()) {
        // The settings of DIR, read from a private copy.
        const QString settings = QDir(data.workFolder()).filePath(QStringLiteral("sets.dat"));
        if (QFileInfo(data.paths().setsDll).isFile()) {
            CryptFile(data.paths().setsDll, settings, SettingsPassPhrase(), false, false);
            source = ReadResultsSettings(settings).source;
        }
    }
    ResultsDownload download(ResultsDownload::programSetup(source, data.paths().programFolder));
    try {
        // Narrows the archives to those that can hold draws DIR lacks; a ProgramError here ends
        // with 1 before anything is downloaded.
        download.keepNeededFor(data.dm());
    } catch (const ProgramError &e) {
        say(lines(e.message()));
        return 1;
    }
    QObject::connect(&download, &ResultsDownload::archiveStarted,
                     [](int index, int count, const QUrl &url) {
                         // index counts from 0, so the first of three archives shows as "Fetching
                         // 1 of 3"; user info is removed so a name or password in a URL is not
                         // printed.
                         std::fprintf(stderr, "Fetching %d of %d: %s\n", index + 1, count,
                                      qPrintable(url.toDisplayString(QUrl::RemoveUserInfo)));
                     });
    const ResultsDownload::Outcome outcome = download.run();
    // Any outcome other than Fetched is a failure, described in words, and nothing is registered.
    if (outcome != ResultsDownload::Outcome::Fetched) {
        say(lines(download.describe(outcome)));
        return 1;
    }
    const ResultsDownload::Registered registered =
        ResultsDownload::registerResults(data.dm(), PrizeComponent::instance(), download.results());
    // A failed registration returns before store(), so the stored files stay as they were.
    if (!registered.ok) {
        say(lines(registered.message));
        return 1;
    }
    if (registered.summary.added + registered.summary.updated > 0)
        data.store();
    std::printf("%s\n", qPrintable(lines(registered.message)));
    return 0;
}

int exportData(const QString &dir, const QString &folder)
{
    StoredData data(dir);
    // Opened only for reading, so no upgrade copy is kept and nothing is stored.
    if (!data.open(false))
        return 1;
    QString error;
    // The output folder is made only after the data opened, so a refused open leaves no empty
    // folder.
    if (!outputFile::makeFolder(folder, &error)) {
        say(error);
        return 1;
    }
    dataExport::exportData(data.dm().ConnectionKeys, data.dm().ConnectionBets, folder);
    for (const QString &name : dataExport::fileNames())
        std::printf("%s\n", qPrintable(QDir(folder).filePath(name)));
    return 0;
}

} // namespace

// The arguments each command takes, and which of --force, --settings and
// --replace apply.
struct CommandForm
{
    QString name;
    // minArguments and maxArguments bound the positional arguments after the command; the three
    // flags say which options the command accepts.
    int minArguments;
    int maxArguments;
    bool force;
    bool settings;
    bool replace;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ToolCommandLine line(Synopsis, Description);
    line.addOption({QStringLiteral("force"), QStringLiteral("Replace files that exist.")});
    line.addOption({QStringLiteral("settings"),
                    QStringLiteral("With decrypt and encrypt: the file is the settings file.")});
    line.addOption(
        {QStringLiteral("replace"),
         QStringLiteral("With import-results: take the file's values for closed draws.")});
    toolLanguage::addOption(line);
    // Help, version and parse errors end here with their status.
    if (const auto status = line.parse(app.arguments()))
        return *status;
    QString problem;
    // Read before the command is known, so a wrong --language is a usage error for any command.
    const int chosenLanguage = toolLanguage::fromOption(line, &problem);
    if (chosenLanguage < 0)
        return line.usageError(problem);
    const bool force = line.isSet(QStringLiteral("force"));
    const bool settings = line.isSet(QStringLiteral("settings"));
    const bool replace = line.isSet(QStringLiteral("replace"));
    QStringList args = line.positionalArguments();
    if (args.isEmpty())
        return line.usageError(QStringLiteral("no command given."));
    // The first positional argument is the command; args keeps the rest.
    const QString command = args.takeFirst();
    // fetch-results takes DIR plus up to 63 URLs.
    const CommandForm forms[] = {
        {QStringLiteral("init"), 0, 1, true, false, false},
        {QStringLiteral("where"), 0, 0, false, false, false},
        {QStringLiteral("decrypt"), 2, 2, true, true, false},
        {QStringLiteral("encrypt"), 2, 2, true, true, false},
        {QStringLiteral("import-results"), 2, 2, false, false, true},
        {QStringLiteral("fetch-results"), 1, 64, false, false, false},
        {QStringLiteral("export"), 2, 2, false, false, false},
    };
    const CommandForm *form = nullptr;
    for (const CommandForm &f : forms)
        if (f.name == command)
            form = &f;
    if (!form)
        return line.usageError(QStringLiteral("unknown command '%1'.").arg(command));
    if (args.size() < form->minArguments)
        return line.usageError(QStringLiteral("%1 needs more arguments.").arg(command));
    // "where x" gives "too many arguments for where: 'x'."
    if (args.size() > form->maxArguments)
        return line.usageError(
            QStringLiteral("too many arguments for %1: '%2'.").arg(command, args.last()));
    if (force && !form->force)
        return line.usageError(QStringLiteral("%1 takes no --force.").arg(command));
    if (settings && !form->settings)
        return line.usageError(QStringLiteral("%1 takes no --settings.").arg(command));
    if (replace && !form->replace)
        return line.usageError(QStringLiteral("%1 takes no --replace.").arg(command));
    // Only the two commands that write summaries take --language.
    const bool speaks =
        command == QLatin1String("import-results") || command == QLatin1String("fetch-results");
    if (chosenLanguage && !speaks)
        return line.usageError(QStringLiteral("%1 takes no --language.").arg(command));

    try {
        // Without DIR, init writes where the program looks for its files.
        if (command == QLatin1String("init"))
            return init(args.isEmpty() ? ProgramPaths::fromEnvironment().programFolder : args.at(0),
                        force);
        if (command == QLatin1String("where"))
            return where();
        if (command == QLatin1String("decrypt") || command == QLatin1String("encrypt")) {
            // OUT is checked before conversion, so without --force an existing file is never
            // touched.
            if (!force && QFileInfo::exists(args.at(1))) {
                say(QStringLiteral("%1 exists already; use --force to replace it.")
                        .arg(args.at(1)));
                return 1;
            }
            // --settings chooses the settings pass phrase and the command chooses the direction:
            // true encrypts, false decrypts.
            CryptFile(args.at(0), args.at(1),
                      settings ? SettingsPassPhrase() : DatabasePassPhrase(),
                      command == QLatin1String("encrypt"));
            return 0;
        }
        if (speaks) {
            // The option wins; otherwise the language comes from the settings of DIR.
            const int language =
                chosenLanguage ? chosenLanguage
                               : toolLanguage::fromProgram(ProgramPaths::forFolder(args.at(0)));
            toolLanguage::apply(language);
            if (command == QLatin1String("import-results"))
                return importResults(args.at(0), args.at(1), replace, language);
            return fetchResults(args.at(0), args.mid(1), language);
        }
        // Every other command has returned by now, so only export remains.
        return exportData(args.at(0), args.at(1));
    } catch (const ProgramError &e) {
        // The engine's own words only as the details of what failed.
        if (e.isForUser())
            say(e.message());
        else
            say(QStringLiteral("%1 could not be completed; the stored files are as they were.\n"
                               "%2\nDetails: %3")
                    .arg(command, ToolCommandLine::adviceFor(e.message()), e.message()));
        // A ProgramError that escapes any command ends with 1, after its own message or after
        // advice and its details.
        return 1;
    }
}
