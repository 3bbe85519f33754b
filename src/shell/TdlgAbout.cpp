/*
 * Builds the about window in the constructor: a heading, a tab widget with five pages, and a
 * warning document below it. FormShow then opens the first page and fills the version line and the
 * three documents in the window's language. The system page's form layout starts empty.
 * LMDPageControlChange is connected to the tab widget's current-page signal and rebuilds every row
 * of that layout from SystemInfo::entries on each page switch.
 */
#include "TdlgAbout.h"

#include "Accessibility.h"
#include "Commands.h"
#include "Documents.h"
#include "Pictures.h"
#include "SystemInfo.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

// A version without a third part shows 0 in its place, so "4.1" with build 7 gives "4.1.0, build
// 7" after the word.
QString TdlgAbout::versionLine(const QString &word, const QVersionNumber &version, int build)
{
    return word + QLatin1Char(' ') +
           QStringLiteral("%1.%2.%3, build %4")
               .arg(version.majorVersion())
               .arg(version.minorVersion())
               .arg(version.microVersion())
               .arg(build);
}

QString TdlgAbout::programVersionLine()
{
    // Only the word goes through tr and follows the active translation; the numbers come from the
    // build macros.
    return versionLine(tr("Versão"), QVersionNumber::fromString(QStringLiteral(SORTEIRA_VERSION)),
                       SORTEIRA_BUILD);
}

// Every document page shares these settings, and the name serves as both object name and
// accessible name.
static QTextBrowser *document(QWidget *parent, const QString &name)
{
    auto *box = new QTextBrowser(parent);
    box->setReadOnly(true);
    box->setOpenExternalLinks(true);
    box->setObjectName(name);
    box->setAccessibleName(name);
    return box;
}

static QLabel *pictureLabel(const QPixmap &pixmap, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The three browsers start with this window as parent and are moved into the tab widget or the
// column below. m_system has no parent until buildSystemPage installs it on the system page.
TdlgAbout::TdlgAbout(int language, QWidget *parent)
    : QWidget(parent), m_language(language), m_pages(new QTabWidget(this)),
      m_version(new QLabel(this)), m_readme(document(this, QStringLiteral("ReadMe"))),
      m_history(document(this, QStringLiteral("History"))),
      m_warning(document(this, QStringLiteral("Warning"))), m_system(new QFormLayout)
{
    setObjectName(QStringLiteral("TdlgAbout"));
    setFixedSize(699, 650);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);

    buildHeading(column);
    // The pages: general, the read-me, the history, the libraries the
    // program is built with, and this computer.
    m_pages->addTab(buildGeneralPage(), tr("Geral"));
    m_readme->setParent(m_pages);
    m_pages->addTab(m_readme, tr("Leia-me"));
    m_history->setParent(m_pages);
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_history->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_history->viewport()->setCursor(Qt::ArrowCursor);
    m_pages->addTab(m_history, tr("Histórico"));

    m_pages->addTab(buildThanksPage(), tr("Agradecimentos"));
    m_pages->addTab(buildSystemPage(), tr("Sistema"));
    column->addWidget(m_pages, 1);

    m_warning->setParent(this);
    m_warning->setFixedHeight(152);
    column->addWidget(m_warning);

    Commands::connect(m_pages, &QTabWidget::currentChanged, this, &TdlgAbout::LMDPageControlChange);
    FormShow();
    Accessibility::nameControls(this);
}

void TdlgAbout::buildHeading(QVBoxLayout *column)
{
    // The picture is requested in device pixels and tagged with the ratio, so it shows sharp at
    // its logical size: at ratio 2 it is drawn at 1358 by 180 and shown as 679 by 90.
    const qreal ratio = devicePixelRatioF();
    QPixmap banner = Pictures::banner((QSizeF(679, 90) * ratio).toSize());
    banner.setDevicePixelRatio(ratio);
    QLabel *bannerLabel = pictureLabel(banner, this);
    bannerLabel->setFixedHeight(90);
    bannerLabel->setToolTip(QStringLiteral("Sorteira"));

    auto *title = new QLabel(tr("Acerca do programa"), this);
    title->setObjectName(QStringLiteral("AboutTitle"));
    QFont tf = title->font();
    tf.setPixelSize(18);
    tf.setBold(true);
    title->setFont(tf);
    auto *subtitle = new QLabel(tr("Informação sobre Sorteira"), this);
    subtitle->setObjectName(QStringLiteral("AboutSubtitle"));
    column->addWidget(bannerLabel);
    column->addWidget(title);
    column->addWidget(subtitle);
}

