#include "TdlgMain.h"

#include "Accessibility.h"
#include "Actions.h"
#include "CryptFile.h"
#include "DataBackup.h"
#include "DataExport.h"
#include "EditingWindow.h"
#include "IdleUpdates.h"
#include "MainMessages.h"
#include "MessageBoxes.h"
#include "NavigationBar.h"
#include "PassPhrases.h"
#include "PendingWindow.h"
#include "Pictures.h"
#include "PrizeEvaluation.h"
#include "ProgramError.h"
#include "RelabelResults.h"
#include "StoredLabels.h"
#include "TdlgAbout.h"
#include "TdlgDM1.h"
#include "TdlgInformation.h"
#include "TdlgMSN.h"
#include "TdlgTips.h"
#include "TdlgUpdate.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMap>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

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
    if (!file.endsWith(QLatin1String(".deb")))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

constexpr int DesignWidth = 959;
constexpr int DesignHeight = 686;
constexpr int BarWidth = 185;

// The navigation bar's sections: name and caption, in order.
const char *const SectionNames[] = {"Introducao", "Apostas", "Concursos", "Premios",
                                    "Statistics", "Idioma",  "Ajuda",     "Fechar"};
const char *const SectionCaptions[] = {QT_TRANSLATE_NOOP("TdlgMain", "Introdução"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "APOSTAS"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "CONCURSOS"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Prémios"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Estatísticas"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Idioma"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Ajuda"),
                                       QT_TRANSLATE_NOOP("TdlgMain", "Fechar o programa")};

} // namespace

QString TdlgMain::message(int n)
{
    return MainMessages::text(n);
}

std::function<QString(QWidget *, TdlgMain::FileQuestion, const QString &)> TdlgMain::fileAsker =
    [](QWidget *parent, FileQuestion question, const QString &suggested) {
        switch (question) {
        case FileQuestion::ExportFolder:
            return QFileDialog::getExistingDirectory(parent, tr("Exportar dados"), suggested);
        case FileQuestion::BackupFile:
            return QFileDialog::getSaveFileName(parent, tr("Cópia de segurança"), suggested,
                                                tr("Cópias de segurança (*.sorteira-backup)"));
        case FileQuestion::RestoreFile:
            break;
        }
        return QFileDialog::getOpenFileName(
            parent, tr("Repor cópia de segurança"), suggested,
            tr("Cópias de segurança (*.sorteira-backup);;Todos os ficheiros (*)"));
    };

void TdlgMain::setWindowFactory(WorkingWindow kind, WindowFactory factory)
{
    factories()[kind] = std::move(factory);
}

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
    const UpdateSettings updates = ReadUpdateSettings(m_paths.setsDat);
    m_update = new UpdateCheck(
        UpdateCheck::programSetup(updates.manifest, m_paths.programFolder, m_paths.workFolder),
        this);
    connect(m_update, &UpdateCheck::checked, this, &TdlgMain::updateChecked);

    setWindowTitle(QStringLiteral("Sorteira"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);

    createActions();
    createMenu();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainClientArea"));
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    createNavigationBar();
    // The bar scrolls should its sections ever outgrow the window's height.
    auto *barScroll = new QScrollArea(central);
    barScroll->setObjectName(QStringLiteral("NavigationScroll"));
    barScroll->setWidget(m_bar);
    barScroll->setWidgetResizable(true);
    barScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barScroll->setFrameShape(QFrame::NoFrame);
    barScroll->setFixedWidth(BarWidth);
    row->addWidget(barScroll);
    m_display = new QWidget(central);
    m_display->setObjectName(QStringLiteral("DisplayArea"));
    m_display->setAttribute(Qt::WA_StyledBackground);
    auto *hostLayout = new QHBoxLayout(m_display);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_display, 1);
    central->setFixedSize(DesignWidth, DesignHeight);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    IdleUpdates::add(this, [this] { updateActions(); });
    updateActions();
    Accessibility::nameControls(this);
}

