/*
 * Builds a four-tab statistics window: one number page over bets, one over keys, a page of
 * first-prize winners by country with a pie chart, and an OverviewPage. On a number page, clicking
 * or pressing one of fifty number buttons puts it in the page's indicator and resets its figures;
 * the page's number and star actions, enabled from the indicator, run FrequencyStatistics and fill
 * the figures and a two-bar chart. FormShow() loads the string counter and fills the country table
 * and pie, and losing activation closes the statistics and winners queries. m_pressed and OldPos
 * hold the one enlarged button between its press and release.
 */
#include "TdlgStatistics.h"

#include "Accessibility.h"
#include "Actions.h"
#include "Charts.h"
#include "Commands.h"
#include "IdleUpdates.h"
#include "MessageBoxes.h"
#include "Money.h"
#include "OverviewPage.h"
#include "StringCounter.h"
#include "SurfaceColours.h"
#include "TdlgDM1.h"
#include "TdlgMSN.h"
#include "WinningCountries.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Maps each Text to a source string marked for the TdlgStatistics translation context that
// message() uses.
const char *sourceOf(TdlgStatistics::Text text)
{
    switch (text) {
    case TdlgStatistics::Text::Frequency:
        return QT_TRANSLATE_NOOP("TdlgStatistics", "Frequência");
    case TdlgStatistics::Text::FrequencyAsNumber:
        return QT_TRANSLATE_NOOP("TdlgStatistics", "Frequência como número");
    case TdlgStatistics::Text::FrequencyAsStar:
        return QT_TRANSLATE_NOOP("TdlgStatistics", "Frequência como estrela");
    }
    return "";
}

// Flag picture and pie colour of one country; Looks, the codes in buildCountriesPage() and
// countryNames() share the index k.
struct CountryLook
{
    const char *flag; // file of the flag picture, without its suffix
    QColor pie;
};
// In the order of the country list.
const CountryLook Looks[WinningCountries::CountryCount] = {
    {"at", QColor(255, 0, 255)}, {"be", QColor(0, 0, 0)},     {"es", QColor(128, 0, 0)},
    {"fr", QColor(0, 0, 255)},   {"ie", QColor(128, 128, 0)}, {"lu", QColor(0, 128, 128)},
    {"pt", QColor(0, 128, 0)},   {"gb", QColor(0, 0, 128)},   {"ch", QColor(255, 0, 0)},
};

using SurfaceColours::Fuchsia;
using SurfaceColours::Maroon;
using SurfaceColours::Navy;
// Colour of the total bar on both number charts.
const QColor TotalBars(128, 0, 255);
// Style of a number button at rest, with a tinted border and background while it has focus;
// PressedLook replaces it while the button is held, and numberMouseUp() puts it back.
const QString ButtonLook =
    QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #7f9db9;"
                   " font-family: Tahoma; font-size: 12px; padding: 0; }"
                   " QPushButton:focus { border: 1px solid #00506A; background: #CDEFF8; }");
const QString PressedLook =
    QStringLiteral("QPushButton { background: white; color: red; border: 1px solid #7f9db9;"
                   " font-family: Tahoma; font-size: 14px; font-weight: bold; padding: 0; }");

QLabel *valueLabel(QWidget *parent)
{
    // A bold right-aligned figure that starts at 0, the same text numberMouseDown() resets every
    // figure to.
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

QLabel *coloured(QLabel *label, const QColor &color, bool bold = false)
{
    // Replaces the label's whole style sheet with a colour, adding bold when asked.
    label->setStyleSheet(
        QStringLiteral("color: %1;%2")
            .arg(color.name(), bold ? QStringLiteral(" font-weight: bold;") : QString()));
    return label;
}

// A radio button that shows an action: its caption and enabled state follow
// the action, and clicking it runs the action.
QRadioButton *radioFor(QAction *action, QWidget *parent)
{
    // The radio starts with the action's current text and state and follows each change after
    // that.
    auto *radio = new QRadioButton(action->text(), parent);
    radio->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::changed, radio, [radio, action] {
        radio->setText(action->text());
        radio->setEnabled(action->isEnabled());
    });
    // Clicking only triggers the action; runStatistic() checks the radio once it has a result, and
    // uncheck() clears it.
    Commands::connect(radio, &QRadioButton::clicked, action, [action] { action->trigger(); });
    return radio;
}

