#include "TdlgMain.h"

#include "Accessibility.h"
#include "Actions.h"
#include "CryptFile.h"
#include "DataBackup.h"
#include "DataExport.h"
#include "EditingWindow.h"
#include "IdleUpdates.h"
#include "MessageBoxes.h"
#include "NavigationBar.h"
#include "PassPhrases.h"
#include "PendingWindow.h"
#include "Pictures.h"
#include "ProgramError.h"
#include "TdlgAbout.h"
#include "TdlgDM1.h"
#include "TdlgInformation.h"
#include "TdlgTips.h"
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
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

// The window's message list, by position. Empty positions are unused.
const char *const Messages[] = {
    /* 0 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Registo de Apostas"),
    /* 1 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Registo de Chaves"),
    /* 2 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - O programa"),
    /* 3 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Acerca do programa"),
    /* 4 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Prémios ganhos"),
    /* 5 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Estatísticas das apostas e dos sorteios"),
    /* 6 */ QT_TRANSLATE_NOOP("TdlgMain", "Atenção"),
    /* 7 */ nullptr,
    /* 8 */ QT_TRANSLATE_NOOP("TdlgMain", "As alterações não foram guardadas."),
    /* 9 */ QT_TRANSLATE_NOOP("TdlgMain", "Guardar agora?"),
    /* 10 */ nullptr,
    nullptr,
    nullptr,
    /* 13 */ QT_TRANSLATE_NOOP("TdlgMain", "1. Prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "2. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "3. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "4. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "5. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "6. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "7. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "8. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "9. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "10. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "11. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "12. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "13. prémio"),
    /* 26 */ QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 1 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2"),
    /* 39 */ QT_TRANSLATE_NOOP("TdlgMain", "[não atribuído]"),
    /* 40 */ QT_TRANSLATE_NOOP("TdlgMain", "Áustria"),
    QT_TRANSLATE_NOOP("TdlgMain", "Bélgica"),
    QT_TRANSLATE_NOOP("TdlgMain", "Espanha"),
    QT_TRANSLATE_NOOP("TdlgMain", "França"),
    QT_TRANSLATE_NOOP("TdlgMain", "Irlanda"),
    QT_TRANSLATE_NOOP("TdlgMain", "Luxemburgo"),
    QT_TRANSLATE_NOOP("TdlgMain", "Portugal"),
    QT_TRANSLATE_NOOP("TdlgMain", "Reino Unido"),
    QT_TRANSLATE_NOOP("TdlgMain", "Suíça"),
    /* 49 */ QT_TRANSLATE_NOOP("TdlgMain", "Actualização"),
    /* 50 */ nullptr,
    /* 51 */ QT_TRANSLATE_NOOP("TdlgMain", "Jan"),
    QT_TRANSLATE_NOOP("TdlgMain", "Fev"),
    QT_TRANSLATE_NOOP("TdlgMain", "Mar"),
    QT_TRANSLATE_NOOP("TdlgMain", "Abr"),
    QT_TRANSLATE_NOOP("TdlgMain", "Mai"),
    QT_TRANSLATE_NOOP("TdlgMain", "Jun"),
    QT_TRANSLATE_NOOP("TdlgMain", "Jul"),
    QT_TRANSLATE_NOOP("TdlgMain", "Ago"),
    QT_TRANSLATE_NOOP("TdlgMain", "Set"),
    QT_TRANSLATE_NOOP("TdlgMain", "Out"),
    QT_TRANSLATE_NOOP("TdlgMain", "Nov"),
    QT_TRANSLATE_NOOP("TdlgMain", "Dez"),
    /* 63 */
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-portugues.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-english.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-espanhol.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-français.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-deutsch.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-italiano.exe'' no computador."),
    /* 69 */ QT_TRANSLATE_NOOP("TdlgMain", "Está disponível uma nova versão."),
    QT_TRANSLATE_NOOP("TdlgMain", "Actualizar agora?"),
    QT_TRANSLATE_NOOP("TdlgMain", "Actualizações"),
    QT_TRANSLATE_NOOP("TdlgMain", "Não existe nova versão."),
    QT_TRANSLATE_NOOP("TdlgMain", "O programa está actualizado."),
};
constexpr int MessageCount = int(sizeof Messages / sizeof Messages[0]);

QMap<int, TdlgMain::WindowFactory> &factories()
{
    static QMap<int, TdlgMain::WindowFactory> map;
    return map;
}

constexpr int DesignWidth = 959;
constexpr int DesignHeight = 686;
constexpr int BarWidth = 185;

} // namespace

QString TdlgMain::message(int n)
{
    if (n < 0 || n >= MessageCount || !Messages[n])
        return QString();
    return QCoreApplication::translate("TdlgMain", Messages[n]);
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
      m_dm(dm), m_paths(paths), m_restart()
{
    setObjectName(QStringLiteral("TdlgMain"));
    FormCreate();
}

void TdlgMain::FormCreate()
{
    LoadSettings(m_paths.setsDat, *this);
    Translations::apply(activeLanguage());
    // The update check makes the program folder the current directory.
    QDir::setCurrent(m_paths.programFolder);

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
    file->addAction(ActionBets);
    file->addSeparator();
    file->addAction(ActionEuroKeys);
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
    m_bar->addSection(QStringLiteral("Introducao"), tr("Introdução"), {ActionInform}, true);
    m_bar->addSection(QStringLiteral("Apostas"), tr("APOSTAS"), {ActionBets}, true);
    m_bar->addSection(QStringLiteral("Concursos"), tr("CONCURSOS"), {ActionEuroKeys}, true);
    m_bar->addSection(QStringLiteral("Premios"), tr("Prémios"), {ActionPrizes}, true);
    m_bar->addSection(QStringLiteral("Statistics"), tr("Estatísticas"), {ActionStatistics}, true);
    m_bar->addSection(QStringLiteral("Idioma"), tr("Idioma"),
                      {ActionDeutsch, ActionEnglish, ActionEspanol, ActionFrench, ActionItaliano,
                       ActionPortugues},
                      false);
    m_bar->addSection(QStringLiteral("Ajuda"), tr("Ajuda"), {ActionAcerca, ActionUpdates}, false);
    m_bar->addSection(QStringLiteral("Fechar"), tr("Fechar o programa"), {ActionClose}, true);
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
    // The version check comes with the update service; until then the
    // command stays unavailable rather than claiming the program is current.
    ActionUpdates->setEnabled(false);
}

void TdlgMain::switchLanguage(int language)
{
    if (language == activeLanguage())
        return;
    setActiveLanguage(language);
    if (m_restart)
        m_restart();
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
    const QString target = fileAsker(this, FileQuestion::BackupFile, suggested);
    if (target.isEmpty())
        return;
    // What the stored files would hold if the program ended now: the working
    // copies and the settings of this session, encrypted as at exit.
    QTemporaryDir work;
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
        QTemporaryDir check;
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
