#include "TdlgKeys.h"

#include "Accessibility.h"
#include "DrawStorage.h"
#include "FirstDrawDialog.h"
#include "GameRules.h"
#include "HeaderProxy.h"
#include "IdleUpdates.h"
#include "KeysMessages.h"
#include "MessageBoxes.h"
#include "PickButton.h"
#include "Pictures.h"
#include "PrizeEvaluation.h"
#include "PrizesWon.h"
#include "TdlgDM1.h"
#include "TdlgSearch.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The results grid: the first prize row in red once it has winners, odd tier
// rows on the tooltip colour.
class ResultsModel : public HeaderProxy
{
public:
    using HeaderProxy::HeaderProxy;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::ForegroundRole) {
            const int premios = sourceColumnOf(QStringLiteral("Premios"));
            const int winners = sourceColumnOf(QStringLiteral("N_Vencedores_Total"));
            const QString label = sourceModel()->index(index.row(), premios).data().toString();
            const int count =
                sourceModel()->index(index.row(), winners).data(Qt::EditRole).toInt();
            return QColor(label == KeysMessage(20) && count > 0 ? Qt::red : Qt::black);
        }
        if (role == Qt::BackgroundRole)
            return index.row() % 2 == 0 ? QVariant(QApplication::palette().color(QPalette::ToolTipBase))
                                        : QVariant(QColor(Qt::white));
        return HeaderProxy::data(index, role);
    }
};

// Paints the focused cell on the focus colour and lets the window watch the
// keys typed into an editor.
class ResultsDelegate : public QStyledItemDelegate
{
public:
    ResultsDelegate(QObject *keyWatcher, QObject *parent)
        : QStyledItemDelegate(parent), m_watcher(keyWatcher)
    {
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            editor->installEventFilter(m_watcher);
        return editor;
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (option.state & QStyle::State_HasFocus) {
            painter->fillRect(option.rect, QColor(57, 114, 196));
            QStyleOptionViewItem o = option;
            o.state &= ~QStyle::State_Selected;
            o.palette.setColor(QPalette::Text, Qt::white);
            o.backgroundBrush = QBrush(QColor(57, 114, 196));
            QStyledItemDelegate::paint(painter, o, index);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    QObject *m_watcher;
};

QTableView *makeGrid(QWidget *parent, const QString &name)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setHighlightSections(false);
    return grid;
}

} // namespace