void uncheck(QRadioButton *radio)
{
    // Auto-exclusive radio buttons refuse to be unchecked, so exclusivity is switched off around
    // setChecked(false).
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

} // namespace

QString TdlgStatistics::message(Text text)
{
    return QCoreApplication::translate("TdlgStatistics", sourceOf(text));
}

QStringList TdlgStatistics::countryNames()
{
    // Names in country list order, so entry k matches Looks[k] and the row at k in m_countries.
    QStringList names;
    for (int k = 0; k < WinningCountries::CountryCount; ++k)
        names << QCoreApplication::translate("TdlgStatistics",
                                             WinningCountries::countrySources()[k]);
    return names;
}

TdlgStatistics::TdlgStatistics(TdlgDM1 &dm, StringCounter &counter, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_counter(counter), m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TdlgStatistics"));
    // The four actions exist before the pages, because radioFor() reads their text and state while
    // each number page is built.
    ActionBetNumber = Actions::create(this, "ActionBetNumber", tr("como número:"),
                                      &TdlgStatistics::ActionBetNumberExecute);
    ActionBetStar = Actions::create(this, "ActionBetStar", tr("como estrela:"),
                                    &TdlgStatistics::ActionBetStarExecute);
    ActionKeyNumber = Actions::create(this, "ActionKeyNumber", tr("como número:"),
                                      &TdlgStatistics::ActionKeyNumberExecute);
    ActionKeyStar = Actions::create(this, "ActionKeyStar", tr("como estrela:"),
                                    &TdlgStatistics::ActionKeyStarExecute);
    // Each page holds its own two actions, so buildNumberPage() and runStatistic() work for bets
    // and keys alike.
    m_bets.numberAction = ActionBetNumber;
    m_bets.starAction = ActionBetStar;
    m_keys.numberAction = ActionKeyNumber;
    m_keys.starAction = ActionKeyStar;

    // Index 0 is the bets page and 1 the keys page, which the currentChanged handler below relies
    // on.
    m_pages->addTab(buildNumberPage(m_bets, true), tr("Apostas"));
    m_pages->addTab(buildNumberPage(m_keys, false), tr("Chaves"));
    m_pages->addTab(buildCountriesPage(), tr("Países Vencedores"));
    m_overview = new OverviewPage(dm, m_pages);
    m_pages->addTab(m_overview, tr("Visão Geral"));
    // m_lastPage holds the index being left; pageExit() clears that page before the new index
    // replaces it.
    Commands::connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        // Leaving a number page clears its selection.
        if (m_lastPage == 0)
            pageExit(m_bets);
        else if (m_lastPage == 1)
            pageExit(m_keys);
        m_lastPage = index;
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages);

    updateActions();
    IdleUpdates::add(this, [this] { updateActions(); });
    Accessibility::nameControls(this);
}

TdlgStatistics::~TdlgStatistics() = default;

