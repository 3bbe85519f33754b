#include "TdlgSearch.h"

#include "Accessibility.h"
#include "Actions.h"
#include "Commands.h"
#include "GameRules.h"
#include "IdleUpdates.h"
#include "KeySearch.h"
#include "Money.h"
#include "MultipleBets.h"
#include "PickButton.h"
#include "PickGrid.h"
#include "PrizeTiers.h"
#include "ProgramError.h"
#include "SearchList.h"
#include "TdlgDM1.h"
#include "TdlgMSN.h"
#include "WaitCursor.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char *sourceOf(TdlgSearch::Text text)
{
    using Text = TdlgSearch::Text;
    switch (text) {
    case Text::Attention:
        return QT_TRANSLATE_NOOP("TdlgSearch", "Atenção");
    case Text::Information:
        return QT_TRANSLATE_NOOP("TdlgSearch", "Informação");
    case Text::Searching:
        return QT_TRANSLATE_NOOP("TdlgSearch", "Pesquisa em curso, aguarde por favor...");
    case Text::TitleNumber:
        return QT_TRANSLATE_NOOP("TdlgSearch", "NÚMERO");
    case Text::TitleContest:
        return QT_TRANSLATE_NOOP("TdlgSearch", "CONCURSO");
    case Text::TitleDate:
        return QT_TRANSLATE_NOOP("TdlgSearch", "DATA");
    case Text::TitleHits:
        return QT_TRANSLATE_NOOP("TdlgSearch", "ACERTOS");
    case Text::TitlePrize:
        return QT_TRANSLATE_NOOP("TdlgSearch", "PRÉMIO");
    case Text::TitleValue:
        return QT_TRANSLATE_NOOP("TdlgSearch", "VALOR");
    }
    return "";
}
const char *const FirstPrize = QT_TRANSLATE_NOOP("TdlgSearch", "1. PRÉMIO");

// Title cells on light blue, centred on one line.
class TitleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.row() == 0 && index.data(Qt::UserRole).toBool()) {
            painter->fillRect(option.rect, QColor(153, 217, 234));
            painter->setPen(Qt::black);
            painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine,
                              index.data().toString());
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

bool isPlainDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The width of the widest text of each column. Texts that differ only in
// their digits are as wide as each other when every digit is as wide as "0"
// beside each character it stands beside in them (no kerning sets one
// apart); then the widest of thousands of numbers, dates and amounts takes a
// few measurements. In a font where that does not hold, every distinct text
// is measured.
QVector<int> widestTexts(const QFontMetrics &metrics, const QVector<QStringList> &columns)
{
    // Characters beside a digit, on either side (a null one: the text's end).
    QSet<QChar> before, after;
    bool asciiBefore[128] = {}, asciiAfter[128] = {};
    const auto note = [](QChar c, bool *ascii, QSet<QChar> &others) {
        if (c.unicode() < 128)
            ascii[c.unicode()] = true;
        else
            others.insert(c);
    };
    for (const QStringList &texts : columns)
        for (const QString &text : texts)
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (!isPlainDigit(text.at(i)))
                    continue;
                note(i > 0 ? text.at(i - 1) : QChar(), asciiBefore, before);
                note(i + 1 < text.size() ? text.at(i + 1) : QChar(), asciiAfter, after);
            }
    for (int c = 0; c < 128; ++c) {
        if (asciiBefore[c] || isPlainDigit(QLatin1Char(char(c))))
            before.insert(QLatin1Char(char(c)));
        if (asciiAfter[c] || isPlainDigit(QLatin1Char(char(c))))
            after.insert(QLatin1Char(char(c)));
    }
    const auto width = [&metrics](QChar a, QChar b) {
        QString pair;
        if (!a.isNull())
            pair += a;
        if (!b.isNull())
            pair += b;
        return metrics.horizontalAdvance(pair);
    };
    bool digitsAlike = true;
    for (char d = '1'; d <= '9' && digitsAlike; ++d) {
        for (const QChar x : qAsConst(before))
            digitsAlike = digitsAlike && width(x, QLatin1Char(d)) == width(x, QLatin1Char('0'));
        for (const QChar x : qAsConst(after))
            digitsAlike = digitsAlike && width(QLatin1Char(d), x) == width(QLatin1Char('0'), x);
    }
    QVector<int> widest;
    QString shape; // written over for each text: no copy made for most of them
    for (const QStringList &texts : columns) {
        QSet<QString> measured;
        QString last; // the shape before: rows side by side are mostly alike
        int most = 0;
        for (const QString &text : texts) {
            if (!digitsAlike) {
                shape = text;
            } else {
                shape.resize(text.size());
                QChar *to = shape.data();
                for (const QChar c : text)
                    *to++ = isPlainDigit(c) ? QLatin1Char('0') : c;
            }
            if (shape == last || measured.contains(shape))
                continue;
            measured.insert(shape);
            last = shape;
            most = qMax(most, metrics.horizontalAdvance(shape));
        }
        widest << most;
    }
    return widest;
}

} // namespace