void TdlgMain::createActions()
{
    auto make = [this](QAction *&action, const char *name, const QString &caption, int image) {
        action =
            Actions::create(this, name, caption, image >= 0 ? Pictures::glyph(image) : QIcon());
    };
    make(ActionInform, "ActionInform", tr("Euromilhões...?"), 0);
    make(ActionBets, "ActionBets", tr("Registo de Apostas"), 1);
    make(ActionEuroKeys, "ActionEuroKeys", tr("Registo de Chaves"), 2);
    make(ActionPrizes, "ActionPrizes", tr("Prémios ganhos"), 3);
    make(ActionClose, "ActionClose", tr("Sair"), 4);
    make(ActionAcerca, "ActionAcerca", tr("Acerca do programa"), 5);
    make(ActionDeutsch, "ActionDeutsch", QStringLiteral("Deutsch"), 6);
    make(ActionEnglish, "ActionEnglish", QStringLiteral("English"), 7);
    make(ActionEspanol, "ActionEspanol", QStringLiteral("Español"), 8);
    make(ActionFrench, "ActionFrench", QStringLiteral("Français"), 9);
    make(ActionItaliano, "ActionItaliano", QStringLiteral("Italiano"), 10);
    make(ActionPortugues, "ActionPortugues", QStringLiteral("Português"), 11);
    make(ActionTipOfDay, "ActionTipOfDay", tr("Dicas && Truques..."), 12);
    make(ActionStatistics, "ActionStatistics", tr("Ver Estatísticas"), 13);
    make(ActionUpdates, "ActionUpdates", tr("Actualizações"), 16);
    make(ActionHelpGerman, "ActionHelpGerman", QStringLiteral("in Deutsch"), -1);
    make(ActionHelpEnglish, "ActionHelpEnglish", QStringLiteral("in English"), -1);
    make(ActionHelpSpanish, "ActionHelpSpanish", QStringLiteral("en Español"), -1);
    make(ActionHelpFrench, "ActionHelpFrench", QStringLiteral("en Français"), -1);
    make(ActionHelpItalian, "ActionHelpItalian", QStringLiteral("in Italiano"), -1);
    make(ActionHelpPortuguese, "ActionHelpPortuguese", QStringLiteral("em Português"), -1);

    make(ActionImportResults, "ActionImportResults", tr("Importar resultados oficiais…"), -1);
    make(ActionUpdateResults, "ActionUpdateResults", tr("Actualizar resultados"), -1);
    connect(ActionUpdateResults, &QAction::triggered, this, &TdlgMain::ActionUpdateResultsExecute);
    make(ActionExport, "ActionExport", tr("Exportar dados…"), -1);
    make(ActionBackup, "ActionBackup", tr("Cópia de segurança…"), -1);
    make(ActionRestore, "ActionRestore", tr("Repor cópia de segurança…"), -1);
    connect(ActionImportResults, &QAction::triggered, this, &TdlgMain::ActionImportResultsExecute);
    connect(ActionExport, &QAction::triggered, this, &TdlgMain::ActionExportExecute);
    connect(ActionBackup, &QAction::triggered, this, &TdlgMain::ActionBackupExecute);
    connect(ActionRestore, &QAction::triggered, this, &TdlgMain::ActionRestoreExecute);

    m_hostingActions = {ActionInform, ActionBets,       ActionEuroKeys,
                        ActionPrizes, ActionStatistics, ActionAcerca};
    connect(ActionInform, &QAction::triggered, this, [this] { host(Information); });
    connect(ActionBets, &QAction::triggered, this, [this] { host(Bets); });
    connect(ActionEuroKeys, &QAction::triggered, this, [this] { host(Keys); });
    connect(ActionPrizes, &QAction::triggered, this, [this] { host(Prizes); });
    connect(ActionStatistics, &QAction::triggered, this, [this] { host(Statistics); });
    connect(ActionAcerca, &QAction::triggered, this, [this] { host(About); });
    connect(ActionClose, &QAction::triggered, this, &QWidget::close);
    connect(ActionTipOfDay, &QAction::triggered, this, &TdlgMain::ActionTipOfDayExecute);
    connect(ActionUpdates, &QAction::triggered, this, &TdlgMain::ActionUpdatesExecute);

    for (const auto &l : languageActions()) {
        const int language = l.second;
        connect(l.first, &QAction::triggered, this, [this, language] { switchLanguage(language); });
    }

    const QList<QPair<QAction *, int>> videos = {
        {ActionHelpPortuguese, 63}, {ActionHelpEnglish, 64}, {ActionHelpSpanish, 65},
        {ActionHelpFrench, 66},     {ActionHelpGerman, 67},  {ActionHelpItalian, 68}};
    static const char *const files[] = {"video-portugues.exe", "video-english.exe",
                                        "video-espanhol.exe",  "video-français.exe",
                                        "video-deutsch.exe",   "video-italiano.exe"};
    for (int i = 0; i < videos.size(); ++i) {
        const QString file = QString::fromUtf8(files[i]);
        const int missing = videos.at(i).second;
        connect(videos.at(i).first, &QAction::triggered, this,
                [this, file, missing] { openHelp(file, missing); });
    }
}

