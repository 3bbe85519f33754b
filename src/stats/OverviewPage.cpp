/*
 * Builds the statistics page: a bar for choosing the range of draws and the recent-draw count, and
 * six tabs for numbers, stars, pairs, the pair map, the fit test and the patterns, each fed by
 * OverviewTableModel tables and bar charts. A date edit, spin box or range action leads to
 * setRange or refresh, which calls m_overview.compute and then showFigures; showFigures fills
 * every model and chart and ends with showPatterns. The first refresh waits until the page is
 * first shown, and m_shown then lets a change of the recent count refresh at once. The chosen
 * range and recent count live in a function-static Kept shared by every page made later. Copy
 * turns the table that has focus, or the current tab's table, into tab-separated text.
 */
#include "OverviewPage.h"

#include "Accessibility.h"
#include "Actions.h"
#include "Charts.h"
#include "Commands.h"
#include "DateField.h"
#include "GameRules.h"
#include "ReportHook.h"
#include "SurfaceColours.h"
#include "TdlgDM1.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QClipboard>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

using OT = NumberOverview::Text;
using PT = NumberPatterns::Text;

// The patterns' tables, in the order the page shows them.
enum PatternTable
{
    // Each value indexes PatternNames, PatternTitles, m_patternModels and m_patternTables, because
    // buildPatternsSection creates the tables in this order. PatternTables, the last value, is
    // their count (11) and sizes the arrays below.
    OddEvenTable,
    LowHighTable,
    DecadesTable,
    SumsTable,
    ConsecutiveTable,
    RepeatsTable,
    MostNumberStarsTable,
    LeastNumberStarsTable,
    WeekdaysTable,
    RecentNumbersTable,
    RecentStarsTable,
    PatternTables
};
// The tables' object names. Each chart takes its table's name plus "Chart", and patternTable looks
// tables up by these names.
const char *const PatternNames[PatternTables] = {
    "OverviewOddEven",         "OverviewLowHigh",
    "OverviewDecades",         "OverviewSums",
    "OverviewConsecutive",     "OverviewRepeats",
    "OverviewMostNumberStars", "OverviewLeastNumberStars",
    "OverviewWeekdays",        "OverviewRecentNumbers",
    "OverviewRecentStars"};
// The bold title shown above each pattern table, one per PatternTable value and in the same order.
const PT PatternTitles[PatternTables] = {
    PT::OddEven,     PT::LowHigh,       PT::Decades,         PT::Sums,
    PT::Consecutive, PT::Repeats,       PT::MostNumberStars, PT::LeastNumberStars,
    PT::Weekdays,    PT::RecentNumbers, PT::RecentStars};
using Cell = OverviewTableModel::Cell;

// The range and the count of recent draws chosen last, kept while the
// program runs: every statistics window made afterwards starts from them.
struct Kept
{
    // Default-constructed, so a fresh program starts on all draws. setRange stores a new range
    // here only after its refresh has succeeded.
    NumberOverview::Range range;
    int recent = NumberOverview::DefaultRecent;
};
// A function-local static, built on first use and shared by every OverviewPage for the life of the
// program.
Kept &kept()
{
    static Kept k;
    return k;
}

// The colours of the observed and the expected series in every chart on the page.
const QColor CountBars(0, 128, 0);
const QColor ExpectedBars(128, 0, 255);

// A Cell is {text, sortValue, background, spoken}. The sort value is the count itself, so sorting
// on SortRole is numeric and 10 comes after 9 rather than after 1.
Cell whole(qint64 value)
{
    return {QString::number(value), double(value), {}, {}};
}

// The text is locale-formatted by NumberOverview::decimal, while the sort value stays the
// unrounded number.
Cell decimal(double value, int decimals)
{
    return {NumberOverview::decimal(value, decimals, QLocale()), value, {}, {}};
}

// A value that does not exist sorts below every value that does.
Cell none()
{
    return {QStringLiteral("-"), -1, {}, {}};
}

// The scale is applied before formatting. A share of 0.1234 with scale 100 and one decimal becomes
// 12.34, shown to one decimal. An empty optional gives the "-" cell.
Cell optionalDecimal(const std::optional<double> &value, int decimals, double scale = 1)
{
    return value ? decimal(*value * scale, decimals) : none();
}

// The map of the pairs shows colours only; its counts are its text for the
// copy and for screen readers.
class ColourOnlyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills every field from the model, including the BackgroundRole colour.
    // Clearing only the text paints the colour without digits, while DisplayRole still holds the
    // count for tableText.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
    }
};

} // namespace

// ------------------------------------------------------------------ model

void OverviewTableModel::setHeaders(const QStringList &columns, const QStringList &rows)
{
    // showFigures and showPatterns set headers on every refresh. Skipping identical headers avoids
    // a needless reset of the views.
    if (columns == m_columns && rows == m_rows)
        return;
    // A reset is needed because the header count drives columnCount. Views and proxies drop their
    // rows and columns and read everything again.
    beginResetModel();
    m_columns = columns;
    m_rows = rows;
    endResetModel();
}

// This always resets, even when the data is equal. The vector is moved into the model rather than
// copied member by member.
void OverviewTableModel::setCells(QVector<QVector<Cell>> rows)
{
    beginResetModel();
    m_cells = std::move(rows);
    endResetModel();
}

// The model is flat: only the invisible root has rows.
int OverviewTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cells.size());
}

