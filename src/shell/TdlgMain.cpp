/*
 * Builds and runs the program's main window. A table of commands becomes QActions that the menu
 * bar and a scrollable navigation bar share. The commands that host a working window swap one
 * widget at a time into the display area beside the bar. Hosting goes through host(), which picks
 * a registered or built-in factory, disables the command of the window now shown, enables the
 * others and retitles the window; retranslate() later finds that disabled command to rebuild the
 * window in a new language. Language switches, backup restores, update installs and closing all
 * settle pending table edits through FormClose() first. After the first show, the update check and
 * the results download run in the background and report back through connected handlers.
 */
#include "TdlgMain.h"

#include "Accessibility.h"
#include "Actions.h"
#include "Commands.h"
#include "DataBackup.h"
#include "DataExport.h"
#include "DesktopNotice.h"
#include "EditingWindow.h"
#include "IdleUpdates.h"
#include "MainMessages.h"
#include "MessageBoxes.h"
#include "NavigationBar.h"
#include "PendingWindow.h"
#include "Pictures.h"
#include "PrizeEvaluation.h"
#include "ProgramError.h"
#include "RelabelResults.h"
#include "SessionBackup.h"
#include "StoredLabels.h"
#include "TdlgAbout.h"
#include "TdlgDM1.h"
#include "TdlgInformation.h"
#include "TdlgMSN.h"
#include "TdlgTips.h"
#include "TdlgUpdate.h"
#include "Translations.h"
#include "WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMap>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Factories registered through setWindowFactory, keyed by working-window kind. Being a
// function-local static, the map exists on first use whatever the order of static initialisation.
QMap<int, TdlgMain::WindowFactory> &factories()
{
    static QMap<int, TdlgMain::WindowFactory> map;
    return map;
}

// A Debian package goes to the desktop's package installer; any other release
// file is an installer of its own.
// Hands a release to the desktop's package installer; a downloaded file is
// never run, and anything but a Debian package is not handed on.
bool StartInstaller(const QString &file)
{
    // A file without the .deb ending gives false, and installUpdate then warns and names the file
    // so the player can install it later.
    if (!file.endsWith(QLatin1String(".deb")))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// The client area's fixed size in pixels. Together with the layout's SetFixedSize constraint in
// FormCreate, it keeps the window at this size.
constexpr int DesignWidth = 959;
constexpr int DesignHeight = 686;
// The navigation bar's scroll area is fixed to this width, and the display area takes the rest of
// the row.
constexpr int BarWidth = 185;

// The navigation bar's sections: name and caption, in order.
const char *const SectionNames[] = {"Introducao", "Apostas", "Concursos", "Premios",
                                    "Statistics", "Idioma",  "Ajuda",     "Fechar"};
// Parallel to SectionNames by index. Each index is also the section's position in the bar:
// createNavigationBar adds sections in this order and retranslate reads captions back by bar
// index. The two arrays and the item list there must therefore keep the same length and order.
const char *const SectionCaptions[] = {QT_TRANSLATE_NOOP("TdlgMain", "Introdução"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "APOSTAS"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "CONCURSOS"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Prémios"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Estatísticas"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Idioma"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Ajuda"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Fechar o programa")};

} // namespace

QString TdlgMain::message(MainMessages n)
{
    return MainMessage(n);
}

// Replaceable static hook that resultsFetched calls only when it is set, so assigning an empty
// function silences desktop notices. By default it hands title and text to desktopNotice::send.
std::function<void(const QString &, const QString &)> TdlgMain::desktopNotifier =
    [](const QString &title, const QString &text) { desktopNotice::send(title, text); };

// Replaceable static hook for the three file questions. Every caller treats an empty answer as the
// player cancelling.
std::function<QString(QWidget *, TdlgMain::FileQuestion, const QString &)> TdlgMain::fileAsker =
    [](QWidget *parent, FileQuestion question, const QString &suggested) {
        switch (question) {
        case FileQuestion::ExportFolder:
            return QFileDialog::getExistingDirectory(parent, tr("Exportar dados"), suggested);
        case FileQuestion::BackupFile:
            return QFileDialog::getSaveFileName(parent, tr("Cópia de segurança"), suggested,
                                                tr("Cópias de segurança (*.sorteira-backup)"));
        case FileQuestion::RestoreFile:
            // The restore question falls out of the switch to the open-file dialog, which also
            // lets the player pick any file.
            break;
        }
        return QFileDialog::getOpenFileName(
            parent, tr("Repor cópia de segurança"), suggested,
            tr("Cópias de segurança (*.sorteira-backup);;Todos os ficheiros (*)"));
    };

// Replaces any earlier factory for the same kind. host() prefers a registered factory to its
// built-in choices, and an empty function counts as none.
void TdlgMain::setWindowFactory(WorkingWindow kind, WindowFactory factory)
{
    factories()[kind] = std::move(factory);
}

// The flags leave out a maximise button, which suits the fixed size set in FormCreate. m_restart
// starts empty, so until it is assigned, a language switch goes on in this instance and a staged
// restore waits for the next start. Installs go through StartInstaller.
TdlgMain::TdlgMain(TdlgDM1 &dm, const ProgramPaths &paths, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint),
      m_dm(dm), m_paths(paths), m_restart(), m_install(&StartInstaller)
{
    setObjectName(QStringLiteral("TdlgMain"));
    FormCreate();
}

void TdlgMain::FormCreate()
{
    // Settings are read before the language lookup below and before any widget is built.
    LoadSettings(m_paths.setsDat, *this);
    Translations::apply(activeLanguage());
    // A switch stopped before its rewrite was committed left the settings in
    // the new language and the stored labels in the old one.
    try {
        relabel::FinishLanguageSwitch(m_dm, activeLanguage());
    } catch (const ProgramError &e) {
        // The labels stay as they are; the next start tries again.
        qWarning("Sorteira: the stored labels were not brought to the interface language: %s",
                 e.what());
    }
    // The update check makes the program folder the current directory.
    QDir::setCurrent(m_paths.programFolder);
    // The check is built from the manifest address in the settings and from the program and work
    // folders. Its checked signal arrives in updateChecked, whether the player or the start-up
    // code started it.
    const UpdateSettings updates = ReadUpdateSettings(m_paths.setsDat);
    m_update = new UpdateCheck(
        UpdateCheck::programSetup(updates.manifest, m_paths.programFolder, m_paths.workFolder),
        this);
    Commands::connectHandler(m_update, &UpdateCheck::checked, this, &TdlgMain::updateChecked);

    setWindowTitle(QStringLiteral("Sorteira"));
    // Child widgets inherit this 11-pixel font unless they set their own.
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);

    // The actions must exist before the menu and the bar, which only place the same QAction
    // objects.
    createActions();
    createMenu();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainClientArea"));
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Fills m_bar, which must exist before the scroll area adopts it.
    createNavigationBar();
    // The bar scrolls should its sections ever outgrow the window's height.
    auto *barScroll = new QScrollArea(central);
    barScroll->setObjectName(QStringLiteral("NavigationScroll"));
    barScroll->setWidget(m_bar);
    // A resizable widget takes the scroll area's fixed width, and only the vertical scroll bar can
    // appear.
    barScroll->setWidgetResizable(true);
    barScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barScroll->setFrameShape(QFrame::NoFrame);
    barScroll->setFixedWidth(BarWidth);
    row->addWidget(barScroll);
    // Holds at most one hosted window, which ShowWorkingWindow adds to this horizontal layout,
    // centred.
    m_display = new QWidget(central);
    m_display->setObjectName(QStringLiteral("DisplayArea"));
    m_display->setAttribute(Qt::WA_StyledBackground);
    auto *hostLayout = new QHBoxLayout(m_display);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_display, 1);
    central->setFixedSize(DesignWidth, DesignHeight);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // IdleUpdates runs updateActions again on idle passes. The direct call sets the language and
    // update commands right before the first idle pass.
    IdleUpdates::add(this, [this] { updateActions(); });
    updateActions();
    // Gives the controls accessible names once they are built; retranslate repeats this after the
    // captions change.
    Accessibility::nameControls(this);
}

