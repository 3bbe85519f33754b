#pragma once

#include "ProgramPaths.h"
#include "ResultsDownload.h"
#include "Settings.h"
#include "UpdateCheck.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

#include <functional>

class QAction;
class NavigationBar;
class TdlgDM1;
enum class MainMessages;

// The program's main window: the navigation bar at the left, the display
// area that hosts one working window at a time, and the main menu. Creating
// it reads the settings; FormDestroy writes them back as the first step of
// the exit sequence.
class TdlgMain : public QMainWindow, public SettingsTarget
{
    Q_OBJECT
public:
    enum WorkingWindow
    {
        Information,
        Bets,
        Keys,
        Prizes,
        Statistics,
        About
    };
    using WindowFactory = std::function<QWidget *(QWidget *parent)>;

    // Section indexes of the navigation bar.
    enum Section
    {
        Introducao,
        Apostas,
        Concursos,
        Premios,
        Estatisticas,
        Idioma,
        Ajuda,
        Fechar
    };

    TdlgMain(TdlgDM1 &dm, const ProgramPaths &paths, QWidget *parent = nullptr);

    // The window's message in the active language.
    static QString message(MainMessages n);

    // Which class each hosting command creates; the working-window modules
    // register theirs.
    static void setWindowFactory(WorkingWindow kind, WindowFactory factory);
    // The restart a language change ends with; start-up sets it.
    void setRestartFunction(std::function<bool()> restart) { m_restart = std::move(restart); }
    // What starts a verified release (its package or installer); the window
    // then closes through the usual exit. The default hands a package to the
    // desktop's installer and runs any other file.
    using InstallFunction = std::function<bool(const QString &file)>;
    void setInstallFunction(InstallFunction install) { m_install = std::move(install); }
    UpdateCheck *updateCheck() const { return m_update; }

    // The files and folders the data commands ask for.
    enum class FileQuestion
    {
        ExportFolder,
        BackupFile,
        RestoreFile
    };
    // Asks for a file or folder, `suggested` being the proposal; empty when
    // the user cancels. Replaceable so automated runs can answer.
    static std::function<QString(QWidget *parent, FileQuestion question, const QString &suggested)>
        fileAsker;
    // Shows a notice on the desktop (title, text): the desktop's own notices
    // by default. Replaceable so automated runs can see it.
    static std::function<void(const QString &title, const QString &text)> desktopNotifier;

    // Replaces the hosted window by the one `factory` makes; false, and
    // said, while a dialog the hosted window opened is still running.
    bool ShowWorkingWindow(const WindowFactory &factory);
    QWidget *hostedWindow() const { return m_hosted; }
    NavigationBar *navigationBar() const { return m_bar; }
    TdlgDM1 &dm() const { return m_dm; }

    void FormDestroy();
    // The update handlers of the window's commands.
    void updateActions();

    QAction *ActionInform;
    QAction *ActionBets;
    QAction *ActionEuroKeys;
    QAction *ActionPrizes;
    QAction *ActionClose;
    QAction *ActionAcerca;
    QAction *ActionDeutsch;
    QAction *ActionEnglish;
    QAction *ActionEspanol;
    QAction *ActionFrench;
    QAction *ActionItaliano;
    QAction *ActionPortugues;
    QAction *ActionTipOfDay;
    QAction *ActionStatistics;
    QAction *ActionUpdates;
    QAction *ActionHelpGerman;
    QAction *ActionHelpEnglish;
    QAction *ActionHelpSpanish;
    QAction *ActionHelpFrench;
    QAction *ActionHelpItalian;
    QAction *ActionHelpPortuguese;
    QAction *ActionImportResults;
    QAction *ActionUpdateResults;
    QAction *ActionExport;
    QAction *ActionBackup;
    QAction *ActionRestore;

    // SettingsTarget
    int activeLanguage() const override;
    void setActiveLanguage(int language) override;
    QPoint windowPosition() const override;
    void setWindowPosition(const QPoint &position) override;
    bool showTipsAtStartup() const override { return m_showTips; }
    void setShowTipsAtStartup(bool show) override { m_showTips = show; }

    // Runs the handler of section `index` as if the user had expanded it.
    void LMDExplorerBarStorageSectionsExpand(int index);
    void ActionTipOfDayExecute();
    // Asks the server for a newer version and says what it found.
    void ActionUpdatesExecute();
    void ActionImportResultsExecute();
    void ActionUpdateResultsExecute();
    void ActionExportExecute();
    void ActionBackupExecute();
    void ActionRestoreExecute();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Command;
    struct Hosting;
    static const QVector<Command> &commands();
    static const QVector<Hosting> &hostings();
    static QString captionOf(const Command &command);

    void FormCreate();
    void FormShow();
    bool FormClose();
    void createActions();
    // Each language command with its language number.
    QList<QPair<QAction *, int>> languageActions() const;
    void createMenu();
    void createNavigationBar();
    bool host(WorkingWindow kind);
    // True when the hosted window may go now; otherwise says why not.
    bool mayReplaceHostedWindow();
    // The language switch: confirmation, pending edits, re-labelling of the
    // stored results, restart.
    void switchLanguage(int language);
    // The window's own texts in the active language, and the hosted window
    // built again, when the program goes on after a switch.
    void retranslate();
    void openHelp(const QString &file, MainMessages missingMessage);
    void updateChecked(UpdateCheck::Outcome outcome);
    // The background fetch of new results at start-up, when the settings ask
    // for it and the newest registered draw is older than the last draw day.
    void startResultsCheck();
    void resultsFetched(ResultsDownload::Outcome outcome);
    void offerUpdate();
    void installUpdate(const QString &file);

    TdlgDM1 &m_dm;
    ProgramPaths m_paths;
    bool m_showTips = true;
    bool m_shown = false;
    NavigationBar *m_bar = nullptr;
    QWidget *m_display = nullptr;
    QPointer<QWidget> m_hosted;
    bool m_replacing = false; // the hosted window is being hidden and deleted
    std::function<bool()> m_restart;
    UpdateCheck *m_update = nullptr;
    ResultsDownload *m_results = nullptr;
    // The check under way was asked for through ActionUpdates, not start-up.
    bool m_updateAsked = false;
    InstallFunction m_install;
};
