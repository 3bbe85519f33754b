/*
 * Shows one draw of the register at a time: its key, date and week, its numbers and stars marked
 * on pick grids, the bets of its slips, the official results grid, the first-prize country and the
 * prizes the slips won. Every move of TblDrawsEuro (arrows, key list, search, new or deleted draw)
 * is followed by ActLoadKeys, which repaints the controls from the current record and ends by
 * running ActPrizes. Edits go through the datasets' edit, post and cancel states; m_loading
 * silences the handlers while the window sets its own controls, and updateActions, run when idle,
 * enables the commands from those states. Importing and fetching results run behind a window-modal
 * progress dialog and return to the newest draw.
 */
#include "TdlgKeys.h"

#include "Accessibility.h"
#include "Actions.h"
#include "Commands.h"
#include "DateField.h"
#include "DrawStorage.h"
#include "FirstDrawDialog.h"
#include "GameRules.h"
#include "HeaderProxy.h"
#include "IdleUpdates.h"
#include "KeysMessages.h"
#include "LimitedTextEdit.h"
#include "MessageBoxes.h"
#include "PickButton.h"
#include "PickGrid.h"
#include "Pictures.h"
#include "PrizeEvaluation.h"
#include "PrizeTiers.h"
#include "PrizesWon.h"
#include "ReportHook.h"
#include "ResultsGrid.h"
#include "ResultsImport.h"
#include "TdlgDM1.h"
#include "TdlgSearch.h"
#include "TypedResults.h"
#include "WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <limits>