// The window's commands, once: each makes its action, takes its caption again
// after a language switch, and runs its handler.
struct TdlgMain::Command
{
    // Member pointer to the TdlgMain field that receives the created action, so one table both
    // creates each action and later finds it again.
    QAction *TdlgMain::*action;
    const char *name;
    // Translated entries use QT_TR_NOOP, so the literal is only marked here and captionOf
    // translates it when called.
    const char *caption; // translated in the window's context when `translated`
    bool translated;
    // Index passed to Pictures::glyph when zero or more.
    int image; // -1: none
    // Handler passed to Actions::create when not null. Null entries get no handler here;
    // createActions connects the hosting, close, language and help-video actions separately.
    void (TdlgMain::*execute)();
};

// The commands that host a working window, with the window's title.
struct TdlgMain::Hosting
{
    // Each kind appears once in hostings(), and host() asserts that the requested kind is found.
    WorkingWindow kind;
    QAction *TdlgMain::*action;
    // Message that becomes the main window's title while this kind is hosted.
    MainMessages title;
};

const QVector<TdlgMain::Command> &TdlgMain::commands()
{
    // Built on the first call and shared afterwards. Language names and help-video captions are
    // written in their own tongues and never translated. In a translated caption, && stands for a
    // literal ampersand rather than an accelerator marker.
    static const QVector<Command> table = {
        {&TdlgMain::ActionInform, "ActionInform", QT_TR_NOOP("Euromilhões...?"), true, 0, nullptr},
        {&TdlgMain::ActionBets, "ActionBets", QT_TR_NOOP("Registo de Apostas"), true, 1, nullptr},
        {&TdlgMain::ActionEuroKeys, "ActionEuroKeys", QT_TR_NOOP("Registo de Chaves"), true, 2,
         nullptr},
        {&TdlgMain::ActionPrizes, "ActionPrizes", QT_TR_NOOP("Prémios ganhos"), true, 3, nullptr},
        {&TdlgMain::ActionClose, "ActionClose", QT_TR_NOOP("Sair"), true, 4, nullptr},
        {&TdlgMain::ActionAcerca, "ActionAcerca", QT_TR_NOOP("Acerca do programa"), true, 5,
         nullptr},
        {&TdlgMain::ActionDeutsch, "ActionDeutsch", "Deutsch", false, 6, nullptr},
        {&TdlgMain::ActionEnglish, "ActionEnglish", "English", false, 7, nullptr},
        {&TdlgMain::ActionEspanol, "ActionEspanol", "Español", false, 8, nullptr},
        {&TdlgMain::ActionFrench, "ActionFrench", "Français", false, 9, nullptr},
        {&TdlgMain::ActionItaliano, "ActionItaliano", "Italiano", false, 10, nullptr},
        {&TdlgMain::ActionPortugues, "ActionPortugues", "Português", false, 11, nullptr},
        {&TdlgMain::ActionTipOfDay, "ActionTipOfDay", QT_TR_NOOP("Dicas && Truques..."), true, 12,
         &TdlgMain::ActionTipOfDayExecute},
        {&TdlgMain::ActionStatistics, "ActionStatistics", QT_TR_NOOP("Ver Estatísticas"), true, 13,
         nullptr},
        {&TdlgMain::ActionUpdates, "ActionUpdates", QT_TR_NOOP("Actualizações"), true, 16,
         &TdlgMain::ActionUpdatesExecute},
        {&TdlgMain::ActionHelpGerman, "ActionHelpGerman", "in Deutsch", false, -1, nullptr},
        {&TdlgMain::ActionHelpEnglish, "ActionHelpEnglish", "in English", false, -1, nullptr},
        {&TdlgMain::ActionHelpSpanish, "ActionHelpSpanish", "en Español", false, -1, nullptr},
        {&TdlgMain::ActionHelpFrench, "ActionHelpFrench", "en Français", false, -1, nullptr},
        {&TdlgMain::ActionHelpItalian, "ActionHelpItalian", "in Italiano", false, -1, nullptr},
        {&TdlgMain::ActionHelpPortuguese, "ActionHelpPortuguese", "em Português", false, -1,
         nullptr},
        {&TdlgMain::ActionImportResults, "ActionImportResults",
         QT_TR_NOOP("Importar resultados oficiais…"), true, -1,
         &TdlgMain::ActionImportResultsExecute},
        {&TdlgMain::ActionUpdateResults, "ActionUpdateResults", QT_TR_NOOP("Actualizar resultados"),
         true, -1, &TdlgMain::ActionUpdateResultsExecute},
        {&TdlgMain::ActionExport, "ActionExport", QT_TR_NOOP("Exportar dados…"), true, -1,
         &TdlgMain::ActionExportExecute},
        {&TdlgMain::ActionBackup, "ActionBackup", QT_TR_NOOP("Cópia de segurança…"), true, -1,
         &TdlgMain::ActionBackupExecute},
        {&TdlgMain::ActionRestore, "ActionRestore", QT_TR_NOOP("Repor cópia de segurança…"), true,
         -1, &TdlgMain::ActionRestoreExecute},
    };
    return table;
}