std::function<bool(QWidget *, QString *, QDate *)> TdlgKeys::firstDrawAsker =
    [](QWidget *parent, QString *key, QDate *date) {
        FirstDrawDialog dialog(QDate::currentDate(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *key = dialog.contestKey();
        *date = dialog.date();
        return true;
    };

TdlgKeys::TdlgKeys(TdlgDM1 &dm, PrizeComponent &component, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_component(component), m_keyList(new QComboBox(this)),
      m_date(new QDateEdit(this)), m_week(new QLabel(this)), m_link(new QLabel(this)),
      m_betsCaption(new QLabel(tr("Apostas"), this)),
      m_betsGrid(makeGrid(this, QStringLiteral("JvDBGridApostas"))),
      m_resultsGrid(makeGrid(this, QStringLiteral("JvDBGridResults"))),
      m_betsModel(new HeaderProxy(this)), m_resultsModel(new ResultsModel(this)),
      m_winner(new QPlainTextEdit(this)), m_prizeList(new QListWidget(this))
{
    setObjectName(QStringLiteral("TdlgKeys"));
    setFixedSize(770, 680);

    auto action = [this](const char *name, const QString &hint, QIcon icon = QIcon()) {
        auto *a = new QAction(icon, hint, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        return a;
    };
    ActNewKey = action("ActNewKey", tr("registar novo concurso"), Pictures::tool(Pictures::Tool::New));
    ActSaveKey = action("ActSaveKey", tr("guardar"), Pictures::tool(Pictures::Tool::Save));
    ActCancelKey = action("ActCancelKey", tr("cancelar"), Pictures::tool(Pictures::Tool::Cancel));
    ActDeleteKey = action("ActDeleteKey", tr("eliminar chave"), Pictures::tool(Pictures::Tool::Delete));
    ActPrintKey = action("ActPrintKey", tr("imprimir a chave"), Pictures::tool(Pictures::Tool::Print));
    ActPrintAll = action("ActPrintAll", tr("imprimir todas as chaves"),
                         Pictures::tool(Pictures::Tool::PrintAll));
    ActSearch = action("ActSearch", tr("pesquisa de chave"), Pictures::tool(Pictures::Tool::Search));
    ActNextRecord = action("ActNextRecord", tr("Anterior"));
    ActPriorRecord = action("ActPriorRecord", tr("Seguinte"));
    ActSaveResults = action("ActSaveResults", tr("guardar"), Pictures::tool(Pictures::Tool::Save));
    ActCancelResults = action("ActCancelResults", tr("cancelar"),
                              Pictures::tool(Pictures::Tool::Cancel));
    connect(ActNewKey, &QAction::triggered, this, &TdlgKeys::ActNewKeyExecute);
    connect(ActSaveKey, &QAction::triggered, this, &TdlgKeys::ActSaveKeyExecute);
    connect(ActCancelKey, &QAction::triggered, this, &TdlgKeys::ActCancelKeyExecute);
    connect(ActDeleteKey, &QAction::triggered, this, &TdlgKeys::ActDeleteKeyExecute);
    connect(ActSearch, &QAction::triggered, this, &TdlgKeys::ActSearchExecute);
    connect(ActNextRecord, &QAction::triggered, this, &TdlgKeys::ActNextRecordExecute);
    connect(ActPriorRecord, &QAction::triggered, this, &TdlgKeys::ActPriorRecordExecute);
    connect(ActSaveResults, &QAction::triggered, this, &TdlgKeys::ActSaveResultsExecute);
    connect(ActCancelResults, &QAction::triggered, this, &TdlgKeys::ActCancelResultsExecute);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(10);

    // Left: the draw, its key and the toolbar.
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(new QLabel(tr("Concurso n."), this));
    auto *nav = new QHBoxLayout;
    auto *older = new QToolButton(this);
    older->setDefaultAction(ActNextRecord);
    older->setArrowType(Qt::LeftArrow);
    auto *newer = new QToolButton(this);
    newer->setDefaultAction(ActPriorRecord);
    newer->setArrowType(Qt::RightArrow);
    for (QToolButton *arrow : {older, newer}) {
        arrow->setFixedSize(30, 24);
        arrow->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    m_keyList->setObjectName(QStringLiteral("JvDBSearchComboBox"));
    m_keyList->setEditable(true);
    m_keyList->setInsertPolicy(QComboBox::NoInsert);
    m_keyList->setToolTip(tr("seleccione o sorteio"));
    m_keyList->setMinimumWidth(110);
    nav->addWidget(older);
    nav->addWidget(m_keyList, 1);
    nav->addWidget(newer);
    left->addLayout(nav);
    left->addWidget(new QLabel(tr("Data do sorteio:"), this));
    m_date->setObjectName(QStringLiteral("JvDBDateEdit"));
    m_date->setReadOnly(true);
    m_date->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    left->addWidget(m_date);
    m_week->setObjectName(QStringLiteral("JvlblWeek"));
    left->addWidget(m_week);

    left->addWidget(new QLabel(tr("5 Números"), this));
    auto *numbers = new QGridLayout;
    numbers->setSpacing(2);
    for (int n = 1; n <= 50; ++n) {
        auto *b = new PickButton(PickButton::Kind::Number, n, this);
        connect(b, &QToolButton::clicked, this, [this, b] { KN_Click(b); });
        numbers->addWidget(b, (n - 1) / 6, (n - 1) % 6);
        m_numbers << b;
    }
    left->addLayout(numbers);
    left->addWidget(new QLabel(tr("2 Estrelas"), this));
    auto *stars = new QGridLayout;
    stars->setSpacing(2);
    for (int s = 1; s <= 12; ++s) {
        auto *b = new PickButton(PickButton::Kind::Star, s, this);
        connect(b, &QToolButton::clicked, this, [this, b] { KN_Click(b); });
        stars->addWidget(b, (s - 1) / 3, (s - 1) % 3);
        m_stars << b;
    }
    auto *starRow = new QHBoxLayout;
    starRow->addLayout(stars);
    starRow->addStretch(1);
    left->addLayout(starRow);
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("KeysToolbar"));
    toolbar->setIconSize(QSize(22, 22));
    for (QAction *a : {ActNewKey, ActSaveKey, ActCancelKey, ActDeleteKey, ActPrintKey,
                       ActPrintAll, ActSearch})
        toolbar->addAction(a);
    left->addStretch(1);
    left->addWidget(toolbar);
    outer->addLayout(left);

    // Right: bets, official results, winners' country and prize list.
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    m_betsCaption->setObjectName(QStringLiteral("BetsCaption"));
    right->addWidget(m_betsCaption);
    {
        // The slip, the bet and its numbers and stars.
        QStringList fields = {QStringLiteral("Boletim"), QStringLiteral("A.Nome")};
        for (int i = 1; i <= 11; ++i)
            fields << QStringLiteral("AN%1").arg(i);
        for (int i = 1; i <= 12; ++i)
            fields << QStringLiteral("AS%1").arg(i);
        m_betsModel->setFields(fields);
    }
    m_betsModel->setSourceModel(m_dm.dsQryBets);
    m_betsGrid->setModel(m_betsModel);
    m_betsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_betsGrid->setFixedHeight(120);
    m_betsModel->setTitle(QStringLiteral("Boletim"), tr("Boletim"));
    m_betsModel->setTitle(QStringLiteral("A.Nome"), tr("Nome"));
    for (int i = 1; i <= 11; ++i)
        m_betsModel->setTitle(QStringLiteral("AN%1").arg(i), QStringLiteral("N%1").arg(i));
    for (int i = 1; i <= 12; ++i)
        m_betsModel->setTitle(QStringLiteral("AS%1").arg(i), QStringLiteral("S%1").arg(i));
    right->addWidget(m_betsGrid);

    auto *resultsHead = new QHBoxLayout;
    auto *resultsLabel = new QLabel(tr("Resultados oficiais do sorteio:"), this);
    resultsLabel->setObjectName(QStringLiteral("JvlblResult"));
    resultsHead->addWidget(resultsLabel);
    resultsHead->addStretch(1);
    auto *resultsBar = new QToolBar(this);
    resultsBar->setIconSize(QSize(18, 18));
    resultsBar->addAction(ActCancelResults);
    resultsBar->addAction(ActSaveResults);
    resultsHead->addWidget(resultsBar);
    right->addLayout(resultsHead);
    m_link->setObjectName(QStringLiteral("JvlblWeb"));
    m_link->setOpenExternalLinks(true);
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    right->addWidget(m_link);
    m_resultsModel->setFields({QStringLiteral("Premios"), QStringLiteral("Acertos"),
                               QStringLiteral("N_Vencedores_Total"), QStringLiteral("Valor")});
    m_resultsModel->setSourceModel(m_dm.dsTblResultsEuro);
    m_resultsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_resultsModel->setTitle(QStringLiteral("Premios"), tr("Prémios"));
    m_resultsModel->setTitle(QStringLiteral("Acertos"), tr("Acertos"));
    m_resultsModel->setTitle(QStringLiteral("N_Vencedores_Total"), tr("Vencedores"));
    m_resultsModel->setTitle(QStringLiteral("Valor"), tr("Valor"));
    m_resultsGrid->setModel(m_resultsModel);
    m_resultsGrid->setItemDelegate(new ResultsDelegate(this, m_resultsGrid));
    m_resultsGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed |
                                    QAbstractItemView::SelectedClicked);
    m_resultsGrid->installEventFilter(this);
    m_resultsGrid->setFixedHeight(13 * 20 + 32);
    right->addWidget(m_resultsGrid);
    right->addWidget(new QLabel(tr("País vencedor do 1. prémio deste concurso:"), this));
    m_winner->setObjectName(QStringLiteral("LMDDBMemo"));
    m_winner->setFixedHeight(44);
    right->addWidget(m_winner);
    right->addWidget(new QLabel(tr("Lista de prémios do concurso:"), this));
    m_prizeList->setObjectName(QStringLiteral("JvLBPrizes"));
    right->addWidget(m_prizeList, 1);
    outer->addLayout(right, 1);

    connect(m_keyList, &QComboBox::activated, this, [this](int index) {
        if (m_loading || index < 0)
            return;
        if (m_dm.TblDrawsEuro->locate(QStringLiteral("Chave"), {m_keyList->itemText(index)}))
            ActLoadKeys();
    });
    connect(m_dm.TblDrawsEuro, &Dataset::layoutReset, this, &TdlgKeys::fillKeyList);
    connect(m_dm.TblResultsEuro, &Dataset::currentChanged, this, &TdlgKeys::showWinnerText);
    connect(m_dm.TblResultsEuro, &Dataset::layoutReset, this, &TdlgKeys::showWinnerText);
    // A result row posted (saved, or left for another row) changes what the
    // draw's bets won: the prizes run again once the posting is over.
    connect(m_dm.TblResultsEuro, &Dataset::stateChanged, this, [this] {
        const Dataset::State now = m_dm.TblResultsEuro->state();
        if (m_resultsState == Dataset::State::Edit && now == Dataset::State::Browse &&
            !m_prizesDue) {
            m_prizesDue = true;
            QTimer::singleShot(0, this, [this] {
                if (m_prizesDue)
                    refreshPrizes();
            });
        }
        m_resultsState = now;
    });
    connect(m_resultsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() != m_dm.TblResultsEuro->recNo())
                    m_dm.TblResultsEuro->moveTo(current.row());
            });
    connect(m_winner, &QPlainTextEdit::textChanged, this, [this] {
        Dataset *results = m_dm.TblResultsEuro;
        if (m_loading || !results->isActive() || results->recNo() < 0)
            return;
        results->edit();
        results->field(QStringLiteral("Vencedor")).setString(m_winner->toPlainText().left(255));
    });

    IdleUpdates::add(this, [this] { updateActions(); });
    FormShow();
    Accessibility::nameControls(this);
}

TdlgKeys::~TdlgKeys() = default;

void TdlgKeys::FormShow()
{
    TdlgDM1 &dm = m_dm;
    dm.TblBoletinsEuro->close();
    dm.TblBoletinsEuro->open();
    // The bets of the draw come from QryBets; the bets table keeps following
    // its slip, so a large register is not loaded whole here.
    dm.TblApostasEuro->open();
    dm.TblDrawsEuro->open();
    dm.TblDrawsEuro->setSort(QStringLiteral("Data DESC"));
    dm.TblDrawsEuro->first();
    fillKeyList();
    dm.TblResultsEuro->open();
    dm.TblResultsEuro->setSort(QStringLiteral("Chave,ID ASC"));
    ActLoadKeys();
}

void TdlgKeys::fillKeyList()
{
    const bool was = m_loading;
    m_loading = true;
    m_keyList->clear();
    Dataset *draws = m_dm.TblDrawsEuro;
    const int chave = draws->fieldIndex(QStringLiteral("Chave"));
    QStringList keys;
    for (int row = 0; row < draws->recordCount(); ++row)
        keys << draws->rowValue(row, chave).toString();
    m_keyList->addItems(keys);
    m_keyList->setCurrentIndex(draws->recNo());
    m_loading = was;
}

void TdlgKeys::ActLoadKeys()
{
    m_loading = true;
    for (PickButton *b : qAsConst(m_numbers))
        b->setMarked(false);
    for (PickButton *b : qAsConst(m_stars))
        b->setMarked(false);
    NumbersKey.clear();
    StarsKey.clear();
    Dataset *draws = m_dm.TblDrawsEuro;
    if (draws->recNo() >= 0) {
        for (int i = 0; i < 7; ++i) {
            const int value = draws->field(i).asInteger();
            if (value == 0)
                continue;
            if (i < 5) {
                if (PickButton *b = numberButton(value))
                    b->setMarked(true);
                NumbersKey << QString::number(value);
            } else {
                if (PickButton *b = starButton(value))
                    b->setMarked(true);
                StarsKey << QString::number(value);
            }
        }
        const QDate date = draws->field(QStringLiteral("Data")).asDate();
        m_date->setDate(date);
        m_week->setText(rules::WeekLabel(date));
    } else {
        m_week->clear();
    }
    m_keyList->setCurrentIndex(draws->recNo());
    setResultsLink();
    showWinnerText();
    m_loading = false;
    ActPrizes();
}

void TdlgKeys::setResultsLink()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    if (draws->recNo() < 0) {
        m_link->clear();
        return;
    }
    const QString address = KeysMessage(55) +
                            draws->field(QStringLiteral("Data")).asDate().toString(
                                QStringLiteral("dd-MM-yyyy"));
    m_link->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    m_link->setToolTip(address);
}

