#include "Startup.h"

#include "Commands.h"
#include "DataBackup.h"
#include "DataFiles.h"
#include "DatasetModel.h"
#include "InstanceLock.h"
#include "NewDataFiles.h"
#include "OutputFile.h"
#include "PidSwitch.h"
#include "PrizeEvaluation.h"
#include "ProgramError.h"
#include "ProgramSwitches.h"
#include "RegisterCheck.h"
#include "ReportPrinting.h"
#include "RestartApplication.h"
#include "Settings.h"
#include "SignalWatcher.h"
#include "SorteiraApplication.h"
#include "SqliteEngine.h"
#include "StartupMessages.h"
#include "StringCounter.h"
#include "TdlgBets.h"
#include "TdlgDM1.h"
#include "TdlgKeys.h"
#include "TdlgMain.h"
#include "TdlgPrizes.h"
#include "TdlgSplash.h"
#include "TdlgStatistics.h"
#include "Translations.h"
#include "VisualStyle.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <memory>

using StartupMessages::Kind;

namespace {

// Left in the work folder by an exit whose store was refused.
const QString StoreRefusedMark = QStringLiteral("store-refused");

int splashWaitMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("SORTEIRA_SPLASH_MS", &ok);
    return ok && ms >= 0 ? ms : 5000;
}

// Settings, connections, stored files, work folder: in this order. Each
// stored file is written on its own; one that cannot be written keeps its
// previous contents, its working copy stays in the work folder for the next
// start, and the user is told which, why and where.
void runExitSequence(TdlgMain *main, TdlgDM1 &dm, const DataFiles &files)
{
    QStringList problems;
    try {
        if (main)
            main->FormDestroy();
    } catch (const std::exception &e) {
        problems << QString::fromLocal8Bit(e.what());
    }
    dm.closeConnections();
    QStringList keep;
    for (const DataFiles::StoreFailure &f : files.encryptBack()) {
        keep << f.workingPath;
        problems << QCoreApplication::translate("Startup",
                                                "O ficheiro %1 não pôde ser guardado: %2")
                            .arg(f.storedName, f.reason) +
                        QLatin1Char('\r') +
                        QCoreApplication::translate("Startup",
                                                    "Os seus dados ficam na pasta de trabalho "
                                                    "\"%1\" e serão usados no próximo arranque.")
                            .arg(QDir::toNativeSeparators(files.paths().workFolder));
    }
    if (!keep.isEmpty()) {
        // The next start recovers these copies: the program did end
        // normally, only the store was refused.
        const QString mark = QDir(files.paths().workFolder).filePath(StoreRefusedMark);
        QFile note(mark);
        if (note.open(QIODevice::WriteOnly))
            keep << mark;
    }
    files.deleteWorkFolder(keep);
    if (!problems.isEmpty())
        StartupMessages::show(Kind::Error, QStringLiteral("Sorteira"),
                              problems.join(QStringLiteral("\r\r")));
}

// Draws and slips that break the game's rules are named once, when the data
// is opened; the windows show them without paying them.
void reportDamagedRegister(TdlgDM1 &dm)
{
    registerCheck::Report report;
    try {
        report = registerCheck::CheckRegister(dm);
    } catch (const ProgramError &) {
        return; // a file that cannot be read is reported by the window that opens it
    }
    if (!report.isEmpty() && !SignalWatcher::terminationRequested())
        StartupMessages::show(Kind::Warning,
                              QCoreApplication::translate("Startup", "Dados danificados"),
                              report.text(), report.details());
}

QString technicalText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ProgramError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// An error that no window caught: written to the log, then said in words.
// `stored` tells whether the exit sequence stores the data after it.
void tellUnexpected(const std::exception_ptr &error, bool stored)
{
    const QString details = technicalText(error);
    qCritical("Sorteira: an error reached the end of the program: %s", qPrintable(details));
    if (SignalWatcher::terminationRequested())
        return;
    const QString what = QCoreApplication::translate(
        "StartupFailure", "Ocorreu um erro inesperado e o programa vai fechar.");
    const QString data =
        stored
            ? QCoreApplication::translate(
                  "StartupFailure",
                  "O que já estava gravado vai ser guardado nos ficheiros de dados.")
            : QCoreApplication::translate(
                  "StartupFailure", "Os ficheiros de dados ficam como estavam; o próximo arranque "
                                    "recupera a pasta de trabalho.");
    StartupMessages::show(Kind::Error, QStringLiteral("Sorteira"), what + QLatin1Char('\r') + data,
                          details);
}

} // namespace