// The column count comes from the headers, not the cells. A row shorter than the headers therefore
// leaves blank cells, which the guard in data handles.
int OverviewTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant OverviewTableModel::data(const QModelIndex &index, int role) const
{
    // Out-of-range rows and cells past the end of a short row give an empty value instead of
    // failing in at().
    if (!index.isValid() || index.row() >= m_cells.size() ||
        index.column() >= m_cells.at(index.row()).size())
        return QVariant();
    const Cell &cell = m_cells.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    // makeTable's proxy sorts on this role, so columns sort by the numeric sortValue and not by
    // the displayed text.
    case SortRole:
        return cell.sortValue;
    case Qt::TextAlignmentRole:
        // Every cell is right-aligned, text columns included.
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // An invalid colour returns nothing, so the view keeps its default background.
        return cell.background.isValid() ? QVariant(cell.background) : QVariant();
    case Qt::ToolTipRole:
    // The same spoken text serves as the tooltip and for screen readers. An empty one returns no
    // value for either role.
    case Qt::AccessibleTextRole:
        return cell.spoken.isEmpty() ? QVariant() : QVariant(cell.spoken);
    default:
        return QVariant();
    }
}

QVariant OverviewTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the header text is supplied; other header roles fall back to the view's defaults.
    if (role != Qt::DisplayRole)
        return QVariant();
    const QStringList &names = orientation == Qt::Horizontal ? m_columns : m_rows;
    if (section >= 0 && section < names.size())
        return names.at(section);
    // Sections beyond the given names are handled here. A vertical header numbers its rows from 1,
    // and a horizontal one stays blank.
    return orientation == Qt::Vertical ? QVariant(section + 1) : QVariant();
}

// ------------------------------------------------------------------- page