QWidget *TdlgStatistics::buildNumberPage(NumberPage &page, bool bets)
{
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);

    // The fifty numbers, in ten rows of five.
    auto *left = new QWidget(sheet);
    // The buttons are placed by hand rather than by a layout, so this panel has a fixed size that
    // holds all ten rows.
    left->setFixedSize(170, 290);
    auto *click = new QLabel(tr("Clique no número:"), left);
    click->move(8, 8);
    const char *prefix = bets ? "B_" : "K_";
    for (int n = 1; n <= 50; ++n) {
        auto *button = new QPushButton(QString::number(n), left);
        button->setObjectName(QString::fromLatin1(prefix) + QString::number(n));
        // Reached by Tab and pressed with the space bar or Enter as well.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setStyleSheet(ButtonLook);
        // Button n sits at column (n - 1) % 5 and row (n - 1) / 5 on a 24-pixel pitch: 13 gives
        // row 2, column 2, at x 73 and y 84, leaving 5 pixels between 19-pixel buttons for the
        // pressed look to grow into.
        const int r = (n - 1) / 5, c = (n - 1) % 5;
        button->setGeometry(25 + 24 * c, 36 + 24 * r, 19, 19);
        // This window's event filter takes every mouse and key event of the button, so the
        // button's own click never fires.
        button->installEventFilter(this);
        // page.buttons is how eventFilter() tells which page a button belongs to.
        page.buttons << button;
    }
    row->addWidget(left, 0, Qt::AlignTop);

    // The selected number and its figures.
    auto *middle = new QWidget(sheet);
    auto *grid = new QGridLayout(middle);
    // The indicator's text is the selected number; updateActions() and runStatistic() read it back
    // with toInt(), and an empty indicator means no number.
    page.indicator = new QLabel(middle);
    page.indicator->setObjectName(bets ? QStringLiteral("JvtbBetNumber")
                                       : QStringLiteral("JvtbKeyNumber"));
    page.indicator->setFixedSize(40, 36);
    page.indicator->setFrameShape(QFrame::Box);
    page.indicator->setAlignment(Qt::AlignCenter);
    page.indicator->setStyleSheet(
        QStringLiteral("color: %1; font-family: Tahoma; font-size: 29px; font-weight: bold;"
                       " border: 1px solid #7f9db9;")
            .arg(SurfaceColours::Red.name()));
    grid->addWidget(page.indicator, 0, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Estatísticas do número seleccionado:"), middle), 1, 0, 1, 3);

    page.numberRadio = radioFor(page.numberAction, middle);
    page.starRadio = radioFor(page.starAction, middle);
    const QString numberTotal =
        bets ? tr("total de números nas apostas:") : tr("total de números nos sorteios:");
    const QString starTotal =
        bets ? tr("total de estrelas nas apostas:") : tr("total de estrelas nos sorteios:");
    const QString times = bets ? tr("número de vezes apostado:") : tr("número de vezes extraído:");
    // Object names are side plus the figure, such as JvBetNumberTotal or JvKeyStarPerc.
    const QString side = bets ? QStringLiteral("Jv") + QStringLiteral("Bet")
                              : QStringLiteral("Jv") + QStringLiteral("Key");
    const QString names[2][3] = {
        {side + QStringLiteral("NumberTotal"), side + QStringLiteral("NumberFreq"),
         side + QStringLiteral("NumberPerc")},
        {side + QStringLiteral("StarTotal"), side + QStringLiteral("StarFreq"),
         side + QStringLiteral("StarPerc")}};
    // Pointers to the page's six label fields, so the loop below stores each new value label
    // straight into its field.
    QLabel **targets[2][3] = {{&page.numberTotal, &page.numberFreq, &page.numberPerc},
                              {&page.starTotal, &page.starFreq, &page.starPerc}};
    // Rows: indicator 0, heading 1, number radio 2, number figures 3 to 5, star radio 6, star
    // figures 7 to 9; line ends at 10, which stretches, and the note takes row 11.
    int line = 2;
    for (int group = 0; group < 2; ++group) {
        grid->addWidget(group == 0 ? page.numberRadio : page.starRadio, line++, 0, 1, 3);
        const QString captions[3] = {group == 0 ? numberTotal : starTotal, times,
                                     tr("percentagem:")};
        for (int i = 0; i < 3; ++i) {
            auto *caption = new QLabel(captions[i], middle);
            caption->setIndent(20);
            // The wrapped note below must not squeeze the captions.
            caption->setMinimumWidth(caption->sizeHint().width());
            QLabel *value = valueLabel(middle);
            value->setObjectName(names[group][i]);
            *targets[group][i] = value;
            grid->addWidget(caption, line, 0);
            grid->addWidget(value, line, 1);
            if (i == 2)
                grid->addWidget(new QLabel(QStringLiteral("%"), middle), line, 2);
            caption->setBuddy(value);
            QString said = captions[i];
            said.chop(said.endsWith(QLatin1Char(':')) ? 1 : 0);
            // The spoken name joins the action text and the caption without its colon, adding "
            // (%)" for the percentage.
            Accessibility::nameFigure(
                value, (group == 0 ? page.numberAction : page.starAction)->text() +
                           QLatin1Char(' ') + said + (i == 2 ? QStringLiteral(" (%)") : QString()));
            ++line;
        }
    }
    auto *note = coloured(
        new QLabel(tr("Os números 10 e 11 só foram introduzidos como estrelas a partir de 10 de "
                      "Maio de 2011.") +
                       QLatin1Char('\n') +
                       tr("O número 12 só foi introduzido como estrela a partir de 27 de "
                          "Setembro de 2016."),
                   middle),
        Maroon);
    note->setWordWrap(true);
    grid->setRowStretch(line, 1);
    grid->addWidget(note, line + 1, 0, 1, 3);
    row->addWidget(middle, 1);

    page.chart = new Charts::BarChart(sheet);
    page.chart->setObjectName(bets ? QStringLiteral("DBChart1") : QStringLiteral("DBChart2"));
    page.chart->setFixedWidth(277);
    page.chart->setAxisTitles(tr("Freq/Total"), tr("Valor"));
    row->addWidget(page.chart);
    return sheet;
}