const QVector<TdlgMain::Hosting> &TdlgMain::hostings()
{
    // Pairs each working-window kind with the command that opens it. host() disables that command
    // while its window is shown and enables the rest; this is how retranslate finds which window
    // to rebuild.
    static const QVector<Hosting> table = {
        {Information, &TdlgMain::ActionInform, MainMessages::InformationTitle},
        {Bets, &TdlgMain::ActionBets, MainMessages::BetsTitle},
        {Keys, &TdlgMain::ActionEuroKeys, MainMessages::KeysTitle},
        {Prizes, &TdlgMain::ActionPrizes, MainMessages::PrizesTitle},
        {Statistics, &TdlgMain::ActionStatistics, MainMessages::StatisticsTitle},
        {About, &TdlgMain::ActionAcerca, MainMessages::AboutTitle},
    };
    return table;
}

QString TdlgMain::captionOf(const Command &command)
{
    // Translated captions go through tr in this class's context at every call, so a call after
    // Translations::apply returns the new language. The other captions are read as UTF-8 exactly
    // as written.
    return command.translated ? tr(command.caption) : QString::fromUtf8(command.caption);
}

void TdlgMain::createActions()
{
    for (const Command &c : commands()) {
        const QIcon icon = c.image >= 0 ? Pictures::glyph(c.image) : QIcon();
        // Writes each created action into the member that the entry points at. Every later use of
        // an ActionX member depends on this loop having run, which is why it comes first in
        // createActions.
        this->*(c.action) = c.execute ? Actions::create(this, c.name, captionOf(c), icon, c.execute)
                                      : Actions::create(this, c.name, captionOf(c), icon);
    }
    // Hosting entries have no handler in the table; each gets its own connection that carries its
    // kind to host().
    for (const Hosting &h : hostings()) {
        QAction *action = this->*(h.action);
        const WorkingWindow kind = h.kind;
        Commands::connect(action, &QAction::triggered, this, [this, kind] { host(kind); });
    }
    Commands::connect(ActionClose, &QAction::triggered, this, [this] { close(); });

    // Each language action passes its numeric code to switchLanguage.
    for (const auto &l : languageActions()) {
        const int language = l.second;
        Commands::connect(l.first, &QAction::triggered, this,
                          [this, language] { switchLanguage(language); });
    }

    // Matched by index with the files array below: each help action opens the file at the same
    // position, or shows its own missing-file message. The order differs from the help menu's, so
    // any change must keep both lists aligned.
    const QList<QPair<QAction *, MainMessages>> videos = {
        {ActionHelpPortuguese, MainMessages::HelpVideoPortugueseMissing},
        {ActionHelpEnglish, MainMessages::HelpVideoEnglishMissing},
        {ActionHelpSpanish, MainMessages::HelpVideoSpanishMissing},
        {ActionHelpFrench, MainMessages::HelpVideoFrenchMissing},
        {ActionHelpGerman, MainMessages::HelpVideoGermanMissing},
        {ActionHelpItalian, MainMessages::HelpVideoItalianMissing}};
    static const char *const files[] = {"video-portugues.exe", "video-english.exe",
                                        "video-espanhol.exe",  "video-français.exe",
                                        "video-deutsch.exe",   "video-italiano.exe"};
    for (int i = 0; i < videos.size(); ++i) {
        const QString file = QString::fromUtf8(files[i]);
        const MainMessages missing = videos.at(i).second;
        Commands::connect(videos.at(i).first, &QAction::triggered, this,
                          [this, file, missing] { openHelp(file, missing); });
    }
}