QList<QPair<QAction *, int>> TdlgMain::languageActions() const
{
    return {{ActionPortugues, 1}, {ActionEnglish, 2}, {ActionFrench, 3},
            {ActionEspanol, 4},   {ActionDeutsch, 5}, {ActionItaliano, 6}};
}

void TdlgMain::createMenu()
{
    // The headings keep their Portuguese captions in every language.
    QMenu *file = menuBar()->addMenu(QStringLiteral("Ficheiro"));
    // F10 opens the menu from the keyboard, as on other desktops.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    connect(menuKey, &QShortcut::activated, this,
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
    QMenu *view = menuBar()->addMenu(QStringLiteral("Ver"));
    view->addAction(ActionPrizes);
    view->addSeparator();
    view->addAction(ActionStatistics);
    QMenu *language = menuBar()->addMenu(QStringLiteral("Idioma"));
    const QList<QAction *> languages = {ActionDeutsch, ActionEnglish,  ActionEspanol,
                                        ActionFrench,  ActionItaliano, ActionPortugues};
    for (int i = 0; i < languages.size(); ++i) {
        if (i > 0)
            language->addSeparator();
        language->addAction(languages.at(i));
    }
    QMenu *help = menuBar()->addMenu(QStringLiteral("Ajuda"));
    help->addAction(ActionInform);
    help->addSeparator();
    QMenu *videos = help->addMenu(QStringLiteral("Vídeo de Ajuda"));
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
    m_bar = new NavigationBar(this);
    const QList<QList<QAction *>> items = {{ActionInform},
                                           {ActionBets},
                                           {ActionEuroKeys},
                                           {ActionPrizes},
                                           {ActionStatistics},
                                           {ActionDeutsch, ActionEnglish, ActionEspanol,
                                            ActionFrench, ActionItaliano, ActionPortugues},
                                           {ActionAcerca, ActionUpdates},
                                           {ActionClose}};
    for (int i = 0; i < items.size(); ++i)
        m_bar->addSection(QString::fromLatin1(SectionNames[i]), tr(SectionCaptions[i]), items.at(i),
                          i != Idioma && i != Ajuda);
    connect(m_bar, &NavigationBar::sectionExpanded, this,
            &TdlgMain::LMDExplorerBarStorageSectionsExpand);
}

void TdlgMain::LMDExplorerBarStorageSectionsExpand(int index)
{
    const int main[] = {Introducao, Apostas, Concursos, Premios, Estatisticas, Fechar};
    switch (index) {
    case Idioma:
        for (int s : main)
            m_bar->setExpanded(s, false);
        m_bar->setExpanded(Idioma, true);
        ActionInform->setEnabled(true);
        host(Information);
        break;
    case Ajuda:
        for (int s : main)
            m_bar->setExpanded(s, true);
        m_bar->setExpanded(Idioma, false);
        m_bar->setExpanded(Ajuda, true);
        break;
    default:
        for (int s : main)
            m_bar->setExpanded(s, true);
        m_bar->setExpanded(Idioma, false);
        m_bar->setExpanded(Ajuda, false);
        break;
    }
}