// Replaceable; by default it asks through FirstDrawDialog, opened on today's date, and on refusal
// returns false with the key and date left untouched.
std::function<bool(QWidget *, QString *, QDate *)> TdlgKeys::firstDrawAsker =
    [](QWidget *parent, QString *key, QDate *date) {
        FirstDrawDialog dialog(QDate::currentDate(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *key = dialog.contestKey();
        *date = dialog.date();
        return true;
    };

// The default setup lists every one of ResultsDownload's default sources.
std::function<ResultsDownload::Setup()> TdlgKeys::resultsSetup = [] {
    ResultsDownload::Setup setup;
    for (const QString &source : ResultsDownload::DefaultSources)
        setup.sources << QUrl(source);
    return setup;
};

// Left empty by default; tellWhatWon does nothing while it is unset.
std::function<void(const QString &, const QString &)> TdlgKeys::wonNotifier;

namespace {

// What the slips won in the draws an import or a fetch closed, on the
// desktop too when the program is not in front.
void tellWhatWon(const ResultsImport::Summary &summary)
{
    // Nothing goes to the desktop when nothing was won or while the program is in front, where the
    // import's own message box already shows it.
    if (summary.won.isEmpty() || !TdlgKeys::wonNotifier ||
        QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    TdlgKeys::wonNotifier(TdlgKeys::tr("Resultados oficiais registados"), summary.wonText());
}

} // namespace

// Replaceable; an empty path, as on cancel, makes ActImportResultsExecute do nothing.
std::function<QString(QWidget *)> TdlgKeys::importFileAsker = [](QWidget *parent) {
    return QFileDialog::getOpenFileName(parent, tr("Importar resultados oficiais"), QString(),
                                        tr("Resultados oficiais (*.csv);;Todos os ficheiros (*)"));
};

// The winner box is limited to the declared size of the "Vencedor" field of TblResultsEuro, so its
// text always fits the field.
TdlgKeys::TdlgKeys(TdlgDM1 &dm, PrizeComponent &component, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_component(component), m_keyList(new QComboBox(this)),
      m_date(new QDateEdit(this)), m_week(new QLabel(this)), m_link(new QLabel(this)),
      m_betsCaption(new QLabel(tr("Apostas"), this)),
      m_betsGrid(resultsGrid::makeGrid(this, QStringLiteral("JvDBGridApostas"))),
      m_resultsGrid(resultsGrid::makeGrid(this, QStringLiteral("JvDBGridResults"))),
      m_betsModel(new HeaderProxy(this)), m_resultsModel(new ResultsModel(this)),
      m_winner(new LimitedTextEdit(
          dm.TblResultsEuro->fieldDef(dm.TblResultsEuro->fieldIndex(QStringLiteral("Vencedor")))
              .size,
          this)),
      m_prizeList(new QListWidget(this))
{
    setObjectName(QStringLiteral("TdlgKeys"));
    setFixedSize(770, 680);

    // The actions must exist before the regions are built: the arrow buttons, toolbars and import
    // and fetch buttons take them as their actions.
    createActions();
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(10);

    // Left: the draw, its key and the toolbar.
    outer->addLayout(buildDrawColumn());
    // Right: bets, official results, winners' country and prize list.
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    buildBetsRegion(right);
    buildResultsRegion(right);
    buildWinnerAndPrizes(right);
    outer->addLayout(right, 1);
    // Connected after building: connectData uses the results grid's selection model, which exists
    // only once buildResultsRegion has set its model.
    connectKeyList();
    connectData();

    IdleUpdates::add(this, [this] { updateActions(); });
    // Opens the datasets and loads the newest draw before the controls are named for assistive
    // technology.
    FormShow();
    Accessibility::nameControls(this);
}

TdlgKeys::~TdlgKeys() = default;

void TdlgKeys::createActions()
{
    using Pictures::Tool;
    ActNewKey = Actions::create(this, "ActNewKey", tr("registar novo concurso"),
                                Pictures::tool(Tool::New), &TdlgKeys::ActNewKeyExecute);
    ActSaveKey = Actions::create(this, "ActSaveKey", tr("guardar"), Pictures::tool(Tool::Save),
                                 &TdlgKeys::ActSaveKeyExecute);
    ActCancelKey = Actions::create(this, "ActCancelKey", tr("cancelar"),
                                   Pictures::tool(Tool::Cancel), &TdlgKeys::ActCancelKeyExecute);
    ActDeleteKey = Actions::create(this, "ActDeleteKey", tr("eliminar chave"),
                                   Pictures::tool(Tool::Delete), &TdlgKeys::ActDeleteKeyExecute);
    ActPrintKey = Actions::create(this, "ActPrintKey", tr("imprimir a chave"),
                                  Pictures::tool(Tool::Print), &TdlgKeys::ActPrintKeyExecute);
    ActPrintAll = Actions::create(this, "ActPrintAll", tr("imprimir todas as chaves"),
                                  Pictures::tool(Tool::PrintAll), &TdlgKeys::ActPrintAllExecute);
    ActSearch = Actions::create(this, "ActSearch", tr("pesquisa de chave"),
                                Pictures::tool(Tool::Search), &TdlgKeys::ActSearchExecute);
    // The register is sorted newest first, so the next record is an older draw; it sits on the
    // left arrow and the prior record on the right.
    ActNextRecord =
        Actions::create(this, "ActNextRecord", tr("Anterior"), &TdlgKeys::ActNextRecordExecute);
    ActPriorRecord =
        Actions::create(this, "ActPriorRecord", tr("Seguinte"), &TdlgKeys::ActPriorRecordExecute);
    ActSaveResults = Actions::create(this, "ActSaveResults", tr("guardar"),
                                     Pictures::tool(Tool::Save), &TdlgKeys::ActSaveResultsExecute);
    ActCancelResults =
        Actions::create(this, "ActCancelResults", tr("cancelar"), Pictures::tool(Tool::Cancel),
                        &TdlgKeys::ActCancelResultsExecute);
    ActImportResults =
        Actions::create(this, "ActImportResults", tr("Importar resultados oficiais…"),
                        &TdlgKeys::ActImportResultsExecute);
    ActUpdateResults = Actions::create(this, "ActUpdateResults", tr("Actualizar resultados"),
                                       &TdlgKeys::ActUpdateResultsExecute);
    ActUpdateResults->setToolTip(
        tr("transfere os resultados oficiais mais recentes e regista os concursos novos"));
    // The toolbar's commands have keys, shown in their hints.
    Actions::setShortcut(ActNewKey, QKeySequence::New);
    Actions::setShortcut(ActSaveKey, QKeySequence::Save);
    Actions::setShortcut(ActCancelKey, QKeySequence(Qt::CTRL | Qt::Key_Z));
    Actions::setShortcut(ActDeleteKey, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Actions::setShortcut(ActSearch, QKeySequence::Find);
    Actions::setShortcut(ActPrintKey, QKeySequence::Print);
    Actions::setShortcut(ActPrintAll, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
}

QVBoxLayout *TdlgKeys::buildDrawColumn()
{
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
    // Editable so a key can be typed, but NoInsert keeps typed text out of the list;
    // connectKeyList handles what is typed.
    m_keyList->setObjectName(QStringLiteral("JvDBSearchComboBox"));
    m_keyList->setEditable(true);
    m_keyList->setInsertPolicy(QComboBox::NoInsert);
    m_keyList->setToolTip(tr("seleccione o sorteio"));
    m_keyList->setMinimumWidth(110);
    nav->addWidget(older);
    nav->addWidget(m_keyList, 1);
    nav->addWidget(newer);
    left->addLayout(nav);
    auto *dateLabel = new QLabel(tr("Data do sorteio:"), this);
    left->addWidget(dateLabel);
    m_date->setObjectName(QStringLiteral("JvDBDateEdit"));
    // Read only: the date changes only with the draw shown.
    DateField::prepareReadOnly(m_date);
    Accessibility::nameAfter(m_date, dateLabel);
    left->addWidget(m_date);
    m_week->setObjectName(QStringLiteral("JvlblWeek"));
    left->addWidget(m_week);

    // Both blocks keep their buttons' own spacing, as in the search window.
    left->addWidget(new QLabel(tr("5 Números"), this));
    auto *numbers = new PickGrid(PickButton::Kind::Number, {6, 2, {}, {}}, this);
    // Both grids send their clicks to KN_Click, which tells a number from a star by the button's
    // kind.
    Commands::connect(numbers, &PickGrid::clicked, this, &TdlgKeys::KN_Click);
    m_numbers = numbers->buttons();
    left->addWidget(numbers);
    left->addWidget(new QLabel(tr("2 Estrelas"), this));
    auto *stars = new PickGrid(PickButton::Kind::Star, {3, 2, {}, {}}, this);
    Commands::connect(stars, &PickGrid::clicked, this, &TdlgKeys::KN_Click);
    m_stars = stars->buttons();
    left->addWidget(stars);
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("KeysToolbar"));
    toolbar->setIconSize(QSize(22, 22));
    for (QAction *a :
         {ActNewKey, ActSaveKey, ActCancelKey, ActDeleteKey, ActPrintKey, ActPrintAll, ActSearch})
        toolbar->addAction(a);
    // The stretch pushes the import button and the toolbar to the bottom of the column.
    left->addStretch(1);
    auto *import = new QToolButton(this);
    import->setObjectName(QStringLiteral("ImportResultsButton"));
    import->setDefaultAction(ActImportResults);
    import->setToolButtonStyle(Qt::ToolButtonTextOnly);
    left->addWidget(import);
    left->addWidget(toolbar);
    return left;
}

void TdlgKeys::buildBetsRegion(QVBoxLayout *right)
{
    m_betsCaption->setObjectName(QStringLiteral("BetsCaption"));
    right->addWidget(m_betsCaption);
    {
        // The slip, the bet and its numbers and stars.
        QStringList fields = {QStringLiteral("Boletim"), QStringLiteral("A.Nome")};
        // The proxy shows only these fields, in this order: slip, name, then every bet number and
        // every bet star.
        for (int i = 1; i <= rules::MaxBetNumbers; ++i)
            fields << QStringLiteral("AN%1").arg(i);
        for (int i = 1; i <= rules::MaxBetStars; ++i)
            fields << QStringLiteral("AS%1").arg(i);
        m_betsModel->setFields(fields);
    }
    // The bets come from dsQryBets, which holds the bets of the draw on screen.
    m_betsModel->setSourceModel(m_dm.dsQryBets);
    m_betsGrid->setModel(m_betsModel);
    m_betsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_betsGrid->setFixedHeight(120);
    m_betsModel->setTitle(QStringLiteral("Boletim"), tr("Boletim"));
    m_betsModel->setTitle(QStringLiteral("A.Nome"), tr("Nome"));
    // Short titles N1, N2… and S1, S2… keep the many numbers and stars columns narrow.
    for (int i = 1; i <= rules::MaxBetNumbers; ++i)
        m_betsModel->setTitle(QStringLiteral("AN%1").arg(i), QStringLiteral("N%1").arg(i));
    for (int i = 1; i <= rules::MaxBetStars; ++i)
        m_betsModel->setTitle(QStringLiteral("AS%1").arg(i), QStringLiteral("S%1").arg(i));
    right->addWidget(m_betsGrid);
    Accessibility::nameAfter(m_betsGrid, m_betsCaption);
}

void TdlgKeys::buildResultsRegion(QVBoxLayout *right)
{
    auto *resultsHead = new QHBoxLayout;
    auto *resultsLabel = new QLabel(tr("Resultados oficiais do sorteio:"), this);
    resultsLabel->setObjectName(QStringLiteral("JvlblResult"));
    resultsHead->addWidget(resultsLabel);
    resultsHead->addStretch(1);
    // Beside the official results it brings.
    auto *fetch = new QToolButton(this);
    fetch->setObjectName(QStringLiteral("UpdateResultsButton"));
    fetch->setDefaultAction(ActUpdateResults);
    fetch->setToolButtonStyle(Qt::ToolButtonTextOnly);
    resultsHead->addWidget(fetch);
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
    // In the order of ResultColumn.
    m_resultsModel->setFields({QStringLiteral("Premios"), QStringLiteral("Acertos"),
                               QStringLiteral("N_Vencedores_Total"), QStringLiteral("Valor")});
    m_resultsModel->setSourceModel(m_dm.dsTblResultsEuro);
    m_resultsModel->setTitle(QStringLiteral("Premios"), tr("Prémios"));
    m_resultsModel->setTitle(QStringLiteral("Acertos"), tr("Acertos"));
    m_resultsModel->setTitle(QStringLiteral("N_Vencedores_Total"), tr("Vencedores"));
    m_resultsModel->setTitle(QStringLiteral("Valor"), tr("Valor"));
    m_resultsGrid->setModel(m_resultsModel);
    m_resultsGrid->setItemDelegate(new ResultsDelegate(
        this,
        [this](const QModelIndex &index, const QString &typed, QString *result) {
            // Accepts or refuses a typed value; on refusal the second callback receives the
            // message.
            return checkTypedResult(index, typed, result);
        },
        [this](const QPersistentModelIndex &index, const QString &typed, const QString &message) {
            // Told once the editor has closed; the editor then opens again
            // on the same cell with the text as typed. An editor closed by
            // leaving the window just opens again, without a message.
            const bool tell = isActiveWindow();
            // The window's activity is read at once, before the deferral, because it tells whether
            // the editor closed by leaving the window.
            QTimer::singleShot(0, this, [this, index, typed, message, tell] {
                Commands::guard(this, [&] {
                    if (tell)
                        MessageBoxes::warn(this, KeysMessage(KeysText::Attention), message);
                    // The persistent index turns invalid if the results rows went away before the
                    // timer fired; then nothing reopens.
                    if (!index.isValid())
                        return;
                    m_resultsGrid->setCurrentIndex(index);
                    // Given the typed text before the editor opens, so the player corrects it
                    // rather than typing again.
                    static_cast<ResultsDelegate *>(m_resultsGrid->itemDelegate())
                        ->retryWith(index, typed);
                    m_resultsGrid->edit(index);
                });
            });
        },
        m_resultsGrid));
    fitResultColumns();
    // A model reset rebuilds the header's sections, so the widths are set again on each one.
    connect(m_resultsModel, &QAbstractItemModel::modelReset, this, &TdlgKeys::fitResultColumns);
    // Any key pressed on a cell starts editing it.
    m_resultsGrid->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The filter on the grid blocks pasting and turns a typed '.' into the locale's decimal point.
    m_resultsGrid->installEventFilter(this);
    // Room for the thirteen result rows of a draw, 20 pixels each, plus 32 pixels.
    m_resultsGrid->setFixedHeight(13 * 20 + 32);
    right->addWidget(m_resultsGrid);
    Accessibility::nameAfter(m_resultsGrid, resultsLabel);
}

void TdlgKeys::buildWinnerAndPrizes(QVBoxLayout *right)
{
    auto *winnerLabel = new QLabel(tr("País vencedor do 1. prémio deste concurso:"), this);
    right->addWidget(winnerLabel);
    m_winner->setObjectName(QStringLiteral("LMDDBMemo"));
    m_winner->setFixedHeight(44);
    Accessibility::nameAfter(m_winner, winnerLabel);
    right->addWidget(m_winner);
    auto *prizesLabel = new QLabel(tr("Lista de prémios do concurso:"), this);
    right->addWidget(prizesLabel);
    m_prizeList->setObjectName(QStringLiteral("JvLBPrizes"));
    Accessibility::nameAfter(m_prizeList, prizesLabel);
    // A resize of the list's viewport makes the separator lines fit its new width.
    m_prizeList->viewport()->installEventFilter(this);
    right->addWidget(m_prizeList, 1);
}

void TdlgKeys::connectKeyList()
{
    auto loadListed = [this](int index) {
        // Ignored while the window fills or sets the list itself, and for index -1; a key the
        // register cannot locate loads nothing.
        if (m_loading || index < 0)
            return;
        if (m_dm.TblDrawsEuro->locate(QStringLiteral("Chave"), {m_keyList->itemText(index)}))
            ActLoadKeys();
    };
    // activated comes only from the player's choice, not from setCurrentIndex calls.
    Commands::connect(m_keyList, &QComboBox::activated, this, loadListed);
    // A key typed into the list: the list itself goes to a key it holds; any
    // other is told and the list returns to the draw shown.
    Commands::connect(m_keyList->lineEdit(), &QLineEdit::returnPressed, this, [this, loadListed] {
        if (m_loading)
            return;
        const QString typed = m_keyList->currentText().trimmed();
        // MatchFixedString matches the whole text without regard to case.
        const int index = m_keyList->findText(typed, Qt::MatchFixedString);
        if (index >= 0) {
            // An exact match is moved to by the combo box itself; only a key typed in another
            // case, or with spaces, needs setting and loading here.
            if (m_keyList->currentText() != m_keyList->itemText(index)) {
                m_keyList->setCurrentIndex(index);
                loadListed(index);
            }
            return;
        }
        MessageBoxes::inform(this, KeysMessage(KeysText::Attention),
                             tr("Não existe nenhum concurso com a chave %1.").arg(typed));
        // The list holds the keys in register order, so the record number is the index of the draw
        // shown; with no draw it is -1 and the edit text is emptied.
        const int shown = m_dm.TblDrawsEuro->recNo();
        m_keyList->setCurrentIndex(shown);
        m_keyList->setEditText(shown >= 0 ? m_keyList->itemText(shown) : QString());
    });
}

void TdlgKeys::connectData()
{
    // A new sort or new rows in the draws refill the key list.
    Commands::connectHandler(m_dm.TblDrawsEuro, &Dataset::layoutReset, this,
                             &TdlgKeys::fillKeyList);
    Commands::connectHandler(m_dm.TblResultsEuro, &Dataset::currentChanged, this,
                             &TdlgKeys::showWinnerText);
    Commands::connectHandler(m_dm.TblResultsEuro, &Dataset::layoutReset, this,
                             &TdlgKeys::showWinnerText);
    // A result row posted (saved, or left for another row) changes what the
    // draw's bets won: the prizes run again once the posting is over.
    Commands::connectHandler(m_dm.TblResultsEuro, &Dataset::stateChanged, this, [this] {
        const Dataset::State now = m_dm.TblResultsEuro->state();
        if (m_resultsState == Dataset::State::Edit && now == Dataset::State::Browse &&
            !m_prizesDue) {
            m_prizesDue = true;
            QTimer::singleShot(0, this, [this] {
                if (m_prizesDue)
                    Commands::guard(this, [this] { refreshPrizes(); });
            });
        }
        m_resultsState = now;
    });
    Commands::connectHandler(
        m_resultsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            // Only a row that differs moves the dataset: showWinnerText sets the grid from the
            // dataset, and equal rows end the exchange.
            if (current.isValid() && current.row() != m_dm.TblResultsEuro->recNo())
                m_dm.TblResultsEuro->moveTo(current.row());
        });
    Commands::connectHandler(m_winner, &QPlainTextEdit::textChanged, this, [this] {
        Dataset *results = m_dm.TblResultsEuro;
        // Without the m_loading check, showing a row's text through setPlainText would put the
        // results into edit.
        if (m_loading || !results->isActive() || results->recNo() < 0)
            return;
        // Each keystroke puts the row in edit, enabling its save and cancel.
        results->edit();
        // The box stops at the field's length; only an older, longer text is cut.
        results->field(QStringLiteral("Vencedor"))
            .setString(m_winner->toPlainText().left(
                static_cast<LimitedTextEdit *>(m_winner)->maxLength()));
    });
}

void TdlgKeys::FormShow()
{
    TdlgDM1 &dm = m_dm;
    // Closing and reopening reads the slips afresh.
    dm.TblBoletinsEuro->close();
    dm.TblBoletinsEuro->open();
    // The bets of the draw come from QryBets; the bets table keeps following
    // its slip, so a large register is not loaded whole here.
    dm.TblApostasEuro->open();
    dm.TblDrawsEuro->open();
    // Newest first, and on the newest draw, before the key list is filled, so list indexes follow
    // the record numbers.
    dm.TblDrawsEuro->setSort(QStringLiteral("Data DESC"));
    dm.TblDrawsEuro->first();
    fillKeyList();
    dm.TblResultsEuro->open();
    // Results sorted by key and then ID, so a draw's rows keep their order.
    dm.TblResultsEuro->setSort(QStringLiteral("Chave,ID ASC"));
    ActLoadKeys();
}

void TdlgKeys::fillKeyList()
{
    // Saved and restored rather than cleared, since ActLoadKeys calls this while it already holds
    // m_loading.
    const bool was = m_loading;
    m_loading = true;
    m_keyList->clear();
    Dataset *draws = m_dm.TblDrawsEuro;
    const int chave = draws->fieldIndex(QStringLiteral("Chave"));
    QStringList keys;
    for (int row = 0; row < draws->recordCount(); ++row)
        keys << draws->rowValue(row, chave).toString();
    m_keyList->addItems(keys);
    // The items follow the register's rows, so the record number is the list index.
    m_keyList->setCurrentIndex(draws->recNo());
    m_loading = was;
}

void TdlgKeys::ActLoadKeys()
{
    // Set while the controls are filled so their signals change no data; cleared unconditionally
    // at the end.
    m_loading = true;
    for (PickButton *b : qAsConst(m_numbers))
        b->setMarked(false);
    for (PickButton *b : qAsConst(m_stars))
        b->setMarked(false);
    NumbersKey.clear();
    StarsKey.clear();
    Dataset *draws = m_dm.TblDrawsEuro;
    if (draws->recNo() >= 0) {
        // The first seven fields are read as five numbers then two stars; a zero is an empty place
        // and is skipped, as on a draw whose key is not yet entered.
        for (int i = 0; i < 7; ++i) {
            const int value = draws->field(i).asInteger();
            if (value == 0)
                continue;
            if (i < 5) {
                if (PickButton *b = numberButton(value))
                    b->setMarked(true);
                // NumbersKey and StarsKey mirror the marked buttons: KN_Click toggles them and
                // ActSaveKeyExecute stores them.
                NumbersKey << QString::number(value);
            } else {
                if (PickButton *b = starButton(value))
                    b->setMarked(true);
                StarsKey << QString::number(value);
            }
        }
        const QDate date = draws->field(QStringLiteral("Data")).asDate();
        DateField::show(m_date, date);
        m_week->setText(rules::WeekLabel(date));
    } else {
        DateField::show(m_date, QDate());
        m_week->clear();
    }
    m_keyList->setCurrentIndex(draws->recNo());
    setResultsLink();
    showWinnerText();
    m_loading = false;
    // The prizes run after m_loading is cleared, as the last step of every load.
    ActPrizes();
}

void TdlgKeys::setResultsLink()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    if (draws->recNo() < 0) {
        m_link->clear();
        m_link->setToolTip(QString());
        m_link->setAccessibleName(QString());
        return;
    }
    // The results address with the draw's date appended as dd-MM-yyyy.
    const QString address =
        KeysMessage(KeysText::ResultsAddress) +
        draws->field(QStringLiteral("Data")).asDate().toString(QStringLiteral("dd-MM-yyyy"));
    // Light cyan, readable on the window's dark surface.
    m_link->setText(QStringLiteral("<a href=\"%1\" style=\"color: #7FE3FF;\">%1</a>")
                        .arg(address.toHtmlEscaped()));
    m_link->setToolTip(address);
    // Read as the address itself, not as its markup.
    m_link->setAccessibleName(address);
}

void TdlgKeys::showWinnerText()
{
    const bool was = m_loading;
    // Set while the winner box is filled so its textChanged does not edit the row.
    m_loading = true;
    Dataset *results = m_dm.TblResultsEuro;
    m_winner->setPlainText(results->isActive() && results->recNo() >= 0
                               ? results->field(QStringLiteral("Vencedor")).asString()
                               : QString());
    // The grid follows the current row and keeps its column, so a click on a
    // cell of another row leaves that cell current.
    const int row = results->recNo();
    const QModelIndex current = m_resultsGrid->currentIndex();
    // Moved only when the grid is on another row, which ends the exchange with the
    // currentRowChanged handler.
    if (row >= 0 && row < m_resultsModel->rowCount() && current.row() != row)
        m_resultsGrid->setCurrentIndex(
            m_resultsModel->index(row, current.isValid() ? current.column() : 0));
    m_loading = was;
}

bool TdlgKeys::checkTypedResult(const QModelIndex &index, const QString &typed,
                                QString *result) const
{
    Dataset *results = m_dm.TblResultsEuro;
    // The row's prize label names the row in the refusal message.
    const QString row =
        results->rowValue(index.row(), results->fieldIndex(QStringLiteral("Premios"))).toString();
    const QLocale locale;
    switch (index.column()) {
    case resultsGrid::ValueColumn:
        // An accepted value is shown in the locale's own form.
        if (const auto value = typedResults::tierValue(typed, locale)) {
            *result = value->toPlainText(locale);
            return true;
        }
        *result = tr("O valor do %1 não foi aceite: \"%2\".").arg(row, typed) + QLatin1Char('\r') +
                  tr("Escreva só algarismos, sem separador de milhares, com até 4 casas decimais "
                     "depois de \"%1\" (por exemplo %2).")
                      .arg(locale.decimalPoint(),
                           QStringLiteral("1234") + locale.decimalPoint() + QStringLiteral("56"));
        return false;
    case resultsGrid::WinnersColumn:
        if (const auto winners = typedResults::winners(typed)) {
            *result = QString::number(*winners);
            return true;
        }
        *result = tr("O número de vencedores do %1 não foi aceite: \"%2\".").arg(row, typed) +
                  QLatin1Char('\r') +
                  tr("Escreva um número inteiro de 0 a %1, só com algarismos.")
                      .arg(std::numeric_limits<int>::max());
        return false;
    // The other columns take the text as typed.
    default:
        *result = typed;
        return true;
    }
}

void TdlgKeys::ActPrizes()
{
    // Cleared first, so the list stays empty when the component is missing.
    m_prizeList->clear();
    WaitCursor waiting;
    // The separator length lets the listing's lines of '*' fill the list's width.
    const PrizesWon::Listing listing = PrizesWon(m_dm, m_component).ActPrizes(separatorLength());
    // The wait cursor ends before any message box.
    waiting.release();
    // The bets grid follows the draw on screen, whatever its state.
    m_betsCaption->setText(listing.betsCaption.isEmpty() ? tr("Apostas") : listing.betsCaption);
    m_betsGrid->resizeColumnsToContents();
    // Without the component the player is warned and no prizes are listed; the bets caption and
    // columns are already updated.
    if (listing.outcome == PrizesWon::Outcome::ComponentMissing) {
        MessageBoxes::warn(this, KeysMessage(KeysText::Attention),
                           KeysMessage(KeysText::MissingComponent));
        return;
    }
    m_prizeList->addItems(listing.lines);
}

int TdlgKeys::separatorLength() const
{
    // The list's text margins are those of any item view.
    const int margin =
        m_prizeList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_prizeList) + 1;
    const int star = qMax(1, m_prizeList->fontMetrics().horizontalAdvance(QLatin1Char('*')));
    // Worked example: a viewport 300 pixels wide, a margin of 2 and a '*' 7 pixels wide give (300
    // - 4 - 1) / 7 = 42 stars; qMax keeps at least one star on a very narrow list.
    return qMax(1, (m_prizeList->viewport()->width() - 2 * margin - 1) / star);
}

void TdlgKeys::fitSeparators()
{
    const QString line(separatorLength(), QLatin1Char('*'));
    for (int i = 0; i < m_prizeList->count(); ++i) {
        QListWidgetItem *item = m_prizeList->item(i);
        const QString text = item->text();
        // A non-empty line made only of '*' is a separator and takes the new length; other lines
        // stay as listed.
        if (!text.isEmpty() && text.count(QLatin1Char('*')) == text.size() && text != line)
            item->setText(line);
    }
}

void TdlgKeys::fitResultColumns()
{
    // The prizes, winners and value columns take their widest text: the
    // labels, the largest count a row holds and a value of hundreds of
    // millions; the hits column takes the rest.
    const QFontMetrics metrics(m_resultsGrid->font());
    // Both sides' focus margin plus one pixel, and one more for the grid line.
    const int margin = 2 * (m_resultsGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                nullptr, m_resultsGrid) +
                            1) +
                       (m_resultsGrid->showGrid() ? 1 : 0);
    QHeaderView *header = m_resultsGrid->horizontalHeader();
    // Before the model gives the grid its columns there are no sections to size.
    if (header->count() != resultsGrid::Columns)
        return;
    auto fit = [&](int column, const QStringList &texts) {
        // The delegate lays a text out a pixel or two wider than its
        // advance ("10th prize" lost its end): a little room to spare, and
        // never less than the rows shown ask for.
        int width =
            qMax(header->sectionSizeHint(column),
                 static_cast<QAbstractItemView *>(m_resultsGrid)->sizeHintForColumn(column));
        // Worked example: a label 80 pixels wide with a margin of 5 asks 88 pixels unless the
        // header or the rows shown ask more.
        for (const QString &text : texts)
            width = qMax(width, metrics.horizontalAdvance(text) + margin + 3);
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, width);
    };
    QStringList prizes;
    for (int k = 1; k <= rules::TierCount; ++k)
        prizes << rules::PrizeLabel(k);
    fit(resultsGrid::PrizeColumn, prizes);
    fit(resultsGrid::WinnersColumn,
        {static_cast<QStyledItemDelegate *>(m_resultsGrid->itemDelegate())
             ->displayText(qlonglong(std::numeric_limits<int>::max()), QLocale())});
    fit(resultsGrid::ValueColumn,
        {Money::fromEuros(190000000).toDisplay(QLocale())}); // the jackpot's cap
    // The hits column takes whatever width is left.
    header->setSectionResizeMode(resultsGrid::HitsColumn, QHeaderView::Stretch);
}