OverviewPage::OverviewPage(TdlgDM1 &dm, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_overview(dm.ConnectionKeys, &dm.DrawVerdicts),
      m_range(kept().range)
{
    setObjectName(QStringLiteral("OverviewPage"));
    // Each action is bound to its member slot.
    ActionLast10 =
        Actions::create(this, "ActionLast10", tr("últimos 10"), &OverviewPage::ActionLast10Execute);
    ActionLast25 =
        Actions::create(this, "ActionLast25", tr("últimos 25"), &OverviewPage::ActionLast25Execute);
    ActionLast50 =
        Actions::create(this, "ActionLast50", tr("últimos 50"), &OverviewPage::ActionLast50Execute);
    ActionLast100 = Actions::create(this, "ActionLast100", tr("últimos 100"),
                                    &OverviewPage::ActionLast100Execute);
    ActionAllDraws =
        Actions::create(this, "ActionAllDraws", tr("todos"), &OverviewPage::ActionAllDrawsExecute);
    ActionCopyTable = Actions::create(this, "ActionCopyTable", tr("copiar tabela"),
                                      &OverviewPage::ActionCopyTableExecute);
    ActionPrintOverview = Actions::create(this, "ActionPrintOverview", tr("imprimir"),
                                          &OverviewPage::ActionPrintOverviewExecute);
    // Copy and print get the platform's standard key sequences.
    Actions::setShortcut(ActionCopyTable, QKeySequence::Copy);
    Actions::setShortcut(ActionPrintOverview, QKeySequence::Print);
    // With WidgetWithChildrenShortcut and the action added to the page, the keys fire only while
    // focus is inside this page. Other windows' copy keys are not taken.
    for (QAction *action : {ActionCopyTable, ActionPrintOverview}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // buildRangeBar puts buttons on ActionCopyTable and the other actions, so all of them must be
    // created above before this call.
    layout->addWidget(buildRangeBar());
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("OverviewSummary"));
    m_summary->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // It stays empty and hidden until showFigures finds damaged draws in the range.
    m_damaged = new QLabel(this);
    m_damaged->setObjectName(QStringLiteral("OverviewDamaged"));
    m_damaged->setStyleSheet(QStringLiteral("color: %1;").arg(SurfaceColours::Maroon.name()));
    auto *note = new QLabel(NumberOverview::text(OT::Independent), this);
    note->setWordWrap(true);
    layout->addWidget(m_summary);
    layout->addWidget(m_damaged);
    layout->addWidget(note);

    // The tab order here must match the index switch in currentTable: 0 numbers, 1 stars, 2 pairs,
    // 3 map, 4 test, 5 patterns.
    m_sections = new QTabWidget(this);
    m_sections->setObjectName(QStringLiteral("OverviewSections"));
    m_sections->addTab(buildItemsSection(false), NumberOverview::text(OT::Numbers));
    m_sections->addTab(buildItemsSection(true), NumberOverview::text(OT::Stars));
    m_sections->addTab(buildPairsSection(), tr("Pares"));
    m_sections->addTab(buildPairMapSection(), tr("Mapa dos pares"));
    m_sections->addTab(buildTestSection(), NumberOverview::text(OT::Test));
    m_sections->addTab(buildPatternsSection(), NumberPatterns::text(PT::Title));
    layout->addWidget(m_sections, 1);

    // Runs last, so every control built above exists when the controls are named.
    Accessibility::nameControls(this);
}

OverviewPage::~OverviewPage() = default;

QWidget *OverviewPage::buildRangeBar()
{
    auto *bar = new QWidget(this);
    auto *rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *dates = new QHBoxLayout;
    auto *choices = new QHBoxLayout;
    rows->addLayout(dates);
    rows->addLayout(choices);
    // Both date fields are built alike. The minimum date is a lower bound for both, and today
    // stands until showFigures puts the range's dates in.
    const auto dateEdit = [bar](const char *name) {
        auto *edit = new QDateEdit(bar);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setDisplayFormat(DateField::fourDigitYearFormat());
        DateField::prepareCalendarPopup(edit);
        edit->setMinimumDate(QDate(2004, 1, 1));
        edit->setDate(QDate::currentDate());
        edit->setMinimumWidth(edit->sizeHint().width() + 8);
        return edit;
    };
    m_fromEdit = dateEdit("OverviewFrom");
    m_toEdit = dateEdit("OverviewTo");
    auto *fromLabel = new QLabel(tr("De:"), bar);
    auto *toLabel = new QLabel(tr("Até:"), bar);
    Accessibility::nameAfter(m_fromEdit, fromLabel);
    Accessibility::nameAfter(m_toEdit, toLabel);
    dates->addWidget(fromLabel);
    dates->addWidget(m_fromEdit);
    dates->addSpacing(8);
    dates->addWidget(toLabel);
    dates->addWidget(m_toEdit);
    // Both fields go to datesEdited, which ignores the changes showFigures makes itself while
    // m_settingDates is set.
    for (QDateEdit *edit : {m_fromEdit, m_toEdit})
        Commands::connect(edit, &QDateEdit::dateChanged, this, [this] { datesEdited(); });
    dates->addSpacing(16);
    auto *recentLabel = new QLabel(tr("Sorteios recentes:"), bar);
    m_recentSpin = new QSpinBox(bar);
    m_recentSpin->setObjectName(QStringLiteral("OverviewRecent"));
    // The recent count runs from 1 to 1000 and starts from the kept value, so a new window repeats
    // the last choice.
    m_recentSpin->setRange(1, 1000);
    m_recentSpin->setValue(kept().recent);
    m_recentSpin->setMinimumWidth(m_recentSpin->sizeHint().width() + 8);
    Accessibility::nameAfter(m_recentSpin, recentLabel);
    // The kept value is updated at once. Before the first show there is no refresh; the refresh
    // queued by showEvent reads the spin box then.
    Commands::connect(m_recentSpin, &QSpinBox::valueChanged, this, [this](int value) {
        kept().recent = value;
        if (m_shown)
            refresh();
    });
    dates->addWidget(recentLabel);
    dates->addWidget(m_recentSpin);
    dates->addStretch(1);
    // The tool buttons take strong focus, so the keyboard can reach them.
    const auto button = [bar](QAction *action, QHBoxLayout *row) {
        auto *b = new QToolButton(bar);
        b->setDefaultAction(action);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setMinimumWidth(b->sizeHint().width());
        row->addWidget(b);
    };
    // Copy and print end the dates row, and the quick-range buttons form the second row.
    for (QAction *action : {ActionCopyTable, ActionPrintOverview})
        button(action, dates);
    for (QAction *action :
         {ActionLast10, ActionLast25, ActionLast50, ActionLast100, ActionAllDraws})
        button(action, choices);
    choices->addStretch(1);
    return bar;
}

QTableView *OverviewPage::makeTable(const QString &name, OverviewTableModel *model)
{
    // The proxy is parented to the model, which is parented to the page, so the proxy is deleted
    // along with its model.
    auto *proxy = new QSortFilterProxyModel(model);
    proxy->setSourceModel(model);
    // Sorting uses the numeric SortRole values that the model gives its cells.
    proxy->setSortRole(OverviewTableModel::SortRole);
    auto *view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(proxy);
    view->setSortingEnabled(true);
    view->sortByColumn(-1, Qt::AscendingOrder); // as the rows come until asked
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row titles come from the cells, not the header, so the vertical header is hidden. Each row
    // is one line of text plus 4 pixels.
    view->setTabKeyNavigation(false); // Tab leaves the table for the next control
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    return view;
}

QWidget *OverviewPage::buildItemsSection(bool stars)
{
    // The splitter has no parent until addTab takes it. The chart and table share its height
    // equally.
    auto *sheet = new QSplitter(Qt::Vertical);
    auto *chart = new Charts::BarChart(sheet);
    chart->setObjectName(stars ? QStringLiteral("OverviewStarsChart")
                               : QStringLiteral("OverviewNumbersChart"));
    chart->setValueLabelsVisible(false);
    chart->setMinimumHeight(220);
    chart->setAxisTitles(NumberOverview::text(stars ? OT::Star : OT::Number),
                         NumberOverview::text(OT::Count));
    chart->setTitle(stars ? tr("Vezes que saiu cada estrela") : tr("Vezes que saiu cada número"));
    auto *model = new OverviewTableModel(this);
    QTableView *table = makeTable(stars ? QStringLiteral("OverviewStarsTable")
                                        : QStringLiteral("OverviewNumbersTable"),
                                  model);
    // makeTable parents the view to the page; it is moved into the splitter here.
    table->setParent(sheet);
    table->setAccessibleName(NumberOverview::text(stars ? OT::Stars : OT::Numbers));
    sheet->addWidget(chart);
    sheet->addWidget(table);
    sheet->setStretchFactor(0, 1);
    sheet->setStretchFactor(1, 1);
    (stars ? m_starsChart : m_numbersChart) = chart;
    (stars ? m_starsModel : m_numbersModel) = model;
    (stars ? m_starsTable : m_numbersTable) = table;
    return sheet;
}

QWidget *OverviewPage::buildPairsSection()
{
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    auto *lists = new QGridLayout;
    // The four tables are indexed 0 to 3 in the same order as showFigures' pairLists: most number
    // pairs, least number pairs, most star pairs, least star pairs.
    const OT titles[4] = {OT::MostNumberPairs, OT::LeastNumberPairs, OT::MostStarPairs,
                          OT::LeastStarPairs};
    const char *names[4] = {"OverviewMostNumberPairs", "OverviewLeastNumberPairs",
                            "OverviewMostStarPairs", "OverviewLeastStarPairs"};
    for (int i = 0; i < 4; ++i) {
        auto *model = new OverviewTableModel(this);
        model->setHeaders({NumberOverview::text(OT::Pair), NumberOverview::text(OT::Count),
                           NumberOverview::text(OT::Expected)});
        QTableView *table = makeTable(QString::fromLatin1(names[i]), model);
        table->setParent(sheet);
        auto *title = new QLabel(NumberOverview::text(titles[i]), sheet);
        title->setWordWrap(true);
        Accessibility::nameAfter(table, title);
        // This places a 2x2 grid. For i = 0 the title goes to row 0 and the table to row 1 in
        // column 0; for i = 3 they go to rows 2 and 3 in column 1.
        lists->addWidget(title, (i / 2) * 2, i % 2);
        lists->addWidget(table, (i / 2) * 2 + 1, i % 2);
        // Models and tables are appended in index order, which showFigures relies on through
        // m_pairModels.at(i).
        m_pairModels << model;
        m_pairTables << table;
    }
    row->addLayout(lists, 1);
    return sheet;
}

QWidget *OverviewPage::buildPairMapSection()
{
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    auto *mapTitle = new QLabel(tr("Mapa dos pares de números: quanto mais escura a casa, mais "
                                   "vezes os dois números saíram juntos."),
                                sheet);
    mapTitle->setWordWrap(true);
    m_pairMapModel = new OverviewTableModel(this);
    // Both headers read 1 to 50 and are set once here; showFigures only replaces the cells.
    QStringList numbers;
    for (int n = 1; n <= 50; ++n)
        numbers << QString::number(n);
    m_pairMapModel->setHeaders(numbers, numbers);
    // There is no proxy and no sorting, so row and column indices stay the number minus 1.
    m_pairMap = new QTableView(sheet);
    m_pairMap->setObjectName(QStringLiteral("OverviewPairMap"));
    m_pairMap->setModel(m_pairMapModel);
    m_pairMap->setItemDelegate(new ColourOnlyDelegate(m_pairMap));
    m_pairMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pairMap->setTabKeyNavigation(false);
    m_pairMap->setShowGrid(false);
    QFont small = m_pairMap->font();
    small.setPointSizeF(7);
    // Columns as narrow as their numbers; the map scrolls.
    for (QHeaderView *header : {m_pairMap->horizontalHeader(), m_pairMap->verticalHeader()}) {
        header->setFont(small);
        header->setMinimumSectionSize(8);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    // For the columns this overrides Fixed. Because the delegate clears the cells' text, each
    // column's width comes mostly from its small header number.
    m_pairMap->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Row height is fixed at 16 pixels.
    m_pairMap->verticalHeader()->setDefaultSectionSize(16);
    Accessibility::nameAfter(m_pairMap, mapTitle);
    column->addWidget(mapTitle);
    column->addWidget(m_pairMap, 1);
    return sheet;
}

QWidget *OverviewPage::buildTestSection()
{
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    m_testModel = new OverviewTableModel(this);
    m_testTable = makeTable(QStringLiteral("OverviewTestTable"), m_testModel);
    m_testTable->setParent(sheet);
    // The test table keeps a fixed row order, Numbers then Stars. Its vertical header shows those
    // names, and tableText copies them because the header is visible.
    m_testTable->setSortingEnabled(false);
    m_testTable->verticalHeader()->show();
    m_testTable->setAccessibleName(NumberOverview::text(OT::Test));
    // The height fits four lines of the font plus 8 pixels each, plus 8: the header and both rows.
    m_testTable->setMaximumHeight(4 * (m_testTable->fontMetrics().height() + 8) + 8);
    column->addWidget(m_testTable);
    m_numbersVerdict = new QLabel(sheet);
    m_numbersVerdict->setObjectName(QStringLiteral("OverviewNumbersVerdict"));
    m_starsVerdict = new QLabel(sheet);
    m_starsVerdict->setObjectName(QStringLiteral("OverviewStarsVerdict"));
    // Each verdict is a bold, wrapping label under the table.
    for (QLabel *label : {m_numbersVerdict, m_starsVerdict}) {
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        column->addWidget(label);
    }
    auto *explained =
        new QLabel(tr("O teste compara as vezes que cada número e cada estrela saiu com as vezes "
                      "esperadas num sorteio justo. Um valor p abaixo de 1 % diria que as "
                      "diferenças são grandes demais para serem só acaso."),
                   sheet);
    explained->setWordWrap(true);
    column->addWidget(explained);
    column->addStretch(1);
    return sheet;
}

QWidget *OverviewPage::buildPatternsSection()
{
    // The whole patterns tab scrolls as one sheet; the sheet resizes with the area.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("OverviewPatterns"));
    scroll->setWidgetResizable(true);
    auto *sheet = new QWidget(scroll);
    auto *grid = new QGridLayout(sheet);
    int row = 0;
    // Notes are appended to m_patternNotes in the order they are created: quartiles (0), repeat
    // pairs (1), weekdays (2). showPatterns uses exactly these indices.
    const auto note = [&](const char *name) {
        auto *label = new QLabel(sheet);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // A note spans both grid columns on its own row.
        grid->addWidget(label, row++, 0, 1, 2);
        m_patternNotes << label;
    };
    for (int t = 0; t < PatternTables; ++t) {
        auto *title = new QLabel(NumberPatterns::text(PatternTitles[t]), sheet);
        title->setStyleSheet(QStringLiteral("font-weight: bold;"));
        grid->addWidget(title, row++, 0, 1, 2);
        auto *model = new OverviewTableModel(this);
        QTableView *table = makeTable(QString::fromLatin1(PatternNames[t]), model);
        table->setParent(sheet);
        // Each table as tall as its rows: the section scrolls as a whole.
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        Accessibility::nameAfter(table, title);
        m_patternModels << model;
        m_patternTables << table;
        // Only the odd/even, low/high, sums and consecutive tables get a chart. Charts are
        // appended in enum order, so showPatterns maps them to chart indices 0, 1, 2 and 3.
        const bool charted =
            t == OddEvenTable || t == LowHighTable || t == SumsTable || t == ConsecutiveTable;
        // As wide and tall as its figures; the chart takes the rest.
        grid->addWidget(table, row, 0, 1, charted ? 1 : 2, Qt::AlignTop | Qt::AlignLeft);
        if (charted) {
            // The chart repeats the table's shares, observed beside expected.
            auto *chart = new Charts::BarChart(sheet);
            chart->setObjectName(QString::fromLatin1(PatternNames[t]) + QStringLiteral("Chart"));
            chart->setMinimumHeight(200);
            chart->setMinimumWidth(220);
            chart->setValueLabelsVisible(false);
            grid->addWidget(chart, row, 1);
            m_patternCharts << chart;
        }
        ++row;
        if (t == SumsTable)
            note("OverviewQuartiles");
        if (t == RepeatsTable)
            note("OverviewRepeatPairs");
        if (t == WeekdaysTable)
            note("OverviewWeekdaysNote");
    }
    // The chart column takes any extra width. The empty row after the last table takes any extra
    // height, so the content stays at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    scroll->setWidget(sheet);
    return scroll;
}

// This is a linear search by object name through the eleven pattern tables. It returns nullptr
// when no table has that name.
QTableView *OverviewPage::patternTable(const QString &name) const
{
    for (QTableView *table : m_patternTables)
        if (table->objectName() == name)
            return table;
    return nullptr;
}

void OverviewPage::showPatterns()
{
    const NumberPatterns::Figures &p = m_figures.patterns;
    const QLocale locale;
    // With no draws, observed shares show "-" and the charts draw zero bars instead of the
    // figures.
    const bool any = p.draws > 0;
    const QString shareTitle = NumberPatterns::text(PT::Share);
    const QString expectedTitle = NumberPatterns::text(PT::ExpectedShare);
    // A share of 0.3125 shows as 31.3 % to one decimal, and sorts on the unrounded 31.25.
    const auto percent = [](double share) {
        Cell c = decimal(share * 100, 1);
        c.text += QStringLiteral(" %");
        return c;
    };
    // This fills one share table and, for the four charted ones, its chart. `label` gives the full
    // class text for each row.
    const auto shares = [&](int t, const QString &first, const QString &counted,
                            const QVector<NumberPatterns::Row> &rows,
                            const std::function<QString(const NumberPatterns::Row &)> &label) {
        // The splits' rows name their class in full ("ímpares: 1, pares: 4"),
        // so their first column needs no long title above it.
        const bool named = t == OddEvenTable || t == LowHighTable;
        // Each table has four columns: class, count, observed share and expected share.
        m_patternModels.at(t)->setHeaders(
            {named ? QString() : first, counted, shareTitle, expectedTitle});
        QVector<QVector<Cell>> cells;
        QStringList categories;
        QVector<double> observed, expected;
        for (const NumberPatterns::Row &r : rows) {
            // The chart's categories short: "1/4" for one odd and four even.
            categories << (t == OddEvenTable || t == LowHighTable
                               ? QStringLiteral("%1/%2").arg(r.from).arg(5 - r.from)
                               : label(r));
            // The class cell sorts on r.from, so sorting that column restores class order, such as
            // decade start or weekday number.
            cells << QVector<Cell>{{label(r), double(r.from), {}, {}},
                                   whole(r.count),
                                   any ? percent(r.share) : none(),
                                   r.expectedShare ? percent(*r.expectedShare) : none()};
            // Bars use the share rounded as the table shows it, so bar and cell agree.
            observed << NumberOverview::rounded(r.share * 100, 1).toDouble();
            // A class with no expected share gets a zero-height expected bar.
            expected << (r.expectedShare
                             ? NumberOverview::rounded(*r.expectedShare * 100, 1).toDouble()
                             : 0);
        }
        m_patternModels.at(t)->setCells(cells);
        // The chart index matches the order buildPatternsSection appended the charts. It is only
        // used for the four charted tables.
        const int chart = t == OddEvenTable ? 0 : t == LowHighTable ? 1 : t == SumsTable ? 2 : 3;
        if (t == OddEvenTable || t == LowHighTable || t == SumsTable || t == ConsecutiveTable) {
            Charts::BarChart *c = m_patternCharts.at(chart);
            c->setAxisTitles(first, QStringLiteral("%"));
            c->setBars(categories,
                       {{shareTitle, CountBars, any ? observed : QVector<double>(rows.size(), 0)},
                        {expectedTitle, ExpectedBars, expected}});
            // Shorter, smaller category labels are never truncated.
            for (QAbstractAxis *axis : c->chart()->axes(Qt::Horizontal)) {
                QFont small = axis->labelsFont();
                small.setPointSizeF(7.5);
                axis->setLabelsFont(small);
                axis->setTruncateLabels(false);
            }
        }
    };
    const QString draws = NumberPatterns::text(PT::Draws);
    // Row from = 2 reads as two odd and three even numbers, since the five numbers split as from
    // and 5 - from.
    shares(OddEvenTable, NumberPatterns::text(PT::OddEven), draws, p.oddEven,
           [](const NumberPatterns::Row &r) {
               return NumberPatterns::text(PT::Odd).arg(r.from).arg(5 - r.from);
           });
    shares(LowHighTable, NumberPatterns::text(PT::LowHigh), draws, p.lowHigh,
           [](const NumberPatterns::Row &r) {
               return NumberPatterns::text(PT::Low).arg(r.from).arg(5 - r.from);
           });
    const auto span = [](const NumberPatterns::Row &r) {
        return QStringLiteral("%1-%2").arg(r.from).arg(r.to);
    };
    // Decade shares are counted over all numbers drawn, not over draws, so the count column is
    // headed Numbers.
    shares(DecadesTable, NumberPatterns::text(PT::Decade), NumberPatterns::text(PT::Numbers),
           p.decades, span);
    shares(SumsTable, NumberPatterns::text(PT::Sum), draws, p.sums, span);
    shares(ConsecutiveTable, NumberPatterns::text(PT::ConsecutivePairs), draws, p.consecutive,
           [](const NumberPatterns::Row &r) { return QString::number(r.from); });
    // Weekday rows carry from = 1 (Sunday) to 7; rules::WeekdayName gives their names.
    shares(WeekdaysTable, NumberPatterns::text(PT::Weekday), draws, p.weekdays,
           [](const NumberPatterns::Row &r) { return rules::WeekdayName(r.from); });

    // This builds six values: the three observed quartiles, "-" where there are none, then the
    // three expected ones.
    QStringList quartiles;
    for (const auto &q : p.sumQuartiles)
        quartiles << (q ? QString::number(*q) : QStringLiteral("-"));
    for (const int q : p.expectedSumQuartiles)
        quartiles << QString::number(q);
    QString sentence = NumberPatterns::text(PT::Quartiles);
    // QString::arg replaces the lowest-numbered placeholder left each time, so %1 to %3 get the
    // observed values and %4 to %6 the expected.
    for (const QString &q : std::as_const(quartiles))
        sentence = sentence.arg(q);
    m_patternNotes.at(0)->setText(sentence);

    OverviewTableModel *repeats = m_patternModels.at(RepeatsTable);
    repeats->setHeaders({NumberPatterns::text(PT::Combination), NumberPatterns::text(PT::Count),
                         NumberPatterns::text(PT::Dates)});
    QVector<QVector<Cell>> repeated;
    // Number-only repeats come first, then full-draw repeats, in one table.
    for (const QVector<NumberPatterns::Repeat> *list : {&p.repeatedNumbers, &p.repeatedDraws})
        for (const NumberPatterns::Repeat &r : *list) {
            const QString key = r.combination();
            QStringList dates;
            for (const QDate &d : r.dates)
                dates << rules::DateText(d);
            // The combination cell sorts on its position, so sorting that column restores this
            // order. The dates cell sorts on 0.
            repeated << QVector<Cell>{{key, double(repeated.size()), {}, {}},
                                      whole(r.dates.size()),
                                      {dates.join(QStringLiteral(", ")), 0, {}, {}}};
        }
    repeats->setCells(repeated);
    QStringList pairs;
    // The "no repeat" sentence appears only when both repeat lists are empty; the two pair counts
    // follow it either way.
    if (repeated.isEmpty())
        pairs << NumberPatterns::text(PT::NoRepeat);
    pairs << NumberPatterns::text(PT::NumberRepeats)
                 .arg(p.numberRepeatPairs)
                 .arg(NumberOverview::decimal(p.expectedNumberRepeatPairs, 4, locale))
          << NumberPatterns::text(PT::DrawRepeats)
                 .arg(p.drawRepeatPairs)
                 .arg(NumberOverview::decimal(p.expectedDrawRepeatPairs, 4, locale));
    // The sentences are joined with spaces into note 1, under the repeats table.
    m_patternNotes.at(1)->setText(pairs.join(QLatin1Char(' ')));
    // Note 2, under the weekday table, is a fixed text.
    m_patternNotes.at(2)->setText(NumberPatterns::text(PT::NoExpected));

    for (const int t : {MostNumberStarsTable, LeastNumberStarsTable}) {
        OverviewTableModel *model = m_patternModels.at(t);
        model->setHeaders({NumberPatterns::text(PT::NumberStar), NumberPatterns::text(PT::Count),
                           NumberPatterns::text(PT::Expected)});
        QVector<QVector<Cell>> rows;
        for (const NumberPatterns::NumberStar &ns :
             t == MostNumberStarsTable ? p.topNumberStars : p.bottomNumberStars)
            rows << QVector<Cell>{{QStringLiteral("%1 + %2").arg(ns.number).arg(ns.star),
                                   double(ns.number * 100 + ns.star),
                                   {},
                                   {}},
                                  whole(ns.count),
                                  decimal(ns.expected, 4)};
        model->setCells(rows);
    }

    for (const bool stars : {false, true}) {
        OverviewTableModel *model =
            m_patternModels.at(stars ? RecentStarsTable : RecentNumbersTable);
        QStringList headers{NumberOverview::text(stars ? OT::Star : OT::Number)};
        for (const NumberPatterns::Recent &r : p.recent)
            headers << NumberPatterns::text(PT::Months).arg(r.months)
                    << NumberPatterns::text(PT::ExpectedMonths).arg(r.months);
        model->setHeaders(headers);
        // Row i holds number or star i + 1, with a count and an expected column for each recent
        // window (3, 6 and 12 months).
        QVector<QVector<Cell>> rows(stars ? 12 : 50);
        for (int i = 0; i < rows.size(); ++i) {
            rows[i] << whole(i + 1);
            for (const NumberPatterns::Recent &r : p.recent) {
                const NumberPatterns::ItemCount &item = stars ? r.stars.at(i) : r.numbers.at(i);
                // A star its pool lacked in that window shows "-" for both count and expectation.
                if (item.drawable)
                    rows[i] << whole(item.count) << decimal(item.expected, 2);
                else
                    rows[i] << none() << none();
            }
        }
        model->setCells(rows);
    }
}

NumberOverview::Range OverviewPage::range() const
{
    return m_range;
}

int OverviewPage::recentCount() const
{
    // The spin box is read directly; it holds the same value that is kept in kept().recent.
    return m_recentSpin->value();
}

void OverviewPage::setRange(const NumberOverview::Range &range)
{
    // A range whose draws cannot be read leaves the one shown.
    const NumberOverview::Range shown = m_range;
    // The guard puts the previous range back if refresh leaves by an exception. Dismissing it
    // after a successful refresh keeps the new range.
    auto keepShown = qScopeGuard([this, shown] { m_range = shown; });
    m_range = range;
    refresh();
    keepShown.dismiss();
    // The range is kept only after success, so a failing range is not offered to windows opened
    // later.
    kept().range = range;
}

void OverviewPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show that is not spontaneous triggers this; later shows and window-system
    // shows do not. The refresh is handed to Commands::run rather than run inside the event.
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        Commands::run(this, [this] { refresh(); });
    }
}