// The numbers are the language codes kept as the active language. updateActions and switchLanguage
// compare against them, and switchLanguage also uses them to find the action that reports a failed
// switch.
QList<QPair<QAction *, int>> TdlgMain::languageActions() const
{
    return {{ActionPortugues, 1}, {ActionEnglish, 2}, {ActionFrench, 3},
            {ActionEspanol, 4},   {ActionDeutsch, 5}, {ActionItaliano, 6}};
}

void TdlgMain::createMenu()
{
    // Each heading opens with Alt and its marked letter.
    QMenu *file = menuBar()->addMenu(tr("&Ficheiro"));
    // F10 opens the menu from the keyboard, as on other desktops.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    // Activating the shortcut makes the File heading the menu bar's active action, so the keyboard
    // can then move through the menus.
    Commands::connect(menuKey, &QShortcut::activated, this,
                      [this, file] { menuBar()->setActiveAction(file->menuAction()); });
    file->addAction(ActionBets);
    file->addSeparator();
    file->addAction(ActionEuroKeys);
    file->addAction(ActionUpdateResults);
    file->addAction(ActionImportResults);
    file->addSeparator();
    file->addAction(ActionExport);
    file->addAction(ActionBackup);
    file->addAction(ActionRestore);
    file->addSeparator();
    file->addAction(ActionClose);
    QMenu *view = menuBar()->addMenu(tr("&Ver"));
    view->addAction(ActionPrizes);
    view->addSeparator();
    view->addAction(ActionStatistics);
    QMenu *language = menuBar()->addMenu(tr("&Idioma"));
    const QList<QAction *> languages = {ActionDeutsch, ActionEnglish,  ActionEspanol,
                                        ActionFrench,  ActionItaliano, ActionPortugues};
    // Separators go between entries only, never before the first one.
    for (int i = 0; i < languages.size(); ++i) {
        if (i > 0)
            language->addSeparator();
        language->addAction(languages.at(i));
    }
    QMenu *help = menuBar()->addMenu(tr("&Ajuda"));
    help->addAction(ActionInform);
    help->addSeparator();
    QMenu *videos = help->addMenu(tr("&Vídeo de Ajuda"));
    const QList<QAction *> helps = {ActionHelpGerman, ActionHelpEnglish, ActionHelpSpanish,
                                    ActionHelpFrench, ActionHelpItalian, ActionHelpPortuguese};
    for (int i = 0; i < helps.size(); ++i) {
        if (i > 0)
            videos->addSeparator();
        videos->addAction(helps.at(i));
    }
    help->addSeparator();
    help->addAction(ActionTipOfDay);
    help->addSeparator();
    help->addAction(ActionAcerca);
}

void TdlgMain::createNavigationBar()
{
    // The bar holds the same action objects as the menu, so enabling or disabling an action shows
    // in both places.
    m_bar = new NavigationBar(this);
    // One list per section, in SectionNames order. The language section holds all six language
    // actions, and the help section holds the About and update commands.
    const QList<QList<QAction *>> items = {{ActionInform},
                                           {ActionBets},
                                           {ActionEuroKeys},
                                           {ActionPrizes},
                                           {ActionStatistics},
                                           {ActionDeutsch, ActionEnglish, ActionEspanol,
                                            ActionFrench, ActionItaliano, ActionPortugues},
                                           {ActionAcerca, ActionUpdates},
                                           {ActionClose}};
    // The last argument is false only for the language and help sections. This relies on the
    // section enumerators equalling positions in this list.
    for (int i = 0; i < items.size(); ++i)
        m_bar->addSection(QString::fromLatin1(SectionNames[i]), tr(SectionCaptions[i]), items.at(i),
                          i != Idioma && i != Ajuda);
    // Expanding a section sends its index to LMDExplorerBarStorageSectionsExpand, which rearranges
    // the other sections.
    Commands::connect(m_bar, &NavigationBar::sectionExpanded, this,
                      &TdlgMain::LMDExplorerBarStorageSectionsExpand);
}

void TdlgMain::LMDExplorerBarStorageSectionsExpand(int index)
{
    // The sections other than language and help; they always open or close together.
    const int main[] = {Introducao, Apostas, Concursos, Premios, Estatisticas, Fechar};
    switch (index) {
    // Opening the language section folds the main sections away, leaves only the language section
    // open and hosts the information window.
    case Idioma:
        for (int s : main)
            m_bar->setExpanded(s, false);
        m_bar->setExpanded(Idioma, true);
        ActionInform->setEnabled(true);
        host(Information);
        break;
    // Opening help keeps the main sections open and closes the language section.
    case Ajuda:
        for (int s : main)
            m_bar->setExpanded(s, true);
        m_bar->setExpanded(Idioma, false);
        m_bar->setExpanded(Ajuda, true);
        break;
    // Any other section restores the default layout: main sections open, language and help closed.
    default:
        for (int s : main)
            m_bar->setExpanded(s, true);
        m_bar->setExpanded(Idioma, false);
        m_bar->setExpanded(Ajuda, false);
        break;
    }
}