void TdlgKeys::information(KeysText entry, const QString &caption)
{
    MessageBoxes::inform(this, caption, KeysMessage(entry));
}

void TdlgKeys::KN_Click(PickButton *button)
{
    Dataset *draws = m_dm.TblDrawsEuro;
    // With no draw shown the clicks do nothing.
    if (draws->recNo() < 0)
        return;
    // Putting the draw in edit enables its save and cancel through updateActions.
    draws->edit();
    const bool number = button->kind() == PickButton::Kind::Number;
    const rules::KeyMark mark =
        rules::ToggleKeyMark(number ? NumbersKey : StarsKey, button->value(), number);
    // Only a number or star just added is marked; a full key leaves the button unmarked and warns.
    button->setMarked(mark == rules::KeyMark::Added);
    if (mark == rules::KeyMark::Full)
        information(KeysText::KeyHasFiveAndTwo, KeysMessage(KeysText::Attention));
}

void TdlgKeys::ActSaveKeyExecute()
{
    // A key DrawStorage refuses leaves the draw as it is on screen and the player is told of five
    // numbers and two stars.
    if (!DrawStorage(m_dm).ActSaveKey(NumbersKey, StarsKey)) {
        information(KeysText::KeyHasFiveAndTwo, KeysMessage(KeysText::Attention));
        return;
    }
    ActLoadKeys();
}