void OverviewPage::refresh()
{
    // Setting the flag here too means a refresh made before the first show, for example through
    // setRange, keeps showEvent from queueing a second one.
    m_shown = true;
    m_figures = m_overview.compute(m_range, m_recentSpin->value());
    showFigures();
}

void OverviewPage::ActionLastExecute(int draws)
{
    // A range with no dates and last = draws takes the newest `draws` draws; 25 means the latest
    // 25.
    setRange({QDate(), QDate(), draws});
}

void OverviewPage::ActionAllDrawsExecute()
{
    // A default range means all draws.
    setRange({});
}

void OverviewPage::datesEdited()
{
    // Date changes that showFigures makes while filling the fields are ignored, or they would
    // start another refresh.
    if (m_settingDates)
        return;
    // Typed dates give a dated range with last = 0.
    setRange({m_fromEdit->date(), m_toEdit->date(), 0});
}

QTableView *OverviewPage::currentTable() const
{
    // A table holding the focus wins, found by walking up from the focus widget. This is the only
    // way a pattern table other than the first one gets copied.
    for (QWidget *w = focusWidget(); w && w != this; w = w->parentWidget())
        if (auto *view = qobject_cast<QTableView *>(w))
            return view;
    // Without a focused table, the current tab's main table is copied; the pairs and patterns tabs
    // give their first table.
    switch (m_sections->currentIndex()) {
    case 1:
        return m_starsTable;
    case 2:
        return m_pairTables.first();
    case 3:
        return m_pairMap;
    case 4:
        return m_testTable;
    case 5:
        return m_patternTables.first();
    default:
        return m_numbersTable;
    }
}