void TdlgKeys::showWinnerText()
{
    const bool was = m_loading;
    m_loading = true;
    Dataset *results = m_dm.TblResultsEuro;
    m_winner->setPlainText(results->isActive() && results->recNo() >= 0
                               ? results->field(QStringLiteral("Vencedor")).asString()
                               : QString());
    if (results->recNo() >= 0)
        m_resultsGrid->selectRow(results->recNo());
    m_loading = was;
}

void TdlgKeys::ActPrizes()
{
    m_prizeList->clear();
    const int star = qMax(1, m_prizeList->fontMetrics().horizontalAdvance(QLatin1Char('*')));
    const int separator = qMax(200, m_prizeList->viewport()->width() - 16) / star;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrizesWon::Listing listing;
    try {
        listing = PrizesWon(m_dm, m_component).ActPrizes(separator);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // The bets grid follows the draw on screen, whatever its state.
    m_betsCaption->setText(listing.betsCaption.isEmpty() ? tr("Apostas") : listing.betsCaption);
    m_betsGrid->resizeColumnsToContents();
    if (listing.outcome == PrizesWon::Outcome::ComponentMissing) {
        MessageBoxes::show(this, KeysMessage(7), KeysMessage(0), MessageBoxes::Type::Warning,
                           MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    m_prizeList->addItems(listing.lines);
}

void TdlgKeys::information(int entry, const QString &caption)
{
    MessageBoxes::show(this, caption, KeysMessage(entry), MessageBoxes::Type::Information,
                       MessageBoxes::Ok, Sounds::Okay);
}

void TdlgKeys::KN_Click(PickButton *button)
{
    Dataset *draws = m_dm.TblDrawsEuro;
    if (draws->recNo() < 0)
        return;
    draws->edit();
    const bool number = button->kind() == PickButton::Kind::Number;
    QStringList &list = number ? NumbersKey : StarsKey;
    const QString text = QString::number(button->value());
    if (button->isMarked()) {
        button->setMarked(false);
        list.removeAll(text);
        return;
    }
    button->setMarked(true);
    list << text;
    if (list.size() > (number ? 5 : 2)) {
        button->setMarked(false);
        list.removeAll(text);
        information(11, KeysMessage(7));
    }
}

void TdlgKeys::ActSaveKeyExecute()
{
    if (!DrawStorage(m_dm).ActSaveKey(NumbersKey, StarsKey)) {
        information(11, KeysMessage(7));
        return;
    }
    ActLoadKeys();
}

void TdlgKeys::ActCancelKeyExecute()
{
    m_dm.TblDrawsEuro->cancel();
    ActLoadKeys();
}

void TdlgKeys::ActNewKeyExecute()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    draws->first();
    QDate date;
    if (draws->isEmpty()) {
        // No draw to follow: the player names the first one.
        if (!firstDrawAsker(this, &sChave, &date)) {
            ActLoadKeys();
            return;
        }
    } else {
        // Only a real date leads to the next draw.
        const auto next = DrawStorage(m_dm).nextDraw();
        if (!next) {
            ActLoadKeys();
            return;
        }
        sChave = next->key;
        date = next->date;
        const auto answer = MessageBoxes::show(
            this, KeysMessage(7), KeysMessage(9) + QLatin1Char(' ') + sChave + QStringLiteral(" ?"),
            MessageBoxes::Type::Confirmation, MessageBoxes::Yes | MessageBoxes::No,
            Sounds::DingDong);
        if (answer != MessageBoxes::Yes) {
            ActLoadKeys();
            return;
        }
    }
    DrawStorage(m_dm).ActNewKey(sChave, date);
    MessageBoxes::show(this, KeysMessage(1),
                       KeysMessage(2) + QLatin1Char(' ') + sChave + QStringLiteral(".\r") +
                           KeysMessage(3),
                       MessageBoxes::Type::Information, MessageBoxes::Ok, Sounds::Okay);
    ActLoadKeys();
}

void TdlgKeys::ActDeleteKeyExecute()
{
    DrawStorage storage(m_dm);
    const QString key = m_dm.TblDrawsEuro->field(QStringLiteral("Chave")).asString();
    const auto answer = MessageBoxes::show(
        this, KeysMessage(7), DrawStorage::deleteQuestion(key, storage.slipCount(key)),
        MessageBoxes::Type::Confirmation, MessageBoxes::No | MessageBoxes::Yes, Sounds::DingDong,
        MessageBoxes::No);
    if (answer != MessageBoxes::Yes) {
        ActLoadKeys();
        return;
    }
    try {
        storage.ActDeleteKey();
    } catch (...) {
        ActLoadKeys();
        throw;
    }
    ActLoadKeys();
}

void TdlgKeys::ActSearchExecute()
{
    {
        TdlgSearch search(m_dm, window());
        search.exec();
    }
    ActLoadKeys();
}

void TdlgKeys::ActNextRecordExecute()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    if (draws->eof())
        return;
    draws->cancel();
    draws->next();
    ActLoadKeys();
}

void TdlgKeys::ActPriorRecordExecute()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    if (draws->bof())
        return;
    draws->cancel();
    draws->prior();
    ActLoadKeys();
}