// Returns true when nothing is hosted, or when no command of the hosted window is running and no
// replacement is under way. Otherwise it tells the player, over the active modal dialog when there
// is one so the message is not hidden behind it, and returns false. m_replacing is true only while
// ShowWorkingWindow hides and deletes the old window, so a host request started from that window's
// own close questions is refused.
bool TdlgMain::mayReplaceHostedWindow()
{
    // The hosted window may also be asking about its changes as it goes.
    if (!m_hosted || (!m_replacing && !Commands::isRunningIn(m_hosted)))
        return true;
    // A command of the hosted window waits in a dialog it opened (the search,
    // a question, a file dialog, an import's progress) and goes on with the
    // window once that closes: the window stays until then.
    QWidget *over = QApplication::activeModalWidget();
    MessageBoxes::inform(over ? over : this, message(MainMessages::Attention),
                         message(MainMessages::HostedWindowBusy));
    return false;
}

bool TdlgMain::ShowWorkingWindow(const WindowFactory &factory)
{
    if (!mayReplaceHostedWindow())
        return false;
    if (m_hosted) {
        // Hide it before it goes, so a window that asks about its changes
        // when hidden still can.
        m_replacing = true;
        m_hosted->hide();
        // Qt removes a deleted widget from its parent's layout, so the display area's layout holds
        // no stale item.
        delete m_hosted;
        m_replacing = false;
    }
    // The factory receives the display area as parent. The parent and flags are set again so that
    // a factory which built a top-level window still ends up embedded.
    QWidget *window = factory(m_display);
    window->setParent(m_display);
    window->setWindowFlags(Qt::Widget);
    // The cast holds because FormCreate gave m_display a QHBoxLayout.
    static_cast<QHBoxLayout *>(m_display->layout())->addWidget(window, 0, Qt::AlignCenter);
    window->show();
    m_hosted = window;
    return true;
}

// Finds the kind's table entry, disables its command and enables the other hosting commands before
// the window is built, then shows the window and sets the title. A window that cannot be replaced
// makes it return false before any command changes state.
bool TdlgMain::host(WorkingWindow kind)
{
    if (!mayReplaceHostedWindow())
        return false;
    const auto entry = std::find_if(hostings().cbegin(), hostings().cend(),
                                    [kind](const Hosting &h) { return h.kind == kind; });
    Q_ASSERT(entry != hostings().cend());
    QAction *own = this->*(entry->action);
    // The bets and draws windows read their tables as they open.
    WaitCursor waiting(kind == Bets || kind == Keys);
    for (const Hosting &h : hostings())
        (this->*(h.action))->setEnabled(h.action != entry->action);
    // QMap::value returns an empty function when no factory was registered for the kind.
    WindowFactory factory = factories().value(kind);
    if (!factory) {
        // The language is captured by value, so the window is built in the language that is active
        // at this call.
        const int language = activeLanguage();
        switch (kind) {
        case Information:
            factory = [language](QWidget *p) { return new TdlgInformation(language, p); };
            break;
        case About:
            factory = [language](QWidget *p) { return new TdlgAbout(language, p); };
            break;
        default: {
            // Kinds with no registered or built-in window get a placeholder captioned with the
            // command's text, with & markers removed: "&Ver" would show as "Ver".
            const QString caption = own->text().remove(QLatin1Char('&'));
            factory = [caption](QWidget *p) { return new PendingWindow(caption, p); };
            break;
        }
        }
    }
    if (!ShowWorkingWindow(factory))
        return false;
    setWindowTitle(message(entry->title));
    return true;
}

void TdlgMain::updateActions()
{
    for (const auto &l : languageActions())
        l.first->setEnabled(l.second != activeLanguage());
    // One check at a time; without a manifest address the command stays
    // available to say so.
    ActionUpdates->setEnabled(!m_update->isBusy());
}

void TdlgMain::switchLanguage(int language)
{
    // Choosing the language already active does nothing, with no question asked.
    if (language == activeLanguage())
        return;
    // The switch ends in a restart: ask first, then settle any pending edit
    // as closing the program would, so nothing typed is lost on the way.
    if (!MessageBoxes::ask(this, message(MainMessages::Attention),
                           message(MainMessages::SwitchRestarts) + QStringLiteral("\r\r") +
                               message(MainMessages::SwitchNow)))
        return;
    if (!FormClose())
        return;
    using language_switch_testing::Step;
    // Marks steps for language_switch_testing in the order Confirmed, SettingsSaved, Committed.
    language_switch_testing::reach(Step::Confirmed);
    const int previous = activeLanguage();
    setActiveLanguage(language);
    Translations::apply(language);
    WaitCursor waiting(false);
    try {
        // The settings take the new language before the stored labels do:
        // a run that ends before the rewrite is committed leaves them apart,
        // and the next start finishes the rewrite (FinishLanguageSwitch).
        SaveSettings(m_paths.setsDat, *this);
        language_switch_testing::reach(Step::SettingsSaved);
        // The busy cursor and the wait notice appear only when the stored labels need rewriting;
        // RelabelResults runs in either case.
        if (relabel::NeedsRelabel(m_dm, language)) {
            waiting.engage();
            ShowWaitNotice(this);
        }
        relabel::RelabelResults(m_dm, StoredLabels::fromResources(), language);
    } catch (const std::exception &e) {
        // Nothing was rewritten: the program stays in the language its
        // stored labels are in, and says why in it.
        waiting.release();
        // Restores the previous language in the dispatcher and in the translations, then saves
        // settings again so the settings file matches the stored labels.
        setActiveLanguage(previous);
        Translations::apply(previous);
        try {
            SaveSettings(m_paths.setsDat, *this);
        } catch (const ProgramError &) {
            // The error that stopped the switch is the one to tell.
        }
        // Finds the action of the language that was asked for, so the error is reported against
        // it; origin stays null if no action matches.
        QAction *origin = nullptr;
        for (const auto &l : languageActions())
            if (l.second == language)
                origin = l.first;
        Commands::report(origin, e);
        return;
    }
    waiting.release();
    language_switch_testing::reach(Step::Committed);
    // When a restart hook is set and returns true, this instance does nothing more. When the hook
    // is missing or returns false, the window retranslates in place.
    if (m_restart && m_restart())
        return;
    // No new instance: this one goes on, its windows in the new language.
    retranslate();
}