QWidget *TdlgStatistics::buildCountriesPage()
{
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    auto *left = new QWidget(sheet);
    auto *grid = new QGridLayout(left);
    grid->addWidget(
        coloured(new QLabel(tr("Relação de países vencedores do 1. prémio:"), left), Maroon, true),
        0, 0, 1, 4);
    const QString titles[4] = {tr("País"), tr("N. de vezes"), tr("Percent."), tr("Montante")};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(coloured(new QLabel(titles[c], left), Navy, true), 1, c);

    // One short code per country in list order, used only to build the object names.
    const char *codes[] = {"A", "B", "Sp", "F", "I", "L", "P", "E", "Su"};
    const QStringList names = countryNames();
    for (int k = 0; k < WinningCountries::CountryCount; ++k) {
        CountryRow r;
        r.flag = new QLabel(left);
        // SORTEIRA_FLAGS_DIR is a compile-time string, joined to the code from Looks and the .png
        // suffix.
        const QString file = QStringLiteral(SORTEIRA_FLAGS_DIR "/") +
                             QString::fromLatin1(Looks[k].flag) + QStringLiteral(".png");
        const QPixmap picture(file);
        auto *country = new QWidget(left);
        auto *countryRow = new QHBoxLayout(country);
        countryRow->setContentsMargins(0, 0, 0, 0);
        // A missing or unreadable picture leaves the flag empty, while its accessible name still
        // names the country.
        if (!picture.isNull())
            r.flag->setPixmap(picture);
        r.flag->setAccessibleName(names.at(k));
        r.flag->setFixedWidth(20);
        countryRow->addWidget(r.flag);
        countryRow->addWidget(new QLabel(names.at(k), country), 1);
        r.times = coloured(new QLabel(QStringLiteral("0"), left), Fuchsia, true);
        r.pct = new QLabel(QStringLiteral("0 %"), left);
        r.amount = new QLabel(left);
        const QString code = QString::fromLatin1(codes[k]);
        r.times->setObjectName(QStringLiteral("Jvlbl") + code + QStringLiteral("NTimes"));
        r.pct->setObjectName(QStringLiteral("Jvlbl") + code + QStringLiteral("Pct"));
        r.amount->setObjectName(QStringLiteral("Jvlbl") + code + QStringLiteral("Amount"));
        for (QLabel *value : {r.times, r.pct, r.amount})
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Column c names its figure after the title in that column: 1 the times, 2 the share, 3
        // the amount.
        for (int c = 1; c < 4; ++c)
            Accessibility::nameFigure(c == 1   ? r.times
                                      : c == 2 ? r.pct
                                               : r.amount,
                                      names.at(k) + QStringLiteral(", ") + titles[c]);
        // Country rows start at 2, under the heading on row 0 and the column titles on row 1.
        grid->addWidget(country, k + 2, 0);
        grid->addWidget(r.times, k + 2, 1);
        grid->addWidget(r.pct, k + 2, 2);
        grid->addWidget(r.amount, k + 2, 3);
        m_countries << r;
    }
    // The totals row comes right after the last country, and the row beneath it takes the spare
    // height.
    const int totals = WinningCountries::CountryCount + 2;
    grid->addWidget(coloured(new QLabel(tr("Totais:"), left), Navy, true), totals, 0);
    m_firstPrizesTotal = coloured(new QLabel(QStringLiteral("0"), left), Fuchsia, true);
    m_firstPrizesTotal->setObjectName(QStringLiteral("JvNTimesTotal"));
    m_amountTotal = new QLabel(left);
    m_amountTotal->setObjectName(QStringLiteral("JvlblTotalAmount"));
    auto *hundred = new QLabel(QStringLiteral("(+-)100%"), left);
    for (QLabel *value : {m_firstPrizesTotal, hundred, m_amountTotal})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_firstPrizesTotal, totals, 1);
    grid->addWidget(hundred, totals, 2);
    grid->addWidget(m_amountTotal, totals, 3);
    grid->setRowStretch(totals + 1, 1);
    // The amounts column holds the widest amount a sum of the register may
    // reach, so no figure ever loses a digit.
    const QString widest = (Money::fromEuros(999999999999) + Money::fromCents(99)).toDisplay();
    // Both the total label and the first country's label are measured after polishing, and qMax
    // keeps the larger, so column 3 fits whichever font is wider.
    for (QLabel *amount : {m_amountTotal, m_countries.first().amount}) {
        amount->ensurePolished();
        grid->setColumnMinimumWidth(
            3, qMax(grid->columnMinimumWidth(3),
                    amount->fontMetrics().horizontalAdvance(widest) + 2 * amount->margin() + 4));
    }
    row->addWidget(left);

    // The pie takes the room the table leaves.
    m_firstPrizesPie = new Charts::PieChart(sheet);
    m_firstPrizesPie->setObjectName(QStringLiteral("Chart1"));
    m_firstPrizesPie->setMinimumSize(240, 300);
    m_firstPrizesPie->setMaximumSize(403, 442);
    m_firstPrizesPie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_firstPrizesPie->setTitle(tr("Gráfico do número de vezes"));
    row->addWidget(m_firstPrizesPie, 1);
    return sheet;
}