QWidget *TdlgAbout::buildGeneralPage()
{
    const qreal ratio = devicePixelRatioF();
    auto *general = new QWidget(m_pages);
    auto *gl = new QVBoxLayout(general);
    QPixmap logo = Pictures::aboutLogo((QSizeF(128, 128) * ratio).toSize());
    logo.setDevicePixelRatio(ratio);
    QLabel *logoLabel = pictureLabel(logo, general);
    logoLabel->setToolTip(QStringLiteral("Sorteira"));
    gl->addWidget(logoLabel);
    auto *name = new QLabel(QStringLiteral("Sorteira"), general);
    QFont nf = name->font();
    nf.setPixelSize(20);
    nf.setBold(true);
    name->setFont(nf);
    name->setAlignment(Qt::AlignCenter);
    gl->addWidget(name);
    m_version->setParent(general);
    m_version->setObjectName(QStringLiteral("VersionLine"));
    m_version->setAlignment(Qt::AlignCenter);
    gl->addWidget(m_version);
    auto *contact = new QLabel(tr("Um programa para jogadores do EuroMilhões.\n"
                                  "© 2026 A equipa do Sorteira. Todos os direitos reservados."),
                               general);
    contact->setAlignment(Qt::AlignCenter);
    contact->setObjectName(QStringLiteral("Contact"));
    gl->addWidget(contact);
    gl->addStretch(1);
    return general;
}

QWidget *TdlgAbout::buildThanksPage()
{
    auto *thanks = document(m_pages, QStringLiteral("Acknowledgements"));
    struct Library
    {
        const char *title, *company, *address;
    };
    static const Library libraries[] = {
        {"Qt 6 (Core, GUI, Widgets, SQL, Multimedia)", "The Qt Company", "https://www.qt.io"},
        {"SQLite", "SQLite Consortium", "https://www.sqlite.org"},
        {"OpenSSL (tests and benchmarks)", "The OpenSSL Project", "https://www.openssl.org"},
        {"DejaVu fonts", "DejaVu fonts team", "https://dejavu-fonts.github.io"},
        {"Liberation fonts", "Red Hat", "https://github.com/liberationfonts"},
        {"Tahoma (Wine)", "The Wine project", "https://www.winehq.org"},
    };
    // In each row the title is bold, then comes the company, then the address as both link target
    // and link text. The multi-argument arg fills both %3 markers with the same value.
    QString html = QStringLiteral("<table cellspacing='6'>");
    for (const Library &l : libraries)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td><a href='%3'>%3</a></td></tr>")
                    .arg(QString::fromUtf8(l.title), QString::fromUtf8(l.company),
                         QString::fromLatin1(l.address));
    html += QStringLiteral("</table>");
    thanks->setHtml(html);
    return thanks;
}

QWidget *TdlgAbout::buildSystemPage()
{
    auto *systemScroll = new QScrollArea(m_pages);
    // widgetResizable lets the page follow the scroll area's size. setLayout hands m_system to the
    // page, which then owns it.
    systemScroll->setWidgetResizable(true);
    auto *systemPage = new QWidget(systemScroll);
    systemPage->setObjectName(QStringLiteral("SystemPage"));
    systemPage->setLayout(m_system);
    systemScroll->setWidget(systemPage);
    return systemScroll;
}

void TdlgAbout::FormShow()
{
    // Each call goes back to the first page and reloads all three documents for m_language.
    m_pages->setCurrentIndex(0);
    m_version->setText(programVersionLine());
    m_version->setAccessibleName(m_version->text());
    m_warning->setHtml(Documents::load(QStringLiteral("WARNING"), m_language));
    m_history->setHtml(Documents::load(QStringLiteral("HISTORY"), m_language));
    m_readme->setHtml(Documents::load(QStringLiteral("README"), m_language));
}

void TdlgAbout::LMDPageControlChange(int)
{
    // removeRow deletes each row's widgets before the values are read again, so memory and other
    // figures are current whenever the page changes. The page number passed in is ignored.
    while (m_system->rowCount() > 0)
        m_system->removeRow(0);
    for (const auto &entry : SystemInfo::entries(this)) {
        auto *value = new QLabel(entry.second);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAccessibleName(entry.second);
        // addRow makes a label from the English text and reparents value into the form.
        m_system->addRow(entry.first, value);
    }
}