void TdlgMain::ShowWorkingWindow(const WindowFactory &factory)
{
    if (m_hosted) {
        // Hide it before it goes, so a window that asks about its changes
        // when hidden still can.
        m_hosted->hide();
        delete m_hosted;
    }
    QWidget *window = factory(m_display);
    window->setParent(m_display);
    window->setWindowFlags(Qt::Widget);
    static_cast<QHBoxLayout *>(m_display->layout())->addWidget(window, 0, Qt::AlignCenter);
    window->show();
    m_hosted = window;
}

void TdlgMain::host(WorkingWindow kind)
{
    static const QMap<int, QPair<int, QAction *TdlgMain::*>> titles = {
        {Bets, {0, &TdlgMain::ActionBets}},
        {Keys, {1, &TdlgMain::ActionEuroKeys}},
        {Information, {2, &TdlgMain::ActionInform}},
        {About, {3, &TdlgMain::ActionAcerca}},
        {Prizes, {4, &TdlgMain::ActionPrizes}},
        {Statistics, {5, &TdlgMain::ActionStatistics}}};
    const auto entry = titles.value(kind);
    QAction *own = this->*(entry.second);
    const bool busy = kind == Bets || kind == Keys;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QAction *a : qAsConst(m_hostingActions))
        a->setEnabled(a != own);
    WindowFactory factory = factories().value(kind);
    if (!factory) {
        const int language = activeLanguage();
        switch (kind) {
        case Information:
            factory = [language](QWidget *p) { return new TdlgInformation(language, p); };
            break;
        case About:
            factory = [language](QWidget *p) { return new TdlgAbout(language, p); };
            break;
        default: {
            const QString caption = own->text().remove(QLatin1Char('&'));
            factory = [caption](QWidget *p) { return new PendingWindow(caption, p); };
            break;
        }
        }
    }
    try {
        ShowWorkingWindow(factory);
    } catch (...) {
        if (busy)
            QApplication::restoreOverrideCursor();
        throw;
    }
    setWindowTitle(message(entry.first));
    if (busy)
        QApplication::restoreOverrideCursor();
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
    if (language == activeLanguage())
        return;
    // The switch ends in a restart: ask first, then settle any pending edit
    // as closing the program would, so nothing typed is lost on the way.
    if (MessageBoxes::show(this, message(MainMessages::Attention),
                           message(MainMessages::SwitchRestarts) + QStringLiteral("\r\r") +
                               message(MainMessages::SwitchNow),
                           MessageBoxes::Type::Confirmation, MessageBoxes::Yes | MessageBoxes::No,
                           Sounds::DingDong, MessageBoxes::No) != MessageBoxes::Yes)
        return;
    if (!FormClose())
        return;
    using language_switch_testing::Step;
    language_switch_testing::reach(Step::Confirmed);
    const int previous = activeLanguage();
    setActiveLanguage(language);
    Translations::apply(language);
    bool waiting = false;
    try {
        // The settings take the new language before the stored labels do:
        // a run that ends before the rewrite is committed leaves them apart,
        // and the next start finishes the rewrite (FinishLanguageSwitch).
        SaveSettings(m_paths.setsDat, *this);
        language_switch_testing::reach(Step::SettingsSaved);
        if (relabel::NeedsRelabel(m_dm, language)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            waiting = true;
            ShowWaitNotice(this);
        }
        relabel::RelabelResults(m_dm, StoredLabels::fromResources(), language);
    } catch (...) {
        // Nothing was rewritten: the program stays in the language its
        // stored labels are in.
        if (waiting)
            QApplication::restoreOverrideCursor();
        setActiveLanguage(previous);
        Translations::apply(previous);
        try {
            SaveSettings(m_paths.setsDat, *this);
        } catch (const ProgramError &) {
            // The error that stopped the switch is the one to tell.
        }
        throw;
    }
    if (waiting)
        QApplication::restoreOverrideCursor();
    language_switch_testing::reach(Step::Committed);
    if (m_restart && m_restart())
        return;
    // No new instance: this one goes on, its windows in the new language.
    retranslate();
}

