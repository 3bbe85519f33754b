// Prints one of the program's reports into a file, from the stored data
// files, without the program's windows.
//
//   sorteira-report LAYOUT FORMAT OUT [--draw KEY] [--slip NAME] [--language CODE]
//   sorteira-report statistics FORMAT OUT [--from DD/MM/YYYY] [--to DD/MM/YYYY] [--last N]
//                   [--language CODE]
//   sorteira-report --help | --version

#include "Connection.h"
#include "CryptFile.h"
#include "DataFiles.h"
#include "DatabaseFile.h"
#include "InstanceLock.h"
#include "NewDataFiles.h"
#include "NumberOverview.h"
#include "OutputFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "ProgramPaths.h"
#include "ReportExport.h"
#include "ReportLayouts.h"
#include "ToolCommandLine.h"
#include "ToolLanguage.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <utility>

namespace {

// Writes one message line to standard error; the only line this tool writes to standard output is
// the page count after a successful export, so scripts can read that line apart from the messages.
void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The two command forms shown by --help; both share the FORMAT, OUT and --language arguments, and
// the statistics form alone takes the range options checked further down.
const QStringList Synopsis = {
    QStringLiteral("LAYOUT FORMAT OUT [--draw KEY] [--slip NAME] [--language CODE]"),
    QStringLiteral("statistics FORMAT OUT [--from DD/MM/YYYY] [--to DD/MM/YYYY] [--last N] "
                   "[--language CODE]"),
};

// The exit statuses named here are the ones main keeps: 1 is returned after every message sent
// through say, 0 at the end, and usage errors end through line.usageError.
const QString Description =
    QStringLiteral("Prints one of the reports of Sorteira into the file OUT.\n"
                   "\n"
                   "LAYOUT: key (one draw, --draw KEY), all-keys, all-keys-results,\n"
                   "        bet (one slip, --slip NAME), all-bets,\n"
                   "        statistics (every number and star over the closed, sound draws\n"
                   "        from --from to --to, of them the --last N newest)\n"
                   "FORMAT: pdf, xls, html, txt, qrp\n"
                   "\n"
                   "The txt form of statistics is for other programs: one line per number,\n"
                   "N|n|count|expected|gap|avg_gap|max_gap, one per star, S|s|..., then\n"
                   "PAIR|a|b|count for the 20 most and the 20 least frequent number pairs,\n"
                   "CHI2|numbers|statistic|df|p and CHI2|stars|statistic|df|p.\n"
                   "\n"
                   "Reads the stored data files of the program folder (SORTEIRA_HOME, or the\n"
                   "folder sorteira-datafile where prints) without changing them; refuses\n"
                   "while the program runs on them. Without --draw, key prints the newest\n"
                   "draw.\n"
                   "\n"
                   "The report is written in the language chosen in the program, with its\n"
                   "dates and numbers, as the program's preview shows it; --language\n"
                   "(pt, en, fr, es, de, it) writes it in another.\n"
                   "\n"
                   "Exit status: 0 done, 1 the report could not be made, 2 a usage error.");

// Decrypts the stored file `name` of `folder` into `work` and checks that it
// is a database. Throws FileError.
QString workingCopy(const QString &folder, const QString &name, const QString &work)
{
    // The stored file is looked up through FindFileIgnoringCase; when what it returns does not
    // exist, the run stops with FileError before anything is decrypted or written.
    const QString stored = FindFileIgnoringCase(folder, name);
    if (!QFileInfo::exists(stored))
        throw FileError(QStringLiteral("%1 is not in %2.").arg(name, folder));
    // The working copy takes the stored name's complete base name with the suffix .mdb:
    // "eurok.dll" becomes eurok.mdb inside `work`; completeBaseName drops only the last suffix, so
    // "a.b.dll" would give a.b.mdb.
    const QString copy =
        QDir(work).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".mdb"));
    // Whatever CryptFile writes with DatabasePassPhrase() is tested right after by
    // isSoundDatabase, so a wrong phrase or a damaged stored file surfaces as the FileError below
    // rather than as a failed query later.
    CryptFile(stored, copy, DatabasePassPhrase(), false, false);
    if (!databaseFile::isSoundDatabase(copy, false))
        throw FileError(QStringLiteral("%1 does not hold a database: it is damaged or was "
                                       "written with another pass phrase.")
                            .arg(stored));
    return copy;
}