void TdlgStatistics::updateActions()
{
    for (NumberPage *page : {&m_bets, &m_keys}) {
        bool ok = false;
        // An empty or non-numeric indicator disables both actions; stars go only up to 12, so 13
        // enables the number action alone.
        const int n = page->indicator->text().toInt(&ok);
        page->numberAction->setEnabled(ok);
        page->starAction->setEnabled(ok && n <= 12);
    }
}

void TdlgStatistics::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows the program asks for reload the figures; a window-system show, such as restoring
    // from minimised, does not.
    if (!event->spontaneous())
        Commands::guard(this, [this] { FormShow(); });
}

void TdlgStatistics::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Losing activation to another window or application closes the three queries.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

void TdlgStatistics::FormShow()
{
    // The text of this warning is the same in every language.
    if (!m_counter.load())
        MessageBoxes::warn(
            this, tr("Atenção"),
            QStringLiteral("Falta o ficheiro Brenvik.dll no computador.\r\r"
                           "Por favor, contacte o Autor para repôr o ficheiro am falta."));
    // After any warning the window still fills, and the counter is passed on whether or not it
    // loaded.
    m_pages->setCurrentIndex(0);

    const QStringList names = countryNames();
    const WinningCountries::Figures figures =
        WinningCountries::compute(m_dm.QryPaisVencedor, m_dm.QryAmount, names, m_counter);
    QVector<Charts::PieChart::Slice> slices;
    for (int k = 0; k < WinningCountries::CountryCount; ++k) {
        const CountryRow &r = m_countries.at(k);
        r.times->setText(QString::number(figures.counts.at(k)));
        r.pct->setText(WinningCountries::shareText(figures.counts.at(k), figures.total));
        r.amount->setText(figures.amounts.at(k).toDisplay());
        // Each slice takes its country's count, so a country with no first prize adds a slice of
        // zero.
        slices << Charts::PieChart::Slice{names.at(k), double(figures.counts.at(k)), Looks[k].pie};
    }
    m_firstPrizesTotal->setText(QString::number(figures.total));
    m_amountTotal->setText(figures.totalAmount.toDisplay());
    m_firstPrizesPie->setSlices(slices);
}