QString OverviewPage::tableText(const QTableView *view)
{
    // This is the view's model, the sorting proxy for makeTable tables, so rows are copied in the
    // order shown. The pair map has no proxy and copies in number order.
    const QAbstractItemModel *model = view->model();
    // Row titles are copied only when the vertical header is visible, as on the test table.
    const bool rowTitles = !view->verticalHeader()->isHidden();
    QStringList lines;
    QStringList fields;
    if (rowTitles)
        fields << QString();
    // The first line holds the column titles, after an empty field when there are row titles.
    for (int c = 0; c < model->columnCount(); ++c)
        fields << model->headerData(c, Qt::Horizontal).toString();
    lines << fields.join(QLatin1Char('\t'));
    for (int r = 0; r < model->rowCount(); ++r) {
        fields.clear();
        if (rowTitles)
            fields << model->headerData(r, Qt::Vertical).toString();
        for (int c = 0; c < model->columnCount(); ++c)
            fields << model->index(r, c).data().toString();
        lines << fields.join(QLatin1Char('\t'));
    }
    // Lines are joined with newlines and the text ends with one.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void OverviewPage::ActionCopyTableExecute()
{
    QGuiApplication::clipboard()->setText(tableText(currentTable()));
}

void OverviewPage::ActionPrintOverviewExecute()
{
    // Printing takes the page's range, its dates and last count, not the dates shown in the
    // fields.
    ReportHook::print(this, m_dm, ReportHook::Report::Statistics,
                      ReportHook::statisticsChoice(m_range.from, m_range.to, m_range.last));
}

void OverviewPage::showFigures()
{
    const NumberOverview::Figures &f = m_figures;
    m_summary->setText(f.draws > 0 ? NumberOverview::text(OT::RangeSummary)
                                         .arg(f.draws)
                                         .arg(rules::DateText(f.first), rules::DateText(f.last))
                                   : NumberOverview::text(OT::EmptyRange));
    // The damaged-draws line shows only when there are any.
    m_damaged->setText(f.damaged > 0 ? NumberOverview::text(OT::Damaged).arg(f.damaged)
                                     : QString());
    m_damaged->setVisible(f.damaged > 0);

    // The date fields show the dates asked for, or else the range's first and
    // last draw.
    m_settingDates = true;
    // The guard clears the flag on every way out of this function, so later edits by the user
    // refresh again.
    const auto restore = qScopeGuard([this] { m_settingDates = false; });
    const QDate from = m_range.from.isValid() ? m_range.from : f.first;
    const QDate to = m_range.to.isValid() ? m_range.to : f.last;
    // An empty range has no first or last draw; the fields keep their dates.
    if (from.isValid())
        m_fromEdit->setDate(from);
    if (to.isValid())
        m_toEdit->setDate(to);

    // The recent column's header names how many recent draws it counts.
    const QString recent = NumberOverview::text(OT::Recent).arg(f.recentDraws);
    for (const bool stars : {false, true}) {
        const QVector<NumberOverview::Item> &items = stars ? f.stars : f.numbers;
        OverviewTableModel *model = stars ? m_starsModel : m_numbersModel;
        model->setHeaders({NumberOverview::text(stars ? OT::Star : OT::Number),
                           NumberOverview::text(OT::Count), NumberOverview::text(OT::Share), recent,
                           NumberOverview::text(OT::Expected), NumberOverview::text(OT::Deviation),
                           NumberOverview::text(OT::Gap), NumberOverview::text(OT::AverageGap),
                           NumberOverview::text(OT::LongestGap)});
        QVector<QVector<Cell>> rows;
        QStringList categories;
        QVector<double> counts, expected;
        for (const NumberOverview::Item &item : items) {
            const auto share = item.share();
            // The row is nine "-" cells with only the star's value filled in.
            if (!item.drawable()) {
                // A star its pool did not have in the range: nothing to count.
                QVector<Cell> row(9, none());
                row[0] = whole(item.value);
                rows << row;
            } else {
                rows << QVector<Cell>{whole(item.value),
                                      whole(item.count),
                                      optionalDecimal(share, 1, 100),
                                      whole(item.recent),
                                      decimal(item.expected, 2),
                                      decimal(item.deviation(), 2),
                                      whole(item.gap),
                                      optionalDecimal(item.avgGap, 1),
                                      whole(item.maxGap)};
                // " %" is appended only to a real share, not to the "-" cell.
                if (share)
                    rows.last()[2].text += QStringLiteral(" %");
            }
            // Every item gets a bar, including stars their pool lacked.
            categories << QString::number(item.value);
            counts << double(item.count);
            // Expected bars use the table's two-decimal rounding.
            expected << NumberOverview::rounded(item.expected, 2).toDouble();
        }
        model->setCells(rows);
        Charts::BarChart *chart = stars ? m_starsChart : m_numbersChart;
        chart->setBars(categories, {{NumberOverview::text(OT::Count), CountBars, counts},
                                    {NumberOverview::text(OT::Expected), ExpectedBars, expected}});
        // Fifty numbers under one axis: small labels.
        for (QAbstractAxis *axis : chart->chart()->axes(Qt::Horizontal)) {
            QFont small = axis->labelsFont();
            // Fifty numbers get 6.5 point labels; twelve stars get 8.
            small.setPointSizeF(stars ? 8 : 6.5);
            axis->setLabelsFont(small);
            axis->setTruncateLabels(false);
        }
    }

    // The order matches m_pairModels from buildPairsSection.
    const QVector<NumberOverview::Pair> *pairLists[4] = {&f.topNumberPairs, &f.bottomNumberPairs,
                                                         &f.topStarPairs, &f.bottomStarPairs};
    for (int i = 0; i < 4; ++i) {
        QVector<QVector<Cell>> rows;
        for (const NumberOverview::Pair &p : *pairLists[i])
            rows << QVector<Cell>{
                {QStringLiteral("%1 - %2").arg(p.a).arg(p.b), double(p.a * 100 + p.b), {}, {}},
                whole(p.count),
                decimal(p.expected, 4)};
        m_pairModels.at(i)->setCells(rows);
    }

    // most starts at 1, so a range with no pairs divides by 1 and every cell stays white.
    qint64 most = 1;
    for (const qint64 count : f.numberPairs)
        most = std::max(most, count);
    QVector<QVector<Cell>> map;
    for (int a = 1; a <= 50; ++a) {
        QVector<Cell> row;
        for (int b = 1; b <= 50; ++b) {
            if (a == b) {
                // A number cannot pair with itself: the diagonal is grey and empty.
                row << Cell{QString(), 0, QColor(200, 200, 200), QString()};
                continue;
            }
            const qint64 count = f.numberPair(a, b);
            // The shade grows with the count. The busiest pair gets shade 235, colour (20, 138,
            // 255); half of that count gives 117 and (138, 197, 255); zero stays white.
            const int shade = int(235 * double(count) / double(most));
            row << Cell{QString::number(count), double(count),
                        QColor(255 - shade, 255 - shade / 2, 255),
                        QStringLiteral("%1 - %2: %3").arg(a).arg(b).arg(count)};
        }
        map << row;
    }
    m_pairMapModel->setCells(map);

    // The test table has fixed row titles, Numbers and Stars, shown by its vertical header.
    m_testModel->setHeaders({NumberOverview::text(OT::Statistic), NumberOverview::text(OT::Degrees),
                             NumberOverview::text(OT::PValue)},
                            {NumberOverview::text(OT::Numbers), NumberOverview::text(OT::Stars)});
    QVector<QVector<Cell>> tests;
    for (const NumberOverview::Test *t : {&f.numbersTest, &f.starsTest})
        tests << (t->available
                      ? QVector<Cell>{decimal(t->statistic, 4), whole(t->degrees), decimal(t->p, 4)}
                      : QVector<Cell>{none(), none(), none()});
    m_testModel->setCells(tests);
    m_numbersVerdict->setText(NumberOverview::verdict(f.numbersTest, OT::Numbers));
    QString stars = NumberOverview::verdict(f.starsTest, OT::Stars);
    // When stars were left out of the test, their count is appended to the stars verdict.
    if (f.starsTest.leftOut > 0)
        stars += QLatin1Char(' ') + NumberOverview::text(OT::LeftOut).arg(f.starsTest.leftOut);
    m_starsVerdict->setText(stars);
    // The patterns come last, from m_figures.patterns, which the same compute call filled.
    showPatterns();
}