// A private folder for the working copy, removed with everything in it.
struct ToolFolder
{
    // Makes the folder in the constructor and removes it in the destructor, so the decrypted copy
    // goes even when an exception leaves the try block in main; `files` is held by reference and
    // must outlive this object, which main ensures by declaring it first.
    explicit ToolFolder(const DataFiles &files) : files(files), path(files.makeToolFolder()) {}
    ~ToolFolder() { files.removeToolFolder(path); }
    const DataFiles &files;
    const QString path;
};

} // namespace

// Order of work: all arguments are checked, then the application object is made, then the data
// folder, the output path and the program's lock are checked, and only then is a stored file
// decrypted, read into a report and exported.
int main(int argc, char **argv)
{
    // A tool for scripts: no display is needed to lay out and print pages.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The arguments are checked before the application object exists, so
    // help and usage errors say nothing of the graphics system.
    QStringList arguments;
    // Taken from argv with the local 8-bit codec because no application object exists yet to hand
    // out its argument list.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    ToolCommandLine line(Synopsis, Description);
    line.addOption({QStringLiteral("draw"), QStringLiteral("The draw of the key layout."),
                    QStringLiteral("KEY")});
    line.addOption({QStringLiteral("slip"), QStringLiteral("The slip of the bet layout."),
                    QStringLiteral("NAME")});
    line.addOption({QStringLiteral("from"),
                    QStringLiteral("The oldest draw date of the statistics layout."),
                    QStringLiteral("DD/MM/YYYY")});
    line.addOption({QStringLiteral("to"),
                    QStringLiteral("The newest draw date of the statistics layout."),
                    QStringLiteral("DD/MM/YYYY")});
    line.addOption({QStringLiteral("last"),
                    QStringLiteral("The statistics of the N newest closed draws only."),
                    QStringLiteral("N")});
    toolLanguage::addOption(line);
    // parse gives an exit status when the run must end already, as for --help or --version, and
    // nothing when main should go on.
    if (const auto status = line.parse(arguments))
        return *status;
    QString problem;
    // A negative value means the --language value was refused; 0 means none was given, which later
    // makes the settings decide the language.
    const int chosenLanguage = toolLanguage::fromOption(line, &problem);
    if (chosenLanguage < 0)
        return line.usageError(problem);
    // Not const: for the key layout without --draw it is replaced by the newest draw's key.
    QString draw = line.value(QStringLiteral("draw"));
    const QString slip = line.value(QStringLiteral("slip"));
    const QStringList args = line.positionalArguments();
    if (args.size() < 3)
        return line.usageError(QStringLiteral("LAYOUT, FORMAT and OUT are needed."));
    if (args.size() > 3)
        return line.usageError(QStringLiteral("too many arguments: '%1'.").arg(args.at(3)));
    const QString layout = args.at(0), format = args.at(1), out = args.at(2);
    const QStringList layouts = {
        QStringLiteral("key"), QStringLiteral("all-keys"), QStringLiteral("all-keys-results"),
        QStringLiteral("bet"), QStringLiteral("all-bets"), QStringLiteral("statistics")};
    const QStringList formats = {QStringLiteral("pdf"), QStringLiteral("xls"),
                                 QStringLiteral("html"), QStringLiteral("txt"),
                                 QStringLiteral("qrp")};
    if (!layouts.contains(layout))
        return line.usageError(QStringLiteral("unknown layout '%1'.").arg(layout));
    if (!formats.contains(format))
        return line.usageError(QStringLiteral("unknown format '%1'.").arg(format));
    // The key layout needs no --draw, since the newest draw is used then; bet has no such default,
    // so --slip is required.
    if (layout == QLatin1String("bet") && slip.isEmpty())
        return line.usageError(QStringLiteral("the layout bet needs --slip NAME."));
    // An option another layout takes is refused, not passed over.
    for (const auto &[name, owner] : {std::pair{"draw", "key"}, std::pair{"slip", "bet"}}) {
        const QString option = QString::fromLatin1(name);
        if (line.isSet(option) && layout != QLatin1String(owner))
            return line.usageError(
                QStringLiteral("--%1 belongs to the layout %2.").arg(option, QLatin1String(owner)));
    }
    // Options left unset keep the Range defaults; unset dates stay invalid, which the order check
    // below relies on.
    NumberOverview::Range range;
    for (const char *name : {"from", "to", "last"}) {
        const QString option = QString::fromLatin1(name);
        if (!line.isSet(option))
            continue;
        if (layout != QLatin1String("statistics"))
            return line.usageError(
                QStringLiteral("--%1 belongs to the layout statistics.").arg(option));
        const QString value = line.value(option);
        if (option == QLatin1String("last")) {
            bool ok = false;
            // toInt fails on text such as "ten", and "0" or "-3" fail the lower bound, so only 1
            // or more reaches the statistics.
            range.last = value.toInt(&ok);
            if (!ok || range.last < 1)
                return line.usageError(
                    QStringLiteral("--last needs a whole number of draws from 1, not '%1'.")
                        .arg(value));
            continue;
        }
        // Parsed with two-digit day and month; text that does not fit, or a day the calendar lacks
        // such as a thirty-first in a thirty-day month, leaves the date invalid.
        const QDate date = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid())
            return line.usageError(
                QStringLiteral("--%1 '%2' is not a date written DD/MM/YYYY.").arg(option, value));
        (option == QLatin1String("from") ? range.from : range.to) = date;
    }
    // Compared only when both dates were given; a single date is never checked against anything.
    if (range.from.isValid() && range.to.isValid() && range.from > range.to)
        return line.usageError(QStringLiteral("--from comes after --to."));
    // Made only after every usage check, so help text and usage errors never start the graphics
    // system.
    QGuiApplication app(argc, argv);

    const ProgramPaths paths = ProgramPaths::fromEnvironment();
    // A report only reads: a folder without data files stays as it is.
    if (HasNoDataFiles(paths.programFolder)) {
        say(ToolCommandLine::noDataFiles(paths.programFolder));
        return 1;
    }
    // protect is called with the program's paths before refusal is asked about OUT; a non-empty
    // reason stops the run with status 1 before the lock is taken or a stored file is read.
    outputFile::protect(paths);
    // Refused before anything is read: the report never goes over the data.
    if (const QString why = outputFile::refusal(out); !why.isEmpty()) {
        say(why);
        return 1;
    }
    // The program's lock is held while the files are read, so the program
    // does not start on them half-way; while it runs, its working copies are
    // newer than the stored files.
    InstanceLock lock(paths.lockFile);
    // Only Locked goes on; HeldElsewhere and Failed each end with status 1 and their own message,
    // the latter with the lock's error text.
    switch (lock.tryLock()) {
    case InstanceLock::Result::Locked:
        break;
    case InstanceLock::Result::HeldElsewhere:
        say(QStringLiteral("Sorteira is running on %1; close it and try again.")
                .arg(paths.programFolder));
        return 1;
    case InstanceLock::Result::Failed:
        say(QStringLiteral("Cannot check whether Sorteira runs on %1: %2")
                .arg(paths.programFolder, lock.errorString()));
        return 1;
    }

    try {
        // The decrypted copy lives in a private folder of the program's work
        // folder; one left by a killed run goes now.
        const DataFiles files(paths);
        // Runs before `work` is made, so only folders of earlier runs are there to be removed.
        files.removeToolFolders();
        const ToolFolder work(files);
        // An explicit --language wins; with 0 the language is read through fromSettings from the
        // settings file, which is given the work folder too.
        toolLanguage::apply(chosenLanguage ? chosenLanguage
                                           : toolLanguage::fromSettings(paths.setsDll, work.path));
        // "key", "all-keys" and "all-keys-results" all contain "key", so they and statistics read
        // eurok.dll; bet and all-bets read eurob.dll.
        const bool drawsReport =
            layout.contains(QLatin1String("key")) || layout == QLatin1String("statistics");
        Connection connection(QStringLiteral("sorteira-report"));
        const QString file = workingCopy(
            paths.programFolder,
            drawsReport ? QStringLiteral("eurok.dll") : QStringLiteral("eurob.dll"), work.path);
        QString error;
        // The last argument of open is true for this read; a failure names the working copy and
        // the connection's error text.
        if (!connection.open(file, &error, true))
            throw DataError(QStringLiteral("%1: %2").arg(file, error));

        // Filled by exactly one branch below; the bet and all-bets branches turn an empty result
        // into a DataError, so *doc is only used once a branch has produced a document or thrown.
        std::optional<ReportDocument> doc;
        if (layout == QLatin1String("key")) {
            if (draw.isEmpty()) {
                // Newest draw by date, and among draws of the same date the one with the highest
                // ID.
                QSqlQuery q = connection.run(QStringLiteral(
                    "select Chave from DrawsEuro order by Data desc, ID desc limit 1"));
                if (!q.next())
                    throw DataError(QStringLiteral("The register holds no draw."));
                draw = q.value(0).toString();
            }
            // Counting first gives an unknown key its own message, "There is no draw X.", instead
            // of leaving it to TPrintKeys.
            QSqlQuery q = connection.run(
                QStringLiteral("select count(*) from DrawsEuro where Chave = ?"), {draw});
            if (!q.next() || q.value(0).toInt() == 0)
                throw DataError(QStringLiteral("There is no draw %1.").arg(draw));
            doc = TPrintKeys(connection).prepare(draw);
        } else if (layout == QLatin1String("all-keys") ||
                   layout == QLatin1String("all-keys-results")) {
            // True only for all-keys-results, the layout whose name ends in "results".
            doc = TPrintAllKeys(connection).prepare(layout.endsWith(QLatin1String("results")));
        } else if (layout == QLatin1String("statistics")) {
            NumberOverview overview(connection);
            const NumberOverview::Figures figures = overview.compute(range);
            // An empty range and damaged draws are only reported; the statistics document is still
            // prepared and exported from the figures as they are.
            if (figures.draws == 0)
                say(NumberOverview::text(NumberOverview::Text::EmptyRange));
            if (figures.damaged > 0)
                say(NumberOverview::text(NumberOverview::Text::Damaged).arg(figures.damaged));
            doc = TPrintStatistics(connection).prepare(figures);
        } else if (layout == QLatin1String("bet")) {
            doc = TPrintBet(connection).prepare(slip);
            if (!doc)
                throw DataError(QStringLiteral("There is no slip %1 with bets.").arg(slip));
        } else {
            doc = TPrintAllBets(connection).prepare();
            if (!doc)
                throw DataError(QStringLiteral("No slip holds a bet with numbers."));
        }
        // Closed before export: the export works from the prepared document alone.
        connection.close();

        bool ok = false;
        // FORMAT was checked against the five names earlier, so the final else is qrp, written by
        // the document's own save.
        if (format == QLatin1String("pdf"))
            ok = ReportExport::toPdf(*doc, out, &error);
        else if (format == QLatin1String("xls"))
            ok = ReportExport::toXls(*doc, out, &error);
        else if (format == QLatin1String("html"))
            ok = ReportExport::toHtml(*doc, out, &error);
        else if (format == QLatin1String("txt"))
            ok = ReportExport::toText(*doc, out, &error);
        else
            ok = doc->save(out, &error);
        if (!ok)
            throw FileError(QStringLiteral("Cannot write %1: %2").arg(out, error));
        // Reached only after a successful write; this is the one line the tool prints on standard
        // output.
        std::printf("%s: %d pages\n", qPrintable(out), doc->pageCount());
    } catch (const ProgramError &e) {
        // The engine's own words only as the details of what failed.
        if (e.isForUser())
            say(e.message());
        else
            say(QStringLiteral("The report could not be made; the stored files are as they "
                               "were.\n%1\nDetails: %2")
                    .arg(ToolCommandLine::adviceFor(e.message()), e.message()));
        // By the time this runs, unwinding has already removed the work folder with its decrypted
        // copy; the lock goes when main returns.
        return 1;
    }
    // Success: the report is written and the page count printed.
    return 0;
}