QString TdlgSearch::prizeCaption(int tier)
{
    return tier == 1 ? QCoreApplication::translate("TdlgSearch", FirstPrize)
                     : rules::PrizeLabel(tier);
}

QString TdlgSearch::message(Text text)
{
    return QCoreApplication::translate("TdlgSearch", sourceOf(text));
}

QStringList TdlgSearch::columnTitles()
{
    return {message(Text::TitleNumber), message(Text::TitleContest), message(Text::TitleDate),
            message(Text::TitleHits),   message(Text::TitlePrize),   message(Text::TitleValue)};
}

TdlgSearch::TdlgSearch(TdlgDM1 &dm, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_dm(dm), m_mainWindow(mainWindow), m_grid(new QTableView(this)), m_list(new SearchList(this))
{
    // The draws are read in the background while the window is built and
    // shown, ready for the first search.
    try {
        m_dm.DrawVerdicts.readAhead(m_dm.ConnectionKeys, m_dm.keysPath());
    } catch (const ProgramError &) {
        // The search reads them itself, and reports what went wrong.
    }
    setObjectName(QStringLiteral("TdlgSearch"));
    setWindowTitle(tr("Pesquisa de chave"));
    setFixedSize(570, 530);
    setModal(true);

    ActionSearch = Actions::create(this, "ActionSearch", tr("Verificar prémios"),
                                   &TdlgSearch::ActionSearchExecute);

    auto *column = new QVBoxLayout(this);
    auto *click = new QLabel(tr("Clique em 5 números e 2 estrelas e verifique se essa combinação "
                                "já foi premiada."),
                             this);
    click->setObjectName(QStringLiteral("JvlblClick"));
    click->setWordWrap(true);
    column->addWidget(click);

    column->addLayout(buildPicks());
    auto *listLabel = buildGrid();
    column->addWidget(listLabel);
    column->addWidget(m_grid, 1);

    // Below the top and right of the left edge of the main window, and there it stays.
    if (m_mainWindow)
        m_place = m_mainWindow->frameGeometry().topLeft() + QPoint(200, 80);
    move(m_place);

    // The search reads the draws file through statements of its own (oldest
    // draw first, results in tier order): the shared draws and results
    // tables, and the windows bound to them, are left as they are.

    // The keyboard starts on the picks and meets the list of what was found
    // after the commands.
    if (auto *close = findChild<QPushButton *>(QStringLiteral("CloseButton")))
        setTabOrder(close, m_grid);
    if (!m_numbers.isEmpty())
        m_numbers.first()->setFocus(Qt::OtherFocusReason);

    IdleUpdates::add(this, [this] { updateActions(); });
    updateActions();
    Accessibility::nameControls(this);
}

QHBoxLayout *TdlgSearch::buildPicks()
{
    // The buttons as in the draws window: numbers in rows of six, stars in
    // rows of three, at their own size; the two blocks side by side.
    auto *picks = new QHBoxLayout;
    picks->setSpacing(16);
    auto *numbersBox = new QVBoxLayout;
    numbersBox->addWidget(new QLabel(tr("5 Números"), this));
    auto *numbers = new PickGrid(PickButton::Kind::Number, {6, 2, {}, {}}, this);
    Commands::connect(numbers, &PickGrid::clicked, this, &TdlgSearch::KN_Click);
    m_numbers = numbers->buttons();
    numbersBox->addWidget(numbers);
    numbersBox->addStretch(1);
    picks->addLayout(numbersBox);
    auto *starsBox = new QVBoxLayout;
    starsBox->addWidget(new QLabel(tr("2 Estrelas"), this));
    auto *stars = new PickGrid(PickButton::Kind::Star, {3, 2, {}, {}}, this);
    Commands::connect(stars, &PickGrid::clicked, this, &TdlgSearch::KN_Click);
    m_stars = stars->buttons();
    starsBox->addWidget(stars);
    starsBox->addStretch(1);
    picks->addLayout(starsBox);
    auto *buttons = new QVBoxLayout;
    auto *search = new QPushButton(this);
    search->setObjectName(QStringLiteral("SearchButton"));
    search->setText(ActionSearch->text());
    connect(search, &QPushButton::clicked, ActionSearch, &QAction::trigger);
    connect(ActionSearch, &QAction::changed, search,
            [search, this] { search->setEnabled(ActionSearch->isEnabled()); });
    auto *close = new QPushButton(tr("Fechar"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(search);
    buttons->addWidget(close);
    buttons->addStretch(1);
    picks->addLayout(buttons);
    return picks;
}

QLabel *TdlgSearch::buildGrid()
{
    auto *listLabel = new QLabel(tr("Lista de prémios encontrados nos sorteios:"), this);
    listLabel->setObjectName(QStringLiteral("JvlblList"));
    m_grid->setObjectName(QStringLiteral("JvStringGrid"));
    m_grid->setModel(m_list);
    Accessibility::nameAfter(m_grid, listLabel);
    // The titles are drawn in the first row; the hidden header carries them
    // too, for assistive technology.
    m_list->setHeaders(columnTitles());
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegate(new TitleDelegate(m_grid));
    m_grid->setStyleSheet(QStringLiteral("QTableView { background: white; color: black; }"));
    return listLabel;
}

TdlgSearch::~TdlgSearch() = default;

void TdlgSearch::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (m_mainWindow && pos() != m_place && isVisible())
        move(m_place);
}

void TdlgSearch::updateActions()
{
    ActionSearch->setEnabled(NumbersKey.size() == 5 && StarsKey.size() == 2);
}

QString TdlgSearch::cell(int row, int column) const
{
    return m_list->text(row, column);
}

void TdlgSearch::clearGrid()
{
    m_list->clear();
}

void TdlgSearch::KN_Click(PickButton *button)
{
    clearGrid();
    const bool number = button->kind() == PickButton::Kind::Number;
    const rules::KeyMark mark =
        rules::ToggleKeyMark(number ? NumbersKey : StarsKey, button->value(), number);
    if (mark != rules::KeyMark::Full)
        button->setMarked(mark == rules::KeyMark::Added);
    updateActions();
}

void TdlgSearch::ActionSearchExecute()
{
    rules::SortNumberTexts(NumbersKey);
    rules::SortNumberTexts(StarsKey);
    const int widths[] = {80, 90, 80, 90, 90, 110};
    QVector<QStringList> columns;
    const QStringList titles = columnTitles();
    for (int c = 0; c < SearchList::Columns; ++c) {
        m_grid->setColumnWidth(c, widths[c]);
        columns.append({titles.at(c)});
    }
    // The titles while the search runs.
    m_list->setRows(columns);

    WaitCursor waiting;
    ShowWaitNotice(m_mainWindow ? m_mainWindow : this);
    rules::DrawKey combination;
    for (int i = 0; i < rules::BetNumbers; ++i)
        combination.numbers[size_t(i)] = NumbersKey.at(i).toInt();
    for (int i = 0; i < 2; ++i)
        combination.stars[size_t(i)] = StarsKey.at(i).toInt();
    const QVector<SearchHit> hits = SearchKey(m_dm, combination);
    // Every row at once, drawn once when all are there.
    const QLocale locale;
    const MoneyDisplay amount(locale);
    const rules::DateTexts dateText(locale);
    QString hitsLabels[rules::TierCount + 1], captions[rules::TierCount + 1];
    for (int tier = 1; tier <= rules::TierCount; ++tier) {
        hitsLabels[tier] = rules::ShortHitsLabel(tier);
        captions[tier] = prizeCaption(tier);
    }
    m_grid->setUpdatesEnabled(false);
    for (QStringList &column : columns)
        column.reserve(1 + hits.size());
    for (const SearchHit &hit : hits) {
        columns[0] << QString::number(hit.drawId);
        columns[1] << hit.contestKey;
        columns[2] << dateText(hit.date);
        columns[3] << hitsLabels[hit.tier];
        columns[4] << captions[hit.tier];
        columns[5] << amount(hit.value);
    }
    // A column is as wide as designed, or as its longest text in the
    // language ("COMBINAZIONE"), with room for the cell's margins.
    const QVector<int> widest = widestTexts(QFontMetrics(m_grid->font()), columns);
    for (int c = 0; c < SearchList::Columns; ++c)
        m_grid->setColumnWidth(c, qMax(widths[c], widest.at(c) + 12));
    m_list->setRows(std::move(columns));
    m_grid->setUpdatesEnabled(true);
    waiting.release();
}