void TdlgKeys::ActCancelKeyExecute()
{
    // The draw's stored key is reloaded over the marks.
    m_dm.TblDrawsEuro->cancel();
    ActLoadKeys();
}

void TdlgKeys::ActNewKeyExecute()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    // The newest draw, as the list is newest first.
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
        QString why;
        const auto next = DrawStorage(m_dm).nextDraw(&why);
        if (!next) {
            // An empty reason means there is nothing to tell; the window is just reloaded.
            if (!why.isEmpty())
                MessageBoxes::warn(this, KeysMessage(KeysText::Attention), why);
            ActLoadKeys();
            return;
        }
        sChave = next->key;
        date = next->date;
        const auto answer =
            MessageBoxes::show(this, KeysMessage(KeysText::Attention),
                               LanguageDispatcher::question(KeysMessage(KeysText::RegisterTheDraw) +
                                                            QLatin1Char(' ') + sChave),
                               MessageBoxes::Type::Confirmation,
                               MessageBoxes::Yes | MessageBoxes::No, Sounds::DingDong);
        if (answer != MessageBoxes::Yes) {
            ActLoadKeys();
            return;
        }
    }
    // Registered with the key and date found above, then announced.
    DrawStorage(m_dm).ActNewKey(sChave, date);
    MessageBoxes::inform(this, KeysMessage(KeysText::Information),
                         KeysMessage(KeysText::DrawRegistered) + QLatin1Char(' ') + sChave +
                             QStringLiteral(".\r") + KeysMessage(KeysText::AfterTheDraw));
    ActLoadKeys();
}