void TdlgMain::retranslate()
{
    const QList<QPair<QAction *, const char *>> captions = {
        {ActionInform, QT_TR_NOOP("Euromilhões...?")},
        {ActionBets, QT_TR_NOOP("Registo de Apostas")},
        {ActionEuroKeys, QT_TR_NOOP("Registo de Chaves")},
        {ActionPrizes, QT_TR_NOOP("Prémios ganhos")},
        {ActionClose, QT_TR_NOOP("Sair")},
        {ActionAcerca, QT_TR_NOOP("Acerca do programa")},
        {ActionTipOfDay, QT_TR_NOOP("Dicas && Truques...")},
        {ActionStatistics, QT_TR_NOOP("Ver Estatísticas")},
        {ActionUpdates, QT_TR_NOOP("Actualizações")}};
    for (const auto &c : captions) {
        const QString caption = tr(c.second);
        c.first->setText(caption);
        c.first->setIconText(caption);
        c.first->setToolTip(QString(caption).replace(QLatin1String("&&"), QLatin1String("&")));
    }
    for (int i = 0; i < m_bar->count(); ++i)
        m_bar->header(i)->setText(tr(SectionCaptions[i]));
    Accessibility::nameControls(this);
    // The hosted window is built again in the new language.
    for (QAction *a : qAsConst(m_hostingActions))
        if (!a->isEnabled()) {
            a->setEnabled(true);
            a->trigger();
            break;
        }
}