void TdlgKeys::ActSaveResultsExecute()
{
    m_dm.TblResultsEuro->post();
    m_dm.TblResultsEuro->refresh();
    refreshPrizes();
}

void TdlgKeys::refreshPrizes()
{
    // New tier values change what the draw's bets won and its ledger amount;
    // the results grid stays on the row the player was on.
    m_prizesDue = false;
    Dataset *results = m_dm.TblResultsEuro;
    const int row = results->recNo();
    ActPrizes();
    if (row >= 0)
        results->moveTo(row);
}

void TdlgKeys::ActCancelResultsExecute()
{
    m_dm.TblResultsEuro->cancel();
    m_prizesDue = false; // nothing was saved
    showWinnerText();
}

void TdlgKeys::updateActions()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    Dataset *results = m_dm.TblResultsEuro;
    const bool editing = draws->isEditing();
    ActSaveKey->setEnabled(editing);
    ActCancelKey->setEnabled(editing);
    ActNewKey->setEnabled(!editing);
    ActDeleteKey->setEnabled(draws->recNo() >= 0 &&
                             !draws->field(QStringLiteral("isClosed")).asBoolean());
    // Printing comes with the report layouts.
    ActPrintKey->setEnabled(false);
    ActPrintAll->setEnabled(false);
    ActSearch->setEnabled(!editing);
    ActNextRecord->setEnabled(!draws->eof());
    ActPriorRecord->setEnabled(!draws->bof());
    ActSaveResults->setEnabled(results->state() == Dataset::State::Edit);
    ActCancelResults->setEnabled(results->isEditing());
}