void TdlgStatistics::FormDeactivate()
{
    m_dm.QryStatisticsBets->close();
    m_dm.QryStatisticsKeys->close();
    m_dm.QryPaisVencedor->close();
}

bool TdlgStatistics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        // A non-button object, or a button on neither page, gives a null page and passes on.
        NumberPage *page = m_bets.buttons.contains(button)   ? &m_bets
                           : m_keys.buttons.contains(button) ? &m_keys
                                                             : nullptr;
        // Auto-repeat is ignored, so holding the key selects once; press and release run together,
        // leaving the button at rest.
        if (page && !key->isAutoRepeat() &&
            (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
             key->key() == Qt::Key_Enter || key->key() == Qt::Key_Select)) {
            // A key press chooses the number as a left click does.
            Commands::run(button, [&] {
                numberMouseDown(*page, button, Qt::LeftButton);
                numberMouseUp(button);
            });
            // Consumed, so the button does not also click from the key.
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *button = qobject_cast<QPushButton *>(watched);
        NumberPage *page = m_bets.buttons.contains(button)   ? &m_bets
                           : m_keys.buttons.contains(button) ? &m_keys
                                                             : nullptr;
        if (page) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Choosing a number reads the register: a command of its own.
            Commands::run(button, [&] {
                // Every mouse button is handled: a right press resets the page's figures without
                // selecting a number, and its release does nothing because that button is not
                // m_pressed.
                if (event->type() == QEvent::MouseButtonPress)
                    numberMouseDown(*page, button, mouse->button());
                else
                    numberMouseUp(button);
            });
            // Consumed, so QPushButton never sees the press and never clicks on its own.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TdlgStatistics::numberMouseDown(NumberPage &page, QPushButton *button, Qt::MouseButton which)
{
    if (which == Qt::LeftButton) {
        // OldPos holds only one position, so a button still enlarged is put back before another
        // takes its place.
        if (m_pressed && m_pressed != button)
            numberMouseUp(m_pressed);
        m_pressed = button;
        OldPos = button->pos();
        // Showing the number also closes that page's statistics query and clears its chart, so
        // nothing of the previous number stays.
        page.indicator->setText(button->text());
        (&page == &m_bets ? m_dm.QryStatisticsBets : m_dm.QryStatisticsKeys)->close();
        page.chart->clear();
        page.chart->setTitle(message(Frequency));
        // The pressed button stands out until it is released.
        button->setStyleSheet(PressedLook);
        // Grows from 19 to 23 pixels and moves up and left by 2, so it swells evenly around its
        // place; raise() draws it over its neighbours.
        button->setGeometry(OldPos.x() - 2, OldPos.y() - 2, 23, 23);
        button->raise();
    }
    // Every press resets the six figures and both radios, and updateActions() then enables the
    // actions from the new indicator.
    for (QLabel *value : {page.numberTotal, page.numberFreq, page.numberPerc, page.starTotal,
                          page.starFreq, page.starPerc})
        value->setText(QStringLiteral("0"));
    uncheck(page.numberRadio);
    uncheck(page.starRadio);
    updateActions();
    update();
}

void TdlgStatistics::numberMouseUp(QPushButton *button)
{
    // Only the button pressed with the left button moved; another one (a
    // right click) stays where it is.
    if (button != m_pressed)
        return;
    m_pressed = nullptr;
    button->setStyleSheet(ButtonLook);
    button->setGeometry(OldPos.x(), OldPos.y(), 19, 19);
}

void TdlgStatistics::pageExit(NumberPage &page)
{
    // Clearing the indicator leaves no number, so updateActions() disables both actions of the
    // page.
    page.indicator->clear();
    uncheck(page.numberRadio);
    uncheck(page.starRadio);
    updateActions();
}

void TdlgStatistics::runStatistic(NumberPage &page, FrequencyStatistics::Kind kind)
{
    bool ok = false;
    const int n = page.indicator->text().toInt(&ok);
    // Nothing runs without a number in the indicator.
    if (!ok)
        return;
    const bool star =
        kind == FrequencyStatistics::Kind::BetStar || kind == FrequencyStatistics::Kind::KeyStar;
    // Bet kinds read the bets query, the other kinds the keys query.
    Dataset *query =
        FrequencyStatistics::isBetKind(kind) ? m_dm.QryStatisticsBets : m_dm.QryStatisticsKeys;
    // The bets of a file written before their counts were kept are counted
    // by the first bet statistic: with many bets that takes a while.
    if (FrequencyStatistics::isBetKind(kind) && FrequencyStatistics::betsNeedCounting(query)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The catch restores the cursor before rethrowing, so an exception from prepare() does not
        // leave the wait cursor set.
        try {
            // The wait notice goes to the parent widget when there is one, otherwise to this
            // window.
            ShowWaitNotice(parentWidget() ? parentWidget() : this);
            FrequencyStatistics::prepare(query, kind, n);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    } else {
        FrequencyStatistics::prepare(query, kind, n);
    }
    // read() takes what prepare() left in the query: the total, the count for the number and its
    // share, each written to the star or number labels by kind.
    const FrequencyStatistics::Result result = FrequencyStatistics::read(query, kind);
    page.chart->setTitle(message(star ? FrequencyAsStar : FrequencyAsNumber));
    (star ? page.starTotal : page.numberTotal)->setText(QString::number(result.total));
    (star ? page.starFreq : page.numberFreq)->setText(QString::number(result.count));
    (star ? page.starPerc : page.numberPerc)->setText(QString::number(result.share));
    (star ? page.starRadio : page.numberRadio)->setChecked(true);
    // Bets and keys get different frequency colours, while the total bar uses TotalBars on both.
    const QColor frequency =
        FrequencyStatistics::isBetKind(kind) ? QColor(255, 0, 128) : QColor(0, 128, 0);
    // One category, the number itself, with two bars: its count beside the total.
    page.chart->setBars({QString::number(n)},
                        {{message(Frequency), frequency, {double(result.count)}},
                         {tr("Total"), TotalBars, {double(result.total)}}});
}

void TdlgStatistics::ActionBetNumberExecute()
{
    // Each action only picks the page and the kind for runStatistic().
    runStatistic(m_bets, FrequencyStatistics::Kind::BetNumber);
}

void TdlgStatistics::ActionBetStarExecute()
{
    runStatistic(m_bets, FrequencyStatistics::Kind::BetStar);
}

void TdlgStatistics::ActionKeyNumberExecute()
{
    runStatistic(m_keys, FrequencyStatistics::Kind::KeyNumber);
}

void TdlgStatistics::ActionKeyStarExecute()
{
    runStatistic(m_keys, FrequencyStatistics::Kind::KeyStar);
}