void TdlgMain::retranslate()
{
    // Untranslated captions, such as language names and help videos, stay as they are.
    for (const Command &c : commands()) {
        if (!c.translated)
            continue;
        QAction *action = this->*(c.action);
        const QString caption = captionOf(c);
        action->setText(caption);
        action->setIconText(caption);
        // The tooltip shows a single ampersand where the caption has &&; for example "Dicas &&
        // Truques..." becomes "Dicas & Truques...".
        action->setToolTip(QString(caption).replace(QLatin1String("&&"), QLatin1String("&")));
    }
    for (int i = 0; i < m_bar->count(); ++i)
        m_bar->header(i)->setText(tr(SectionCaptions[i]));
    Accessibility::nameControls(this);
    // The hosted window is built again in the new language.
    for (const Hosting &h : hostings())
        if (QAction *a = this->*(h.action); !a->isEnabled()) {
            a->setEnabled(true);
            a->trigger();
            break;
        }
}

void TdlgMain::openHelp(const QString &file, MainMessages missingMessage)
{
    // The help file is looked up in the program folder. A regular file there is handed to the
    // desktop to open; anything else shows the action's own missing-file message.
    const QString path = m_paths.programFolder + QLatin1Char('/') + file;
    if (QFileInfo(path).isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    MessageBoxes::inform(this, message(MainMessages::Attention), message(missingMessage));
}

void TdlgMain::ActionImportResultsExecute()
{
    // The import runs in the draws window, which shows what it brought.
    if (!host(Keys))
        return;
    if (m_hosted)
        if (auto *import = m_hosted->findChild<QAction *>(QStringLiteral("ActImportResults")))
            import->trigger();
}

void TdlgMain::ActionUpdateResultsExecute()
{
    // The fetch runs in the draws window, which shows what it brought.
    if (!host(Keys))
        return;
    if (m_hosted)
        if (auto *update = m_hosted->findChild<QAction *>(QStringLiteral("ActUpdateResults")))
            update->trigger();
}

void TdlgMain::startResultsCheck()
{
    // Stops when the settings turn the check off, or when a download is already held in m_results,
    // so at most one runs at a time.
    if (!ReadResultsSettings(m_paths.setsDat).checkAtStart || m_results)
        return;
    // Only when a draw has taken place since the newest one registered.
    QDate lastDrawDay = QDate::currentDate();
    while (lastDrawDay.dayOfWeek() != Qt::Tuesday && lastDrawDay.dayOfWeek() != Qt::Friday)
        lastDrawDay = lastDrawDay.addDays(-1);
    QSqlQuery newest = m_dm.ConnectionKeys.run(QStringLiteral("select max(Data) from DrawsEuro"));
    // The newest date is read as ISO text. An empty table yields a null value that becomes an
    // invalid date, which counts as missing draws and starts a download.
    const QDate registered =
        newest.next() ? QDate::fromString(newest.value(0).toString(), Qt::ISODate) : QDate();
    // If the newest registered draw is on Tuesday and today is Thursday, the latest draw day is
    // that same Tuesday, so nothing is fetched.
    if (registered.isValid() && registered >= lastDrawDay)
        return;
    // The settings are read a second time here for the source address.
    m_results =
        new ResultsDownload(ResultsDownload::programSetup(
                                ReadResultsSettings(m_paths.setsDat).source, m_paths.programFolder),
                            this);
    // Only the archives that can hold draws the register lacks.
    try {
        // When the needed archives cannot be worked out, the download is freed before it starts,
        // and m_results is cleared so a later call may try again.
        m_results->keepNeededFor(m_dm);
    } catch (const ProgramError &) {
        // Unasked, nothing is said: the player's own fetch shows the error.
        delete m_results;
        m_results = nullptr;
        return;
    }
    // The finished signal arrives in resultsFetched, which takes the download over and frees it.
    Commands::connectHandler(m_results, &ResultsDownload::finished, this,
                             &TdlgMain::resultsFetched);
    m_results->start();
}

void TdlgMain::resultsFetched(ResultsDownload::Outcome outcome)
{
    // m_results is cleared first so a later check can start again. deleteLater keeps the object
    // alive until control returns to the event loop, so download->results() below still reads a
    // live object.
    ResultsDownload *download = m_results;
    m_results = nullptr;
    download->deleteLater();
    // Unasked, a failure is only noted in the log.
    if (outcome != ResultsDownload::Outcome::Fetched)
        return;
    // Never under an edit in progress: the player fetches again later.
    if (m_dm.TblDrawsEuro->isEditing() || m_dm.TblResultsEuro->isEditing())
        return;
    const ResultsDownload::Registered registered =
        ResultsDownload::registerResults(m_dm, PrizeComponent::instance(), download->results());
    // Nothing is said when registration failed, or when it neither added nor updated a single
    // draw.
    if (!registered.ok || registered.summary.added + registered.summary.updated == 0)
        return;
    // What the player's slips won, on the desktop when the program is not in
    // front, and in the window.
    if (!registered.summary.won.isEmpty() &&
        QGuiApplication::applicationState() != Qt::ApplicationActive && desktopNotifier)
        desktopNotifier(tr("Resultados oficiais registados"), registered.summary.wonText());
    // This message appears whether or not the desktop notice was sent.
    MessageBoxes::inform(this, message(MainMessages::Attention), registered.message);
}

void TdlgMain::ActionExportExecute()
{
    const QString folder = fileAsker(this, FileQuestion::ExportFolder, QDir::homePath());
    if (folder.isEmpty())
        return;
    // Collects the export files that already exist in the chosen folder, so one question covers
    // replacing all of them; a folder with none of them is written without asking.
    QStringList existing;
    for (const QString &name : dataExport::fileNames())
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            existing << name;
    if (!existing.isEmpty() &&
        !MessageBoxes::ask(
            this, message(MainMessages::Attention),
            tr("A pasta %1 já tem os ficheiros %2.\rQuer substituí-los?")
                .arg(QDir::toNativeSeparators(folder), existing.join(QStringLiteral(", ")))))
        return;
    dataExport::exportData(m_dm.ConnectionKeys, m_dm.ConnectionBets, folder);
    MessageBoxes::inform(
        this, message(MainMessages::Attention),
        tr("Os dados foram exportados para a pasta %1.").arg(QDir::toNativeSeparators(folder)));
}

void TdlgMain::ActionBackupExecute()
{
    const QString target =
        fileAsker(this, FileQuestion::BackupFile, sessionBackup::suggestedName(QDir::homePath()));
    if (target.isEmpty())
        return;
    // The extension is applied to the name the dialog returned, and the message below names the
    // file as it was actually written.
    const QString file = sessionBackup::withExtension(target);
    sessionBackup::write(file, m_paths, m_dm.keysPath(), m_dm.betsPath(), *this);
    MessageBoxes::inform(
        this, message(MainMessages::Attention),
        tr("A cópia de segurança foi guardada em %1.").arg(QDir::toNativeSeparators(file)));
}

void TdlgMain::ActionRestoreExecute()
{
    const QString backup = fileAsker(this, FileQuestion::RestoreFile, QDir::homePath());
    if (backup.isEmpty())
        return;
    dataBackup::Manifest manifest;
    try {
        // A backup that fails the check is reported as a warning, and nothing else happens.
        manifest = sessionBackup::check(backup, m_paths);
    } catch (const ProgramError &e) {
        MessageBoxes::warn(this, message(MainMessages::Attention), e.message());
        return;
    }
    // The creation time is shown in local time, in the locale's short format, next to the program
    // version recorded in the backup.
    const QString question =
        tr("Repor a cópia de segurança de %1 (versão %2 do programa)?")
            .arg(QLocale().toString(manifest.created.toLocalTime(), QLocale::ShortFormat),
                 manifest.programVersion) +
        QStringLiteral("\r\r") +
        tr("Os dados actuais são postos de lado numa pasta do programa, e o programa recomeça "
           "com os dados da cópia.");
    if (!MessageBoxes::ask(this, message(MainMessages::Attention), question))
        return;
    // Unsaved changes are settled first, as when the program closes.
    if (!FormClose())
        return;
    try {
        dataBackup::stage(m_paths, backup, sessionBackup::ownSchemaOnly);
    } catch (const ProgramError &e) {
        MessageBoxes::warn(this, message(MainMessages::Attention), e.message());
        return;
    }
    // Without a restart hook, or when it returns false, the staged backup waits for the next
    // start, and the player is told so.
    if (!m_restart || !m_restart())
        MessageBoxes::inform(this, message(MainMessages::Attention),
                             tr("A cópia de segurança será reposta quando o programa recomeçar."));
}

void TdlgMain::ActionTipOfDayExecute()
{
    // The dialog starts from the current show-at-start-up choice, and the player's answer replaces
    // m_showTips when the dialog closes.
    TdlgTips tips(m_showTips, this);
    tips.exec();
    m_showTips = tips.showAtStartup();
}

void TdlgMain::ActionUpdatesExecute()
{
    // Without a manifest address, the player is told why no check can run. A check that is already
    // running is left alone; updateActions keeps the command disabled meanwhile anyway.
    if (!m_update->isConfigured()) {
        MessageBoxes::inform(this, message(MainMessages::Updates),
                             m_update->describe(UpdateCheck::Outcome::NotConfigured));
        return;
    }
    if (m_update->isBusy())
        return;
    // Marks this check as asked for, so updateChecked reports every outcome and not just a newer
    // version.
    m_updateAsked = true;
    m_update->check();
}

void TdlgMain::updateChecked(UpdateCheck::Outcome outcome)
{
    // The flag is read and cleared before anything else, so the next check starts unasked whatever
    // happens here.
    const bool asked = m_updateAsked;
    m_updateAsked = false;
    // A newer version is offered whoever started the check.
    if (outcome == UpdateCheck::Outcome::NewerVersion) {
        offerUpdate();
        return;
    }
    // The check at start-up speaks only of a newer version.
    if (!asked)
        return;
    // An asked check reports "up to date" as information and every other outcome as a warning.
    if (outcome == UpdateCheck::Outcome::UpToDate)
        MessageBoxes::inform(this, message(MainMessages::Updates),
                             message(MainMessages::NoNewVersion) + QStringLiteral("\r\r") +
                                 message(MainMessages::UpToDate));
    else
        MessageBoxes::warn(this, message(MainMessages::Updates), m_update->describe(outcome));
}

void TdlgMain::offerUpdate()
{
    // Two questions in turn: whether to download now, then, once TdlgUpdate returns Downloaded,
    // whether to close and install.
    const QString text = message(MainMessages::NewVersion) + QStringLiteral("\r") +
                         m_update->describe(UpdateCheck::Outcome::NewerVersion) +
                         QStringLiteral("\r\r") + message(MainMessages::UpdateNow);
    if (MessageBoxes::show(this, message(MainMessages::Attention), text,
                           MessageBoxes::Type::Confirmation, MessageBoxes::Yes | MessageBoxes::No,
                           Sounds::Okay) != MessageBoxes::Yes)
        return;
    TdlgUpdate dialog(*m_update, message(MainMessages::Update), this);
    const UpdateCheck::Outcome outcome = dialog.run();
    // Cancelling in the dialog ends quietly; any outcome other than Downloaded gets a warning.
    if (outcome == UpdateCheck::Outcome::Cancelled)
        return;
    if (outcome != UpdateCheck::Outcome::Downloaded) {
        MessageBoxes::warn(this, message(MainMessages::Update), m_update->describe(outcome));
        return;
    }
    if (MessageBoxes::show(this, message(MainMessages::Update),
                           m_update->describe(outcome) + QStringLiteral("\r\r") +
                               tr("Fechar o programa e instalar a nova versão agora?"),
                           MessageBoxes::Type::Confirmation, MessageBoxes::Yes | MessageBoxes::No,
                           Sounds::Okay) == MessageBoxes::Yes)
        installUpdate(m_update->downloadedFile());
}

void TdlgMain::installUpdate(const QString &file)
{
    // The file is checked again right before it is used.
    if (!m_update->isVerified(file)) {
        QFile::remove(file);
        MessageBoxes::warn(this, message(MainMessages::Update),
                           tr("O ficheiro da nova versão foi alterado depois de transferido e foi "
                              "apagado."));
        return;
    }
    // With no installer hook, or one that returns false, the player is warned and the program
    // stays open.
    if (!m_install || !m_install(file)) {
        MessageBoxes::warn(this, message(MainMessages::Update),
                           tr("Não foi possível abrir o instalador %1. Pode instalá-lo mais tarde "
                              "a partir da pasta do programa.")
                               .arg(QDir::toNativeSeparators(file)));
        return;
    }
    // The usual exit: pending edits are asked about, the data files stored.
    close();
}

void TdlgMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Later shows, such as after minimising, only run the base handler; FormShow runs on the first
    // show alone.
    if (m_shown)
        return;
    m_shown = true;
    Commands::guard(this, [this] { FormShow(); });
}