void TdlgKeys::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_asking || !m_dm.TblDrawsEuro->isEditing())
        return;
    m_asking = true;
    const auto answer = MessageBoxes::show(
        this, KeysMessage(7), KeysMessage(18) + QStringLiteral("\r\r") + KeysMessage(19),
        MessageBoxes::Type::Confirmation, MessageBoxes::Yes | MessageBoxes::No, Sounds::DingDong,
        MessageBoxes::Yes);
    if (answer == MessageBoxes::Yes)
        ActSaveKeyExecute();
    else
        ActCancelKeyExecute();
    // A key that could not be stored is not kept half-entered.
    if (m_dm.TblDrawsEuro->isEditing())
        m_dm.TblDrawsEuro->cancel();
    m_asking = false;
}

bool TdlgKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste) ||
            (key->key() == Qt::Key_V && key->modifiers() & Qt::ControlModifier)) {
            // Pasting into the results is not allowed; a text clipboard is emptied.
            if (!QApplication::clipboard()->text().isEmpty())
                QApplication::clipboard()->clear();
            return true;
        }
        if (key->text() == QLatin1String(".") && QLocale().decimalPoint() != QLatin1String(".")) {
            QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(),
                               QLocale().decimalPoint());
            QApplication::sendEvent(watched, &replaced);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