void TdlgKeys::ActDeleteKeyExecute()
{
    DrawStorage storage(m_dm);
    const QString key = m_dm.TblDrawsEuro->field(QStringLiteral("Chave")).asString();
    if (!MessageBoxes::ask(this, KeysMessage(KeysText::Attention),
                           DrawStorage::deleteQuestion(key, storage.slipCount(key)))) {
        ActLoadKeys();
        return;
    }
    try {
        storage.ActDeleteKey();
    } catch (const std::exception &e) {
        // The list follows the register, whether the draw went or not.
        ActLoadKeys();
        Commands::report(ActDeleteKey, e);
        return;
    }
    ActLoadKeys();
}

void TdlgKeys::ActSearchExecute()
{
    {
        // Scoped so the dialog is gone before the draw is reloaded.
        TdlgSearch search(m_dm, window());
        search.exec();
    }
    // Back on the newest draw (the list is newest first).
    m_dm.TblDrawsEuro->first();
    ActLoadKeys();
}

void TdlgKeys::ActNextRecordExecute()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    // At the end of the register nothing moves.
    if (draws->eof())
        return;
    // Moving discards any unsaved change of the key.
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
    // A value still being typed belongs to the row; a refused one stops the save.
    if (!static_cast<ResultsDelegate *>(m_resultsGrid->itemDelegate())->commitOpenEditor() ||
        !m_dm.TblResultsEuro->isEditing())
        return;
    // Posted, then read again from the register before the prizes run.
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
    // ActPrizes can move the results row; the row number is kept to go back to it.
    const int row = results->recNo();
    ActPrizes();
    if (row >= 0)
        results->moveTo(row);
}