void TdlgMain::FormShow()
{
    // The information window is hosted straight away, before any queued work runs.
    ActionInform->trigger();
    if (m_showTips)
        QTimer::singleShot(0, this,
                           [this] { Commands::guard(this, [this] { ActionTipOfDayExecute(); }); });
    // In the background, once the window is up; it never holds start-up.
    if (m_update->isConfigured())
        QTimer::singleShot(0, m_update, &UpdateCheck::check);
    QTimer::singleShot(0, this, [this] { Commands::guard(this, [this] { startResultsCheck(); }); });
}

void TdlgMain::closeEvent(QCloseEvent *event)
{
    // An edit that cannot be stored keeps the window open, and says why.
    bool settled = false;
    // settled stays false unless FormClose returned true, and then the close is ignored and the
    // window stays open.
    Commands::run(ActionClose, [&] { settled = FormClose(); });
    if (settled)
        event->accept();
    else
        event->ignore();
}

// Asks at most once and returns false only for Cancel. The bets and slips tables are checked
// before the draws table, and the first group found editing decides. Yes saves and No discards.
// When the hosted window is an EditingWindow it settles its own edits; otherwise each table in the
// list is settled directly, slips before bets.
bool TdlgMain::FormClose()
{
    auto ask = [this] {
        return MessageBoxes::askOrCancel(this, message(MainMessages::Attention),
                                         message(MainMessages::ChangesNotSaved) +
                                             QStringLiteral("\r\r") +
                                             message(MainMessages::SaveNow),
                                         MessageBoxes::Cancel);
    };
    // Null when nothing is hosted or the hosted window is not an EditingWindow; the tables are
    // then settled one by one.
    auto *editor = dynamic_cast<EditingWindow *>(m_hosted.data());
    auto settle = [editor](MessageBoxes::Button answer, const QList<Dataset *> &tables) {
        if (answer == MessageBoxes::Cancel)
            return false;
        if (editor) {
            if (answer == MessageBoxes::Yes)
                editor->saveEdits();
            else
                editor->discardEdits();
        } else {
            for (Dataset *t : tables) {
                if (answer == MessageBoxes::Yes)
                    t->checkBrowseMode();
                else
                    t->cancel();
            }
        }
        return true;
    };
    if (m_dm.TblApostasEuro->isEditing() || m_dm.TblBoletinsEuro->isEditing())
        return settle(ask(), {m_dm.TblBoletinsEuro, m_dm.TblApostasEuro});
    if (m_dm.TblDrawsEuro->isEditing())
        return settle(ask(), {m_dm.TblDrawsEuro});
    return true;
}

void TdlgMain::FormDestroy()
{
    // Writes the settings back to the same file that FormCreate read them from.
    SaveSettings(m_paths.setsDat, *this);
}

int TdlgMain::activeLanguage() const
{
    // The active language lives in the data module's language dispatcher rather than in this
    // window, so every reader of the dispatcher sees the same value.
    return m_dm.siLangDispatcher->activeLanguage();
}

void TdlgMain::setActiveLanguage(int language)
{
    m_dm.siLangDispatcher->setActiveLanguage(language);
}

QPoint TdlgMain::windowPosition() const
{
    return pos();
}

void TdlgMain::setWindowPosition(const QPoint &position)
{
    move(position);
}
