#include "TdlgMain.h"

#include "TdlgDM1.h"
#include "Translations.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

TdlgMain::TdlgMain(TdlgDM1 &dm, const ProgramPaths &paths, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_dm(dm), m_paths(paths)
{
    setObjectName(QStringLiteral("TdlgMain"));
    FormCreate();
}

void TdlgMain::FormCreate()
{
    LoadSettings(m_paths.setsDat, *this);
    Translations::apply(activeLanguage());

    setWindowTitle(QStringLiteral("Sorteira"));
    resize(959, 686);

    ActionClose = new QAction(tr("Sair"), this);
    ActionClose->setObjectName(QStringLiteral("ActionClose"));
    connect(ActionClose, &QAction::triggered, this, &TdlgMain::ActionCloseExecute);
    QMenu *menu = menuBar()->addMenu(tr("&Ficheiro"));
    menu->addAction(ActionClose);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *label = new QLabel(tr("Sorteira - O programa"), central);
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(label->text());
    layout->addWidget(label);
    setCentralWidget(central);
}

void TdlgMain::FormDestroy()
{
    SaveSettings(m_paths.setsDat, *this);
}

void TdlgMain::ActionCloseExecute()
{
    close();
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