int RunSorteira(int argc, char **argv)
{
    // Answered without a display and without touching any data file.
    if (const auto status = HandleInformationSwitches(argc, argv))
        return *status;
    // Without a display the reason is said in words, not by the toolkit's abort.
    if (const auto status = CheckDisplay(argc, argv))
        return *status;
    SorteiraApplication app(argc, argv);
    DisplayReached();
    // A failed command speaks as start-up's own error messages do.
    Commands::setReporter([](const QString &text, const QString &details) {
        StartupMessages::show(Kind::Error, QStringLiteral("Sorteira"), text, details);
    });
    // A grid's rows that cannot be read are said once the loop is back.
    DatasetModel::setFailureReporter(
        [](std::exception_ptr error) { Commands::reportLater(nullptr, error); });

    // The program reaches under Qt's SQLite driver to SQLite itself: both must
    // be the same library, or nothing may be opened.
    if (const QString mismatch = sqliteLibrary::mismatch(); !mismatch.isEmpty()) {
        StartupMessages::show(Kind::Error, QStringLiteral("Sorteira"), mismatch);
        return 1;
    }

    // 1. Wait for the instance that restarted us.
    const PidSwitch pid = ParsePidSwitch(app.arguments().mid(1));
    if (pid.present) {
        const auto value = PidValue(pid.value);
        if (!value) {
            StartupMessages::show(
                Kind::Error, QStringLiteral("Sorteira"),
                QStringLiteral("'%1' is not a valid integer value.").arg(pid.value));
            return 1;
        }
        WaitForProcessEnd(*value);
    }

    // One instance at a time works on the program folder.
    const ProgramPaths paths = ProgramPaths::fromEnvironment();
    // The first start of an installed copy makes its user's data folder.
    if (paths.perUser)
        QDir().mkpath(paths.programFolder);
    InstanceLock lock(paths.lockFile);
    switch (lock.tryLock()) {
    case InstanceLock::Result::Locked:
        break;
    case InstanceLock::Result::HeldElsewhere:
        StartupMessages::show(Kind::Warning, QStringLiteral("Sorteira"),
                              QStringLiteral("Sorteira is already running.\r"
                                             "Only one copy of the program can work on its "
                                             "data at a time."));
        return 1;
    case InstanceLock::Result::Failed:
        StartupMessages::show(
            Kind::Error, QStringLiteral("Sorteira"),
            QCoreApplication::translate("Startup",
                                        "Não foi possível criar o ficheiro de bloqueio na pasta "
                                        "\"%1\": %2.\nO programa vai fechar.")
                .arg(QDir::toNativeSeparators(paths.programFolder), lock.errorString()));
        return 1;
    }

    // From here on a termination signal closes the message that is up and
    // ends the program through its exit sequence, so nothing made or
    // recovered so far is left behind.
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::terminate, &app, &StartupMessages::dismiss);
    const auto terminating = &SignalWatcher::terminationRequested;

    // 2. to 5. Work folder and working copies.
    const DataFiles files(paths);
    outputFile::protect(paths);
    try {
        // A store of both data files that was cut short is finished, or
        // undone when it was not complete, before anything reads them.
        if (files.finishInterruptedStore() == DataFiles::InterruptedStore::Undone && !terminating())
            StartupMessages::show(
                Kind::Warning, QStringLiteral("Sorteira"),
                QCoreApplication::translate(
                    "Startup", "A última alteração dos ficheiros de dados foi interrompida antes "
                               "de estar completa.\rOs dados ficam como estavam antes dela."));
        // An installed program starts its user's data folder with empty files.
        if (paths.perUser && HasNoDataFiles(paths.programFolder))
            WriteNewDataFiles(paths.programFolder);
        // A backup the user chose to restore takes the place of the data.
        const QString aside = dataBackup::applyStaged(paths);
        if (!aside.isEmpty() && !terminating())
            StartupMessages::show(Kind::Information, QStringLiteral("Sorteira"),
                                  QCoreApplication::translate(
                                      "Startup", "A cópia de segurança foi reposta.\rOs dados que "
                                                 "havia antes ficaram na pasta \"%1\".")
                                      .arg(QDir::toNativeSeparators(aside)));
        files.prepareWorkFolder();
        files.removeToolFolders();
        switch (files.decryptSettings()) {
        case DataFiles::SettingsOutcome::Decrypted:
            break;
        case DataFiles::SettingsOutcome::Missing:
            if (!terminating())
                StartupMessages::showSettingsMissing();
            break;
        case DataFiles::SettingsOutcome::Replaced:
            if (!terminating())
                StartupMessages::showSettingsReplaced();
            break;
        }
        const QString missing = files.missingDatabase();
        if (!missing.isEmpty()) {
            if (!terminating())
                StartupMessages::show(
                    Kind::Warning, QStringLiteral("ATTENTION"),
                    QStringLiteral("The file %1 was not found.\rThe program will close.")
                        .arg(missing));
            return 1;
        }
        const DataFiles::DatabaseOutcome outcome = files.prepareDatabases();
        if (!outcome.unreadable.isEmpty()) {
            if (!terminating())
                StartupMessages::show(
                    Kind::Error, QStringLiteral("ATTENTION"),
                    QStringLiteral("The file %1 could not be read as a database: it is damaged or "
                                   "was written with another pass phrase.\r"
                                   "The program will close and leave its data files as they are.")
                        .arg(outcome.unreadable));
            return 1;
        }
        const QString refusedMark = QDir(paths.workFolder).filePath(StoreRefusedMark);
        if (outcome.recovered && !terminating()) {
            if (QFileInfo::exists(refusedMark)) {
                // Said in the player's language, which the settings hold.
                SettingsRecord stored;
                LoadSettings(paths.setsDat, stored);
                Translations::apply(stored.language);
                StartupMessages::show(
                    Kind::Information, QStringLiteral("Sorteira"),
                    QCoreApplication::translate(
                        "Startup", "Da última vez os ficheiros de dados não puderam ser "
                                   "guardados.\rOs dados dessa sessão foram recuperados da pasta "
                                   "de trabalho e serão guardados quando o programa fechar."));
            } else {
                StartupMessages::show(Kind::Information, QStringLiteral("Sorteira"),
                                      QStringLiteral("The program did not end normally last time.\r"
                                                     "The data of that session was recovered."));
            }
        }
        QFile::remove(refusedMark);
        if (terminating()) {
            // Nothing is open yet: store the working copies (a recovered
            // session included) and remove the work folder.
            QStringList keep;
            for (const DataFiles::StoreFailure &f : files.encryptBack())
                keep << f.workingPath;
            files.deleteWorkFolder(keep);
            return 0;
        }
    } catch (const FileError &e) {
        StartupMessages::show(Kind::Error, QStringLiteral("Sorteira"), e.message());
        return 1;
    }

    // 6. An error that escapes from here on is logged and said; once the data
    // module is open the exit sequence still runs, so what was posted is stored.
    std::unique_ptr<TdlgDM1> data;
    std::unique_ptr<TdlgMain> mainWindow;
    std::exception_ptr failure;
    try {
        VisualStyle::apply(app);
        // The data module's connection messages can be closed by a signal too.
        data = std::make_unique<TdlgDM1>(
            paths.eurobMdb, paths.eurokMdb,
            [](const QString &caption, const QString &text) {
                StartupMessages::show(Kind::Information, caption, text);
            },
            nullptr,
            [&files](const QString &working, int version, QString *error) {
                return files.keepStoredCopy(working, version, error);
            });
        TdlgDM1 &dm = *data;

        // The splash already speaks the language the settings hold.
        {
            SettingsRecord stored;
            LoadSettings(paths.setsDat, stored);
            dm.siLangDispatcher->setActiveLanguage(stored.language);
            Translations::apply(stored.language);
        }
        auto splash = std::make_unique<TdlgSplash>();
        splash->show();
        {
            QEventLoop wait;
            QTimer::singleShot(splashWaitMs(), &wait, &QEventLoop::quit);
            QObject::connect(&signalWatcher, &SignalWatcher::terminate, &wait, &QEventLoop::quit);
            if (!terminating())
                wait.exec();
        }

        TdlgKeys::resultsSetup = [&paths] {
            return ResultsDownload::programSetup(ReadResultsSettings(paths.setsDat).source,
                                                 paths.programFolder);
        };
        TdlgKeys::wonNotifier = [](const QString &title, const QString &text) {
            if (TdlgMain::desktopNotifier)
                TdlgMain::desktopNotifier(title, text);
        };
        TdlgDM1 *const module = data.get();
        TdlgMain::setWindowFactory(TdlgMain::Keys, [module](QWidget *parent) {
            return new TdlgKeys(*module, PrizeComponent::instance(), parent);
        });
        ReportPrinting::install();
        TdlgMain::setWindowFactory(
            TdlgMain::Bets, [module](QWidget *parent) { return new TdlgBets(*module, parent); });
        TdlgMain::setWindowFactory(TdlgMain::Prizes, [module](QWidget *parent) {
            return new TdlgPrizes(*module, parent);
        });
        TdlgMain::setWindowFactory(TdlgMain::Statistics, [module](QWidget *parent) {
            return new TdlgStatistics(*module, StringCounter::instance(), parent);
        });
        mainWindow = std::make_unique<TdlgMain>(dm, paths);
        TdlgMain &main = *mainWindow;
        main.setRestartFunction(&RestartApplication);
        splash.reset();

        // A termination signal drops unposted edits and ends through the exit.
        QObject::connect(&signalWatcher, &SignalWatcher::terminate, &app, [module] {
            Commands::guard(nullptr, [module] { module->cancelPendingEdits(); });
            QCoreApplication::exit(0);
        });
        if (!terminating()) {
            main.show();
            StartupMessages::notifyReady();
            reportDamagedRegister(dm);
            app.exec();
        }
    } catch (...) {
        failure = std::current_exception();
        tellUnexpected(failure, data != nullptr);
    }
    if (!data)
        return 1; // the working copies stay for the next start to recover
    try {
        data->cancelPendingEdits();
    } catch (...) {
        // Unposted edits are dropped either way.
    }
    if (mainWindow)
        mainWindow->hide();
    runExitSequence(mainWindow.get(), *data, files);
    if (failure)
        return 1;
    return 0;
}