void TdlgMain::openHelp(const QString &file, int missingMessage)
{
    const QString path = m_paths.programFolder + QLatin1Char('/') + file;
    if (QFileInfo(path).isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    MessageBoxes::show(this, message(6), message(missingMessage), MessageBoxes::Type::Information,
                       MessageBoxes::Ok, Sounds::Okay);
}

void TdlgMain::ActionImportResultsExecute()
{
    // The import runs in the draws window, which shows what it brought.
    host(Keys);
    if (m_hosted)
        if (auto *import = m_hosted->findChild<QAction *>(QStringLiteral("ActImportResults")))
            import->trigger();
}

void TdlgMain::ActionUpdateResultsExecute()
{
    // The fetch runs in the draws window, which shows what it brought.
    host(Keys);
    if (m_hosted)
        if (auto *update = m_hosted->findChild<QAction *>(QStringLiteral("ActUpdateResults")))
            update->trigger();
}

void TdlgMain::startResultsCheck()
{
    if (!ReadResultsSettings(m_paths.setsDat).checkAtStart || m_results)
        return;
    // Only when a draw has taken place since the newest one registered.
    QDate lastDrawDay = QDate::currentDate();
    while (lastDrawDay.dayOfWeek() != Qt::Tuesday && lastDrawDay.dayOfWeek() != Qt::Friday)
        lastDrawDay = lastDrawDay.addDays(-1);
    QSqlQuery newest = m_dm.ConnectionKeys.run(QStringLiteral("select max(Data) from DrawsEuro"));
    const QDate registered =
        newest.next() ? QDate::fromString(newest.value(0).toString(), Qt::ISODate) : QDate();
    if (registered.isValid() && registered >= lastDrawDay)
        return;
    m_results =
        new ResultsDownload(ResultsDownload::programSetup(
                                ReadResultsSettings(m_paths.setsDat).source, m_paths.programFolder),
                            this);
    connect(m_results, &ResultsDownload::finished, this, &TdlgMain::resultsFetched);
    m_results->start();
}

void TdlgMain::resultsFetched(ResultsDownload::Outcome outcome)
{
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
    if (!registered.ok || registered.summary.added + registered.summary.updated == 0)
        return;
    MessageBoxes::show(this, message(6), registered.message, MessageBoxes::Type::Information,
                       MessageBoxes::Ok, Sounds::Okay);
}

void TdlgMain::ActionExportExecute()
{
    const QString folder = fileAsker(this, FileQuestion::ExportFolder, QDir::homePath());
    if (folder.isEmpty())
        return;
    QStringList existing;
    for (const QString &name : dataExport::fileNames())
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            existing << name;
    if (!existing.isEmpty() &&
        MessageBoxes::show(
            this, message(6),
            tr("A pasta %1 já tem os ficheiros %2.\rQuer substituí-los?")
                .arg(QDir::toNativeSeparators(folder), existing.join(QStringLiteral(", "))),
            MessageBoxes::Type::Confirmation, MessageBoxes::Yes | MessageBoxes::No,
            Sounds::DingDong, MessageBoxes::No) != MessageBoxes::Yes)
        return;
    dataExport::exportData(m_dm.ConnectionKeys, m_dm.ConnectionBets, folder);
    MessageBoxes::show(
        this, message(6),
        tr("Os dados foram exportados para a pasta %1.").arg(QDir::toNativeSeparators(folder)),
        MessageBoxes::Type::Information, MessageBoxes::Ok, Sounds::Okay);
}

void TdlgMain::ActionBackupExecute()
{
    const QString suggested =
        QDir::home().filePath(QStringLiteral("sorteira-%1.sorteira-backup")
                                  .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    QString target = fileAsker(this, FileQuestion::BackupFile, suggested);
    if (target.isEmpty())
        return;
    // The restore lists backups by their extension.
    const QString extension = QStringLiteral(".sorteira-backup");
    if (!target.endsWith(extension, Qt::CaseInsensitive))
        target += extension;
    // What the stored files would hold if the program ended now: the working
    // copies and the settings of this session, encrypted as at exit, made in
    // the private work folder.
    QTemporaryDir work(QDir(m_paths.workFolder).filePath(QStringLiteral("backup-XXXXXX")));
    if (!work.isValid())
        throw FileError(work.errorString());
    const QString settings = work.filePath(QStringLiteral("sets.dat"));
    SaveSettings(settings, *this);
    QVector<dataBackup::Entry> sources;
    const QPair<QString, QString> files[] = {{QStringLiteral("eurok.dll"), m_dm.keysPath()},
                                             {QStringLiteral("eurob.dll"), m_dm.betsPath()},
                                             {QStringLiteral("sets.dll"), settings}};
    for (const auto &f : files) {
        dataBackup::Entry e;
        e.name = f.first;
        e.source = work.filePath(f.first);
        CryptFile(f.second, e.source,
                  f.first == QLatin1String("sets.dll") ? SettingsPassPhrase()
                                                       : DatabasePassPhrase(),
                  true, false);
        sources << e;
    }
    dataBackup::write(target, sources);
    MessageBoxes::show(
        this, message(6),
        tr("A cópia de segurança foi guardada em %1.").arg(QDir::toNativeSeparators(target)),
        MessageBoxes::Type::Information, MessageBoxes::Ok, Sounds::Okay);
}

void TdlgMain::ActionRestoreExecute()
{
    const QString backup = fileAsker(this, FileQuestion::RestoreFile, QDir::homePath());
    if (backup.isEmpty())
        return;
    dataBackup::Manifest manifest;
    try {
        // The files are opened to check them: in the private work folder.
        QTemporaryDir check(QDir(m_paths.workFolder).filePath(QStringLiteral("restore-XXXXXX")));
        if (!check.isValid())
            throw FileError(check.errorString());
        manifest = dataBackup::readAndCheck(backup, check.path());
    } catch (const ProgramError &e) {
        MessageBoxes::show(this, message(6), e.message(), MessageBoxes::Type::Warning,
                           MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    const QString question =
        tr("Repor a cópia de segurança de %1 (versão %2 do programa)?")
            .arg(QLocale().toString(manifest.created.toLocalTime(), QLocale::ShortFormat),
                 manifest.programVersion) +
        QStringLiteral("\r\r") +
        tr("Os dados actuais são postos de lado numa pasta do programa, e o programa recomeça "
           "com os dados da cópia.");
    if (MessageBoxes::show(this, message(6), question, MessageBoxes::Type::Confirmation,
                           MessageBoxes::Yes | MessageBoxes::No, Sounds::DingDong,
                           MessageBoxes::No) != MessageBoxes::Yes)
        return;
    // Unsaved changes are settled first, as when the program closes.
    if (!FormClose())
        return;
    try {
        dataBackup::stage(m_paths, backup);
    } catch (const ProgramError &e) {
        MessageBoxes::show(this, message(6), e.message(), MessageBoxes::Type::Warning,
                           MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    if (!m_restart || !m_restart())
        MessageBoxes::show(this, message(6),
                           tr("A cópia de segurança será reposta quando o programa recomeçar."),
                           MessageBoxes::Type::Information, MessageBoxes::Ok, Sounds::Okay);
}

void TdlgMain::ActionTipOfDayExecute()
{
    TdlgTips tips(m_showTips, this);
    tips.exec();
    m_showTips = tips.showAtStartup();
}

void TdlgMain::ActionUpdatesExecute()
{
    if (!m_update->isConfigured()) {
        MessageBoxes::show(this, message(71),
                           m_update->describe(UpdateCheck::Outcome::NotConfigured),
                           MessageBoxes::Type::Information, MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    if (m_update->isBusy())
        return;
    m_updateAsked = true;
    m_update->check();
}

void TdlgMain::updateChecked(UpdateCheck::Outcome outcome)
{
    const bool asked = m_updateAsked;
    m_updateAsked = false;
    if (outcome == UpdateCheck::Outcome::NewerVersion) {
        offerUpdate();
        return;
    }
    // The check at start-up speaks only of a newer version.
    if (!asked)
        return;
    if (outcome == UpdateCheck::Outcome::UpToDate)
        MessageBoxes::show(this, message(71), message(72) + QStringLiteral("\r\r") + message(73),
                           MessageBoxes::Type::Information, MessageBoxes::Ok, Sounds::Okay);
    else
        MessageBoxes::show(this, message(71), m_update->describe(outcome),
                           MessageBoxes::Type::Warning, MessageBoxes::Ok, Sounds::Okay);
}

void TdlgMain::offerUpdate()
{
    const QString text = message(69) + QStringLiteral("\r") +
                         m_update->describe(UpdateCheck::Outcome::NewerVersion) +
                         QStringLiteral("\r\r") + message(70);
    if (MessageBoxes::show(this, message(6), text, MessageBoxes::Type::Confirmation,
                           MessageBoxes::Yes | MessageBoxes::No, Sounds::Okay) != MessageBoxes::Yes)
        return;
    TdlgUpdate dialog(*m_update, message(49), this);
    const UpdateCheck::Outcome outcome = dialog.run();
    if (outcome == UpdateCheck::Outcome::Cancelled)
        return;
    if (outcome != UpdateCheck::Outcome::Downloaded) {
        MessageBoxes::show(this, message(49), m_update->describe(outcome),
                           MessageBoxes::Type::Warning, MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    if (MessageBoxes::show(this, message(49),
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
        MessageBoxes::show(this, message(49),
                           tr("O ficheiro da nova versão foi alterado depois de transferido e foi "
                              "apagado."),
                           MessageBoxes::Type::Warning, MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    if (!m_install || !m_install(file)) {
        MessageBoxes::show(this, message(49),
                           tr("Não foi possível abrir o instalador %1. Pode instalá-lo mais tarde "
                              "a partir da pasta do programa.")
                               .arg(QDir::toNativeSeparators(file)),
                           MessageBoxes::Type::Warning, MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    // The usual exit: pending edits are asked about, the data files stored.
    close();
}

void TdlgMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TdlgMain::FormShow()
{
    ActionInform->trigger();
    if (m_showTips)
        QTimer::singleShot(0, this, &TdlgMain::ActionTipOfDayExecute);
    // In the background, once the window is up; it never holds start-up.
    if (m_update->isConfigured())
        QTimer::singleShot(0, m_update, &UpdateCheck::check);
    QTimer::singleShot(0, this, &TdlgMain::startResultsCheck);
}

void TdlgMain::closeEvent(QCloseEvent *event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

bool TdlgMain::FormClose()
{
    auto ask = [this] {
        return MessageBoxes::show(this, message(6),
                                  message(8) + QStringLiteral("\r\r") + message(9),
                                  MessageBoxes::Type::Confirmation,
                                  MessageBoxes::Yes | MessageBoxes::No | MessageBoxes::Cancel,
                                  Sounds::DingDong, MessageBoxes::Cancel);
    };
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
    SaveSettings(m_paths.setsDat, *this);
}

int TdlgMain::activeLanguage() const
{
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