void TdlgKeys::ActCancelResultsExecute()
{
    // The open editor is discarded first, so its text is not written after the cancel.
    static_cast<ResultsDelegate *>(m_resultsGrid->itemDelegate())->discardOpenEditor();
    m_dm.TblResultsEuro->cancel();
    m_prizesDue = false; // nothing was saved
    showWinnerText();
}

namespace {

// A window-modal progress of the results commands, shown at once and kept
// up until it is closed.
void prepareProgress(QProgressDialog &progress, const QString &name, const QString &title)
{
    progress.setObjectName(name);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    // Shown at once, and neither reset nor closed on reaching its maximum, so it stays up between
    // reading the file and writing it.
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);
}

// Tells `progress` how far the work is (counts of any size, scaled to what a
// progress bar holds) and asks whether the player cancelled.
ResultsImport::Progress progressTeller(QProgressDialog &progress)
{
    return [&progress](qint64 done, qint64 total) {
        // Worked example: a total of 33554432 gives a scale of 335 + 1 = 336, a maximum of 99864,
        // and half the work a value of 49932; a total of 0 gives a scale of 1 and a maximum of 1.
        const qint64 scale = qMax<qint64>(1, total / 100000 + 1);
        progress.setMaximum(int(qMax<qint64>(1, total / scale)));
        progress.setValue(int(done / scale));
        // Lets the dialog paint and receive the cancel click while the work runs on this thread.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
}

} // namespace

void TdlgKeys::ActImportResultsExecute()
{
    const QString path = importFileAsker(this);
    if (path.isEmpty())
        return;
    QProgressDialog progress(tr("A importar resultados oficiais…"), KeysMessage(KeysText::Cancel),
                             0, 1, this);
    prepareProgress(progress, QStringLiteral("ImportProgress"), tr("Importar resultados oficiais"));
    // Progress is shown from the first byte read: reading a long file takes
    // a while before the first draw is written.
    const ResultsImport::Progress tell = progressTeller(progress);
    const ResultsImport::Parsed parsed = ResultsImport::parseFile(path, tell);
    // A cancel while reading is told in the same words as a cancel while writing.
    if (parsed.cancelled) {
        progress.close();
        ResultsImport::Summary cancelled;
        cancelled.cancelled = true;
        MessageBoxes::inform(this, KeysMessage(KeysText::Information), cancelled.text());
        return;
    }
    if (!parsed.isResultsFile) {
        progress.close();
        MessageBoxes::warn(this, KeysMessage(KeysText::Attention), parsed.notResultsReason);
        return;
    }
    ResultsImport import(m_dm, m_component);
    // A closed draw keeps its stored values unless the player says otherwise.
    ResultsImport::ClosedDraws closed = ResultsImport::ClosedDraws::Keep;
    const QVector<ResultsImport::Difference> differences = import.differences(parsed);
    if (!differences.isEmpty()) {
        // Hidden while the player is asked, and shown again for the writing.
        progress.hide();
        // "No" is the default answer; "Cancel" ends the import before anything is written.
        const auto answer = MessageBoxes::askOrCancel(
            this, KeysMessage(KeysText::Attention),
            tr("O ficheiro tem valores diferentes dos registados para %n concurso(s) fechado(s):",
               nullptr, int(differences.size())) +
                QLatin1Char('\r') + ResultsImport::differencesText(differences, 15) +
                QLatin1Char('\r') +
                tr("Substituir os valores registados pelos do ficheiro? Com \"Não\" os "
                   "concursos fechados ficam como estão e o resto é importado."),
            MessageBoxes::No);
        if (answer == MessageBoxes::Cancel)
            return;
        if (answer == MessageBoxes::Yes)
            closed = ResultsImport::ClosedDraws::Replace;
        progress.show();
    }
    ResultsImport::Summary summary;
    try {
        // The same teller, so the dialog goes on counting the writing.
        summary = import.run(parsed, tell, closed);
    } catch (const std::exception &e) {
        // Whatever the import did is in the list, also when it failed.
        progress.close();
        ActLoadKeys();
        Commands::report(ActImportResults, e);
        return;
    }
    progress.close();
    // The newest draw, which the import may have brought.
    m_dm.TblDrawsEuro->setSort(QStringLiteral("Data DESC"));
    m_dm.TblDrawsEuro->first();
    ActLoadKeys();
    // At most 20 refused rows are listed.
    QString said = summary.text(20);
    if (!summary.won.isEmpty())
        said += QStringLiteral("\r\r") + summary.wonText();
    tellWhatWon(summary);
    // Shown as a warning when any row was refused or the import was cancelled.
    MessageBoxes::show(this, KeysMessage(KeysText::Information), said,
                       summary.refused.isEmpty() && !summary.cancelled
                           ? MessageBoxes::Type::Information
                           : MessageBoxes::Type::Warning,
                       MessageBoxes::Ok, Sounds::Okay);
}

void TdlgKeys::ActUpdateResultsExecute()
{
    QProgressDialog progress(tr("A transferir os resultados oficiais…"),
                             KeysMessage(KeysText::Cancel), 0, 0, this);
    prepareProgress(progress, QStringLiteral("UpdateProgress"), tr("Actualizar resultados"));
    ResultsDownload download(resultsSetup());
    // Only the archives that can hold draws the register lacks.
    try {
        // Failing to read the register is reported and nothing is fetched.
        download.keepNeededFor(m_dm);
    } catch (const std::exception &e) {
        progress.close();
        Commands::report(ActUpdateResults, e);
        return;
    }
    connect(&download, &ResultsDownload::archiveStarted, &progress,
            [&progress](int index, int count, const QUrl &source) {
                // The archive's number and name are shown only when there is more than one.
                progress.setLabelText(
                    count > 1 ? tr("A transferir os resultados oficiais: arquivo %1 de %2 (%3)…")
                                    .arg(index + 1)
                                    .arg(count)
                                    .arg(ResultsDownload::Archive{source, {}}.name())
                              : tr("A transferir os resultados oficiais…"));
            });
    connect(&download, &ResultsDownload::progress, &progress, [&progress](qint64 got, qint64 all) {
        // Sizes in kilobytes: a progress bar counts in int.
        progress.setMaximum(all > 0 ? int(all / 1024 + 1) : 0);
        progress.setValue(int(got / 1024));
    });
    // The dialog's cancel button cancels the download.
    connect(&progress, &QProgressDialog::canceled, &download, &ResultsDownload::cancel);
    const ResultsDownload::Outcome outcome = download.run();
    // Any outcome other than Fetched ends here with its description; a cancel is told as
    // information, anything else as a warning.
    if (outcome != ResultsDownload::Outcome::Fetched) {
        progress.close();
        MessageBoxes::show(this, KeysMessage(KeysText::Attention), download.describe(outcome),
                           outcome == ResultsDownload::Outcome::Cancelled
                               ? MessageBoxes::Type::Information
                               : MessageBoxes::Type::Warning,
                           MessageBoxes::Ok, Sounds::Okay);
        return;
    }
    progress.setLabelText(tr("A registar os resultados oficiais…"));
    // The fetched results are registered with the same progress dialog counting.
    const ResultsDownload::Registered registered = ResultsDownload::registerResults(
        m_dm, m_component, download.results(), progressTeller(progress));
    progress.close();
    // The newest draw, which the fetch may have brought.
    m_dm.TblDrawsEuro->setSort(QStringLiteral("Data DESC"));
    m_dm.TblDrawsEuro->first();
    ActLoadKeys();
    // As after an import, the desktop is told what the slips won when the program is not in front.
    tellWhatWon(registered.summary);
    MessageBoxes::show(this, KeysMessage(KeysText::Information), registered.message,
                       registered.ok ? MessageBoxes::Type::Information
                                     : MessageBoxes::Type::Warning,
                       MessageBoxes::Ok, Sounds::Okay);
}

void TdlgKeys::updateActions()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    Dataset *results = m_dm.TblResultsEuro;
    const bool editing = draws->isEditing();
    ActSaveKey->setEnabled(editing);
    ActCancelKey->setEnabled(editing);
    ActNewKey->setEnabled(!editing);
    // Only a draw that is shown and not closed can be deleted.
    ActDeleteKey->setEnabled(draws->recNo() >= 0 &&
                             !draws->field(QStringLiteral("isClosed")).asBoolean());
    ActPrintKey->setEnabled(!draws->isEmpty());
    ActPrintAll->setEnabled(!draws->isEmpty());
    ActSearch->setEnabled(!editing);
    ActNextRecord->setEnabled(!draws->eof());
    ActPriorRecord->setEnabled(!draws->bof());
    // Saving the results needs the Edit state; cancelling takes any editing state.
    ActSaveResults->setEnabled(results->state() == Dataset::State::Edit);
    ActCancelResults->setEnabled(results->isEditing());
    // Importing and fetching wait until no draw or result is being edited.
    ActImportResults->setEnabled(!editing && !results->isEditing());
    ActUpdateResults->setEnabled(!editing && !results->isEditing());
}

void TdlgKeys::ActPrintKeyExecute()
{
    // The draw chosen in the draw selector.
    ReportHook::print(this, m_dm, ReportHook::Report::Key, m_keyList->currentText());
}

void TdlgKeys::ActPrintAllExecute()
{
    WaitCursor waiting;
    // The answer chooses the report: "Yes" prints the results too, "No" the keys alone, "Cancel"
    // nothing.
    const auto answer = MessageBoxes::show(
        this, KeysMessage(KeysText::Attention), KeysMessage(KeysText::PrintResultsToo),
        MessageBoxes::Type::Confirmation,
        MessageBoxes::Yes | MessageBoxes::No | MessageBoxes::Cancel, Sounds::DingDong);
    waiting.release();
    if (answer == MessageBoxes::Cancel)
        return;
    ReportHook::print(this, m_dm,
                      answer == MessageBoxes::Yes ? ReportHook::Report::AllKeysWithResults
                                                  : ReportHook::Report::AllKeys);
}

void TdlgKeys::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only an unsaved key is asked about; m_asking keeps a hide event arriving while the question
    // is open from asking again.
    if (m_asking || !m_dm.TblDrawsEuro->isEditing())
        return;
    m_asking = true;
    // Keeping what was typed is the safe answer here.
    if (MessageBoxes::ask(this, KeysMessage(KeysText::Attention),
                          KeysMessage(KeysText::ChangesNotSaved) + QStringLiteral("\r\r") +
                              KeysMessage(KeysText::SaveNow),
                          MessageBoxes::Yes))
        Commands::run(ActSaveKey, [this] { ActSaveKeyExecute(); });
    else
        Commands::run(ActCancelKey, [this] { ActCancelKeyExecute(); });
    // A key that could not be stored is not kept half-entered.
    if (m_dm.TblDrawsEuro->isEditing())
        m_dm.TblDrawsEuro->cancel();
    m_asking = false;
}

bool TdlgKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_prizeList->viewport() && event->type() == QEvent::Resize) {
        // The resize still goes on to the viewport.
        fitSeparators();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste) ||
            (key->key() == Qt::Key_V && key->modifiers() & Qt::ControlModifier)) {
            // Pasting into the results is not allowed; a text clipboard is
            // emptied. It is left holding an empty text rather than nothing:
            // a clipboard without any format makes the next paste into a text
            // box fail inside Qt.
            if (!QApplication::clipboard()->text().isEmpty())
                QApplication::clipboard()->setText(QString());
            // The paste key is consumed, so the grid never receives it.
            return true;
        }
        // A '.' becomes the locale's decimal point: in a locale with a comma, typing 12.5 enters
        // 12,5.
        if (key->text() == QLatin1String(".") && QLocale().decimalPoint() != QLatin1String(".")) {
            QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(),
                               QLocale().decimalPoint());
            // The new event passes this filter again, but its text is the locale's point, not '.',
            // so it is not replaced twice.
            QApplication::sendEvent(watched, &replaced);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
