/*
 * Lets the player mark the bets of a draw: draw and slip selectors, five columns of number and
 * star buttons, a display-only bet-type panel and a random-bets panel. Button clicks go through
 * Click into the SlipModel m_slip; showSlip copies the model onto the buttons, and EvaluateSlip
 * copies its evaluation onto the panel. The current rows of the draws and slips tables decide what
 * is shown, SlipStorage loads and stores, and the edit state of the slips table marks unsaved
 * changes. Moving to another draw or slip, opening the reduced-system dialog and hiding the window
 * all pass through AskSaveChanges first; updateActions refreshes action states on idle.
 */
#include "TdlgBets.h"

#include "Accessibility.h"
#include "Actions.h"
#include "BetsMessages.h"
#include "Commands.h"
#include "DateField.h"
#include "IdleUpdates.h"
#include "MessageBoxes.h"
#include "MultipleBets.h"
#include "PickButton.h"
#include "PickGrid.h"
#include "Pictures.h"
#include "RandomBets.h"
#include "ReportHook.h"
#include "SlipStorage.h"
#include "TdlgDM1.h"
#include "TdlgWheel.h"
#include "TwinkleLabel.h"
#include "VisualStyle.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A caption turned by 90 degrees.
class TurnedLabel : public QWidget
{
public:
    // The width is fixed because, once turned, the text runs along the widget's height.
    TurnedLabel(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        setAccessibleName(text);
        setFixedWidth(18);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // The origin moves to the bottom-left corner and turns a quarter back, so the text reads
        // upwards; the rectangle swaps height and width because its x axis now runs up the widget.
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

// Entry i offers i + 1 simple bets, the count ActGerarBetsExecute passes on; QT_TRANSLATE_NOOP
// only marks the texts, which are translated when the combo box is filled.
const char *const SimpleItems[] = {
    QT_TRANSLATE_NOOP("TdlgBets", "1 APOSTA"),  QT_TRANSLATE_NOOP("TdlgBets", "2 APOSTAS"),
    QT_TRANSLATE_NOOP("TdlgBets", "3 APOSTAS"), QT_TRANSLATE_NOOP("TdlgBets", "4 APOSTAS"),
    QT_TRANSLATE_NOOP("TdlgBets", "5 APOSTAS"),
};

} // namespace

TdlgBets::TdlgBets(TdlgDM1 &dm, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_draws(new QComboBox(this)), m_slips(new QComboBox(this)),
      m_date(new QDateEdit(this)), m_cost(new QLabel(this)),
      m_rbMult(new QRadioButton(tr("Múltiplas"), this)),
      m_rbSimple(new QRadioButton(tr("Simples"), this)), m_apMultip(new QLabel(this)),
      m_valorMult(new QLabel(this)), m_apSimple(new QLabel(this)), m_valorSimple(new QLabel(this)),
      m_randomSimple(new QRadioButton(tr("Simples"), this)),
      m_randomMultiple(new QRadioButton(tr("Múltiplas"), this)),
      m_simpleChoice(new QComboBox(this)), m_multipleChoice(new QComboBox(this))
{
    setObjectName(QStringLiteral("TdlgBets"));
    setFixedSize(699, 630);

    createActions();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(3);

    // Draw bar, slip bar, the five columns, bet type and random bets.
    column->addLayout(buildDrawBar());
    column->addLayout(buildSlipBar());
    column->addLayout(buildColumns());
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(buildBetTypePanel(), 3);
    bottom->addWidget(buildRandomPanel(), 2);
    column->addLayout(bottom);

    // QComboBox::activated is emitted only for the user's choice, so this window's own
    // setCurrentIndex calls do not lead back into chooseDraw or chooseSlip.
    Commands::connect(m_draws, &QComboBox::activated, this,
                      [this](int index) { chooseDraw(index); });
    Commands::connect(m_slips, &QComboBox::activated, this,
                      [this](int index) { chooseSlip(index); });

    // Showing: the newest draw, its slips and their bets.
    Dataset *draws = m_dm.TblDrawsEuro;
    draws->open();
    // Newest draw first: first() makes it current, and prior() later moves to a newer draw.
    draws->setSort(QStringLiteral("Data DESC"));
    draws->first();
    m_dm.TblBoletinsEuro->open();
    m_dm.TblApostasEuro->setMasterField(QStringLiteral("Nome"));
    m_dm.TblApostasEuro->open();
    fillDrawSelector();
    ShowDrawSlips();

    // Action states are recomputed whenever the event loop is idle, on top of the first pass
    // below.
    IdleUpdates::add(this, [this] { updateActions(); });
    updateActions();
    Accessibility::nameControls(this);
}

void TdlgBets::createActions()
{
    using Pictures::Tool;
    ActNewBol = Actions::create(this, "ActNewBol", tr("novo boletim"), Pictures::tool(Tool::New),
                                &TdlgBets::ActNewBolExecute);
    ActSaveBet = Actions::create(this, "ActSaveBet", tr("guardar alterações"),
                                 Pictures::tool(Tool::Save), &TdlgBets::ActSaveBetExecute);
    ActCancelBet = Actions::create(this, "ActCancelBet", tr("cancelar alterações"),
                                   Pictures::tool(Tool::Cancel), &TdlgBets::ActCancelBetExecute);
    ActDeleteBol = Actions::create(this, "ActDeleteBol", tr("eliminar boletim"),
                                   Pictures::tool(Tool::Delete), &TdlgBets::ActDeleteBolExecute);
    ActPrintBet = Actions::create(this, "ActPrintBet", tr("imprimir boletim"),
                                  Pictures::tool(Tool::Print), &TdlgBets::ActPrintBetExecute);
    ActPrintAllBets =
        Actions::create(this, "ActPrintAllBets", tr("imprimir todos os boletins"),
                        Pictures::tool(Tool::PrintAll), &TdlgBets::ActPrintAllBetsExecute);
    Actions::setShortcut(ActNewBol, QKeySequence::New);
    Actions::setShortcut(ActSaveBet, QKeySequence::Save);
    Actions::setShortcut(ActCancelBet, QKeySequence(Qt::CTRL | Qt::Key_Z));
    Actions::setShortcut(ActDeleteBol, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Actions::setShortcut(ActPrintBet, QKeySequence::Print);
    Actions::setShortcut(ActPrintAllBets, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Labelled "Seguinte" because the draws are sorted by date descending: prior() goes to the row
    // before, which is a later draw, and ActNextDraw likewise goes to an earlier one.
    ActPriorDraw =
        Actions::create(this, "ActPriorDraw", tr("Seguinte"), &TdlgBets::ActPriorDrawExecute);
    ActNextDraw =
        Actions::create(this, "ActNextDraw", tr("Anterior"), &TdlgBets::ActNextDrawExecute);
    ActGerarBets = Actions::create(this, "ActGerarBets", tr("Gerar Apostas"),
                                   Pictures::tool(Tool::Random), &TdlgBets::ActGerarBetsExecute);
    ActCleanBets =
        Actions::create(this, "ActCleanBets", tr("Limpar"), &TdlgBets::ActCleanBetsExecute);
    ActWheel = Actions::create(this, "ActWheel", TdlgWheel::tr("sistema reduzido (roda)…"),
                               &TdlgBets::ActWheelExecute);
}

QHBoxLayout *TdlgBets::buildDrawBar()
{
    auto *drawBar = new QHBoxLayout;
    auto *drawLabel = new QLabel(tr("Concurso:"), this);
    drawBar->addWidget(drawLabel);
    m_draws->setObjectName(QStringLiteral("JvDBSearchCBDraw"));
    Accessibility::nameAfter(m_draws, drawLabel);
    m_draws->setMinimumWidth(100);
    drawBar->addWidget(m_draws);
    auto *up = new QToolButton(this);
    // The up arrow steps to the newer draw, the down arrow to the older.
    up->setDefaultAction(ActPriorDraw);
    up->setArrowType(Qt::UpArrow);
    auto *down = new QToolButton(this);
    down->setDefaultAction(ActNextDraw);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton *arrow : {up, down}) {
        arrow->setFixedSize(26, 24);
        arrow->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    drawBar->addWidget(up);
    drawBar->addWidget(down);
    auto *dateLabel = new QLabel(tr("Data:"), this);
    drawBar->addWidget(dateLabel);
    m_date->setObjectName(QStringLiteral("JvDBDateEdit"));
    DateField::prepareReadOnly(m_date);
    Accessibility::nameAfter(m_date, dateLabel);
    drawBar->addWidget(m_date);
    drawBar->addStretch(1);
    auto *toolbar = new QToolBar(this);
    toolbar->setIconSize(QSize(18, 18));
    for (QAction *a :
         {ActNewBol, ActSaveBet, ActCancelBet, ActDeleteBol, ActPrintBet, ActPrintAllBets})
        toolbar->addAction(a);
    drawBar->addWidget(toolbar);
    return drawBar;
}

QHBoxLayout *TdlgBets::buildSlipBar()
{
    auto *slipBar = new QHBoxLayout;
    auto *slipLabel = new QLabel(tr("Boletim:"), this);
    slipBar->addWidget(slipLabel);
    m_slips->setObjectName(QStringLiteral("JvDBSearchCBBoletim"));
    Accessibility::nameAfter(m_slips, slipLabel);
    m_slips->setToolTip(tr("clique para mostrar as apostas dos boletins"));
    m_slips->setMinimumWidth(200);
    slipBar->addWidget(m_slips);
    m_cost->setObjectName(QStringLiteral("JvlblCustoTotal"));
    slipBar->addWidget(m_cost, 1);
    // Reduced systems: a button of its own, the toolbar has no room to spare.
    auto *wheel = new QToolButton(this);
    wheel->setObjectName(QStringLiteral("BtnWheel"));
    wheel->setDefaultAction(ActWheel);
    wheel->setMinimumWidth(wheel->fontMetrics().horizontalAdvance(ActWheel->text()) + 28);
    slipBar->addWidget(wheel);
    return slipBar;
}

QHBoxLayout *TdlgBets::buildColumns()
{
    auto *columns = new QHBoxLayout;
    columns->setSpacing(12);
    auto *captions = new QVBoxLayout;
    captions->addWidget(new TurnedLabel(tr("5 Números"), this), 3);
    captions->addWidget(new TurnedLabel(tr("2 Estrelas"), this), 2);
    columns->addLayout(captions);
    m_numbers.resize(SlipModel::Columns);
    m_stars.resize(SlipModel::Columns);
    for (int c = 1; c <= SlipModel::Columns; ++c) {
        auto *frame = new QGroupBox(tr("Aposta %1").arg(c), this);
        frame->setObjectName(QStringLiteral("LMDgbAposta%1").arg(c));
        frame->setFixedWidth(121);
        auto *inner = new QVBoxLayout(frame);
        inner->setContentsMargins(3, 6, 3, 3);
        inner->setSpacing(4);
        auto *numbers = new PickGrid(PickButton::Kind::Number,
                                     {6, 1, QSize(18, 18), QStringLiteral("N%1_").arg(c)}, frame);
        auto *stars = new PickGrid(PickButton::Kind::Star,
                                   {3, 1, QSize(30, 30), QStringLiteral("S%1_").arg(c)}, frame);
        for (PickGrid *grid : {numbers, stars}) {
            // c is captured by value, so each grid reports clicks with its own column.
            Commands::connect(grid, &PickGrid::clicked, this,
                              [this, c](PickButton *b) { Click(b, c); });
            // The stars, larger, stand in the middle of the column.
            inner->addWidget(grid, 0, grid == stars ? Qt::AlignHCenter : Qt::Alignment());
        }
        // numberButton and starButton index these by value minus one, so button i of a grid stands
        // for value i + 1 when showSlip marks it.
        m_numbers[c - 1] = numbers->buttons();
        m_stars[c - 1] = stars->buttons();
        columns->addWidget(frame);
    }
    columns->addStretch(1);
    return columns;
}

QGroupBox *TdlgBets::buildBetTypePanel()
{
    auto *type = new QGroupBox(tr("Tipo de Apostas:"), this);
    type->setObjectName(QStringLiteral("LMDgbTipoApostas"));
    auto *typeLayout = new QGridLayout(type);
    typeLayout->setSpacing(2);
    auto *counts = new QHBoxLayout;
    counts->setSpacing(1);
    // The first button stands for rules::BetNumbers numbers and the first star button for
    // rules::BetStars stars; EvaluateSlip marks button numberCount - 5 and starCount - 2.
    for (int n = rules::BetNumbers; n <= rules::MaxBetNumbers; ++n) {
        auto *b = new PickButton(PickButton::Kind::Number, n, type);
        b->setObjectName(QStringLiteral("MN_%1").arg(n));
        b->setFixedSize(22, 22);
        // Display only: mouse clicks pass through and the buttons take no focus.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
        counts->addWidget(b);
        m_panelNumbers << b;
    }
    counts->addStretch(1);
    typeLayout->addLayout(counts, 0, 0, 1, 3);
    auto *starCounts = new QHBoxLayout;
    starCounts->setSpacing(1);
    for (int s = rules::BetStars; s <= rules::MaxStar; ++s) {
        auto *b = new PickButton(PickButton::Kind::Star, s, type);
        b->setObjectName(QStringLiteral("MS_%1").arg(s));
        b->setFixedSize(24, 24);
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
        starCounts->addWidget(b);
        m_panelStars << b;
    }
    starCounts->addStretch(1);
    typeLayout->addLayout(starCounts, 1, 0, 1, 3);
    // The panel shows; it is not a control the player sets.
    for (QRadioButton *r : {m_rbMult, m_rbSimple}) {
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->setFocusPolicy(Qt::NoFocus);
        // Not auto-exclusive, since Qt will not uncheck a checked auto-exclusive button through
        // setChecked(false), and ResetBetType needs to clear both.
        r->setAutoExclusive(false);
    }
    m_rbMult->setObjectName(QStringLiteral("rbMult"));
    m_rbSimple->setObjectName(QStringLiteral("rbSimple"));
    m_apMultip->setObjectName(QStringLiteral("JvlblApMultip"));
    m_valorMult->setObjectName(QStringLiteral("JvlblValorMult"));
    m_apSimple->setObjectName(QStringLiteral("JvlblApSimple"));
    m_valorSimple->setObjectName(QStringLiteral("JvlblValorSimple"));
    typeLayout->addWidget(m_rbMult, 2, 0);
    typeLayout->addWidget(m_apMultip, 2, 1);
    typeLayout->addWidget(m_valorMult, 2, 2);
    typeLayout->addWidget(m_rbSimple, 3, 0);
    typeLayout->addWidget(m_apSimple, 3, 1);
    typeLayout->addWidget(m_valorSimple, 3, 2);
    auto *bet = new TwinkleLabel(tr("Seja responsável, aposte com moderação!"),
                                 QColor(0xE8, 0xFB, 0xFF), QColor(0xFF, 0xC0, 0x40), type, 700);
    bet->setObjectName(QStringLiteral("LMDlblBet"));
    typeLayout->addWidget(bet, 4, 0, 1, 3);
    return type;
}

QGroupBox *TdlgBets::buildRandomPanel()
{
    auto *random = new QGroupBox(tr("Apostas Aleatórias:"), this);
    random->setObjectName(QStringLiteral("LMDgbApostasAleatorias"));
    random->setStyleSheet(QStringLiteral("QGroupBox::title { color: #FF6060; }"));
    auto *randomLayout = new QGridLayout(random);
    // The group keeps the two random-bet radio buttons mutually exclusive.
    auto *group = new QButtonGroup(this);
    group->addButton(m_randomSimple);
    group->addButton(m_randomMultiple);
    m_randomSimple->setObjectName(QStringLiteral("JvRButtonSimples"));
    m_randomMultiple->setObjectName(QStringLiteral("JvRButtonMultiplas"));
    m_simpleChoice->setObjectName(QStringLiteral("JvCBoxSimples"));
    m_multipleChoice->setObjectName(QStringLiteral("JvCBoxMultiplas"));
    m_simpleChoice->setAccessibleName(tr("Apostas simples aleatórias"));
    m_multipleChoice->setAccessibleName(tr("Aposta múltipla aleatória"));
    for (const char *item : SimpleItems)
        m_simpleChoice->addItem(QCoreApplication::translate("TdlgBets", item));
    const QString label = tr("%1 N + %2 E");
    // Combo index i is the i-th entry of SlipModel::multipleSizes, and that index goes unchanged
    // to RandomBets::generateMultiple.
    for (const auto &size : SlipModel::multipleSizes())
        m_multipleChoice->addItem(label.arg(size.first).arg(size.second));
    for (QComboBox *box : {m_simpleChoice, m_multipleChoice}) {
        // The placeholder shows whenever ResetBetType sets the index to -1.
        box->setPlaceholderText(BetsMessage(BetsText::ChooseSlip));
        VisualStyle::keepPlaceholderReadable(box);
    }
    // Choosing in one list clears the other and checks its radio button, so only one kind of
    // random bet is selected at a time.
    Commands::connect(m_simpleChoice, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        m_multipleChoice->setCurrentIndex(-1);
        m_randomSimple->setChecked(true);
    });
    Commands::connect(m_multipleChoice, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        m_simpleChoice->setCurrentIndex(-1);
        m_randomMultiple->setChecked(true);
    });
    randomLayout->addWidget(m_randomSimple, 0, 0);
    randomLayout->addWidget(m_simpleChoice, 0, 1);
    randomLayout->addWidget(m_randomMultiple, 1, 0);
    randomLayout->addWidget(m_multipleChoice, 1, 1);
    auto *generate = new QPushButton(ActGerarBets->text(), random);
    generate->setObjectName(QStringLiteral("JvBitBtnGerar"));
    // The push buttons trigger the actions and follow their enabled state, which updateActions
    // sets.
    connect(generate, &QPushButton::clicked, ActGerarBets, &QAction::trigger);
    connect(ActGerarBets, &QAction::changed, generate,
            [generate, this] { generate->setEnabled(ActGerarBets->isEnabled()); });
    auto *clean = new QPushButton(ActCleanBets->text(), random);
    clean->setObjectName(QStringLiteral("JvBitBtnClean"));
    connect(clean, &QPushButton::clicked, ActCleanBets, &QAction::trigger);
    connect(ActCleanBets, &QAction::changed, clean,
            [clean, this] { clean->setEnabled(ActCleanBets->isEnabled()); });
    randomLayout->addWidget(generate, 2, 0);
    randomLayout->addWidget(clean, 2, 1);
    return random;
}

PickButton *TdlgBets::numberButton(int column, int n) const
{
    // QVector::value gives a null pointer for an out-of-range column or value instead of reading
    // past the end.
    return m_numbers.value(column - 1).value(n - 1);
}

PickButton *TdlgBets::starButton(int column, int n) const
{
    return m_stars.value(column - 1).value(n - 1);
}

bool TdlgBets::isEditing() const
{
    // An edit in either table counts as unsaved changes.
    return m_dm.TblApostasEuro->isEditing() || m_dm.TblBoletinsEuro->isEditing();
}

bool TdlgBets::drawClosed() const
{
    Dataset *draws = m_dm.TblDrawsEuro;
    // With no current draw, the draw counts as open.
    return draws->recNo() >= 0 && draws->field(QStringLiteral("isClosed")).asBoolean();
}

bool TdlgBets::slipChosen() const
{
    // Both the selector and the slips table must point at a slip.
    return m_slips->currentIndex() >= 0 && m_dm.TblBoletinsEuro->recNo() >= 0;
}

QDate TdlgBets::drawDate() const
{
    // An invalid date when no draw is current.
    return m_dm.TblDrawsEuro->recNo() >= 0
               ? m_dm.TblDrawsEuro->field(QStringLiteral("Data")).asDate()
               : QDate();
}

QString TdlgBets::drawKey() const
{
    // Empty when no draw is current, which ShowDrawSlips checks.
    return m_dm.TblDrawsEuro->recNo() >= 0
               ? m_dm.TblDrawsEuro->field(QStringLiteral("Chave")).asString()
               : QString();
}

void TdlgBets::fillDrawSelector()
{
    m_loading = true;
    m_draws->clear();
    Dataset *draws = m_dm.TblDrawsEuro;
    const int chave = draws->fieldIndex(QStringLiteral("Chave"));
    // Items are added in row order, so a combo index equals the dataset row that chooseDraw moves
    // to.
    for (int row = 0; row < draws->recordCount(); ++row)
        m_draws->addItem(draws->rowValue(row, chave).toString());
    m_draws->setCurrentIndex(draws->recNo());
    DateField::show(m_date, drawDate());
    m_loading = false;
}

void TdlgBets::fillSlipSelector()
{
    m_loading = true;
    m_slips->clear();
    Dataset *slips = m_dm.TblBoletinsEuro;
    const int nome = slips->fieldIndex(QStringLiteral("Nome"));
    // Same row order as the slips table; the callers set the current index themselves.
    for (int row = 0; row < slips->recordCount(); ++row)
        m_slips->addItem(slips->rowValue(row, nome).toString());
    m_loading = false;
}

void TdlgBets::ShowDrawSlips()
{
    m_draws->setCurrentIndex(m_dm.TblDrawsEuro->recNo());
    DateField::show(m_date, drawDate());
    fillSlipSelector();
    const QString key = drawKey();
    // Only the draw's slip numbered 1 is opened automatically, for example "Boletim 1 (23/2014)"
    // for key "23/2014"; without it no slip is chosen and the view is emptied.
    const int first = m_slips->findText(SlipStorage::slipName(1, key));
    if (!key.isEmpty() && first >= 0) {
        chooseSlip(first);
        return;
    }
    m_slips->setCurrentIndex(-1);
    m_cost->clear();
    ResetBetType();
    ClearSlipColumns();
}

void TdlgBets::chooseDraw(int index)
{
    // Asked before the draw changes, while the slip being edited is still the current row.
    AskSaveChanges();
    ResetBetType();
    ClearSlipColumns();
    // The combo index is the draw row, because fillDrawSelector adds draws in row order.
    if (index >= 0 && m_dm.TblDrawsEuro->moveTo(index))
        ShowDrawSlips();
}

void TdlgBets::chooseSlip(int index)
{
    // Asked before moving, even when the same slip is picked again.
    AskSaveChanges();
    if (index < 0)
        return;
    m_slips->setCurrentIndex(index);
    // The slip is found by its name; when no row matches, nothing is loaded.
    if (m_dm.TblBoletinsEuro->locate(QStringLiteral("Nome"), {m_slips->itemText(index)}))
        ActLoad();
}

void TdlgBets::ActLoad()
{
    // The view is emptied first, so a missing slip shows nothing of the previous one.
    ResetBetType();
    ClearSlipColumns();
    m_cost->clear();
    if (!slipChosen())
        return;
    // The cost it returns is not used; the label reads the stored field below instead.
    SlipStorage(m_dm).ActLoad(m_slip);
    // The stored cost of the slip shown; a slip without bets yet costs nothing.
    const Money cost = m_dm.TblBoletinsEuro->field(QStringLiteral("Custo")).asMoney();
    m_cost->setText(BetsMessage(BetsText::BetsValue) + QLatin1Char(' ') +
                    cost.toDisplay(QLocale()));
    showSlip();
    EvaluateSlip();
}

void TdlgBets::showSlip()
{
    for (int c = 1; c <= SlipModel::Columns; ++c) {
        // Each button is set from the model, marked or not, so no mark of a previous slip remains.
        for (int n = 1; n <= rules::MaxNumber; ++n)
            numberButton(c, n)->setMarked(m_slip.hasNumber(c, n));
        for (int s = 1; s <= rules::MaxStar; ++s)
            starButton(c, s)->setMarked(m_slip.hasStar(c, s));
    }
}

void TdlgBets::ResetBetType()
{
    for (PickButton *b : qAsConst(m_panelNumbers))
        b->setMarked(false);
    for (PickButton *b : qAsConst(m_panelStars))
        b->setMarked(false);
    for (QLabel *l : {m_apMultip, m_valorMult, m_apSimple, m_valorSimple})
        l->clear();
    m_rbMult->setChecked(false);
    m_rbSimple->setChecked(false);
    // The random-bet choices go back to their placeholders as well.
    m_simpleChoice->setCurrentIndex(-1);
    m_multipleChoice->setCurrentIndex(-1);
}

void TdlgBets::ClearSlipColumns()
{
    // Only the model and the buttons change; stored rows stay as they are until a save.
    m_slip.clear();
    showSlip();
    for (PickButton *b : qAsConst(m_panelNumbers))
        b->setMarked(false);
    for (PickButton *b : qAsConst(m_panelStars))
        b->setMarked(false);
}

void TdlgBets::EvaluateSlip()
{
    m_evaluation = m_slip.EvaluateSlip();
    const QLocale locale;
    switch (m_evaluation.outcome) {
    case SlipModel::Outcome::Reset:
        ResetBetType();
        break;
    case SlipModel::Outcome::Keep:
        // The counts fall outside the rules, so the panel keeps whatever it showed.
        break;
    case SlipModel::Outcome::Simple:
        // A simple slip of four bets comes back with resetPanel false and keeps the panel's marks.
        if (m_evaluation.resetPanel)
            ResetBetType();
        m_rbSimple->setChecked(true);
        m_apSimple->setText(m_evaluation.bets == 1
                                ? tr("1 Aposta")
                                : QString::number(m_evaluation.bets) + QLatin1Char(' ') +
                                      BetsMessage(BetsText::Bets));
        m_valorSimple->setText(BetsMessage(BetsText::Value) + QLatin1Char(' ') +
                               m_evaluation.cost.toDisplay(locale));
        break;
    case SlipModel::Outcome::Multiple:
        ResetBetType();
        m_rbMult->setChecked(true);
        // Panel buttons start at 5 numbers and 2 stars: 7 numbers and 3 stars mark
        // m_panelNumbers[2] and m_panelStars[1].
        m_panelNumbers.value(m_evaluation.numberCount - 5)->setMarked(true);
        m_panelStars.value(m_evaluation.starCount - 2)->setMarked(true);
        m_apMultip->setText(QString::number(m_evaluation.bets) + QLatin1Char(' ') +
                            BetsMessage(BetsText::Bets));
        m_valorMult->setText(BetsMessage(BetsText::Value) + QLatin1Char(' ') +
                             m_evaluation.cost.toDisplay(locale));
        break;
    }
}

void TdlgBets::message(BetsText entry, int sound)
{
    // The sound is passed through as given; limit messages pass -1.
    MessageBoxes::show(this, BetsMessage(BetsText::Attention), BetsMessage(entry),
                       MessageBoxes::Type::Information, MessageBoxes::Ok, sound);
}

void TdlgBets::Click(PickButton *button, int column)
{
    // Clicks on a closed draw, or with no slip chosen, are ignored without a message.
    if (drawClosed() || !slipChosen())
        return;
    // A refused click changes nothing, not even the button.
    const BetsText refused = m_slip.guard(column);
    if (refused != BetsText::None) {
        message(refused, Sounds::Okay);
        return;
    }
    const bool number = button->kind() == PickButton::Kind::Number;
    const BetsText limit = number ? m_slip.toggleNumber(column, button->value())
                                  : m_slip.toggleStar(column, button->value());
    // The button follows the model rather than flipping, so a toggle the model undid for breaking
    // a limit leaves the button as it was.
    button->setMarked(number ? m_slip.hasNumber(column, button->value())
                             : m_slip.hasStar(column, button->value()));
    if (limit != BetsText::None)
        message(limit, -1);
    EvaluateSlip();
    // The slip is being edited from now on.
    m_dm.TblBoletinsEuro->edit();
    // Once column 1 holds a multiple bet, the other columns are emptied, since a multiple bet is
    // played in column 1 alone.
    if (column == 1 && m_rbMult->isChecked()) {
        for (int c = 2; c <= SlipModel::Columns; ++c)
            m_slip.clearColumn(c);
        showSlip();
    }
}

void TdlgBets::AskSaveChanges()
{
    // m_asking stops a nested call, such as one reached while the question or the save it starts
    // is running, from asking again.
    if (m_asking || !isEditing())
        return;
    m_asking = true;
    // Keeping what was typed is the safe answer here.
    if (MessageBoxes::ask(this, BetsMessage(BetsText::Attention),
                          BetsMessage(BetsText::ChangesNotSaved) + QStringLiteral("\r\r") +
                              BetsMessage(BetsText::SaveNow),
                          MessageBoxes::Yes))
        Commands::run(ActSaveBet, [this] { ActSaveBetExecute(); });
    else
        Commands::run(ActCancelBet, [this] { ActCancelBetExecute(); });
    m_asking = false;
}

void TdlgBets::ActNewBolExecute()
{
    const QString name = SlipStorage(m_dm).ActNewBol(drawKey());
    MessageBoxes::inform(this, BetsMessage(BetsText::Information),
                         BetsMessage(BetsText::SlipWillBeNamed) + QLatin1Char(' ') + name +
                             QLatin1Char('.'));
    // The selector is refilled so it lists the new slip, and the table is located again so the
    // selector and the current row agree before the empty columns load.
    fillSlipSelector();
    const int index = m_slips->findText(name);
    m_slips->setCurrentIndex(index);
    m_dm.TblBoletinsEuro->locate(QStringLiteral("Nome"), {name});
    ActLoad();
}

void TdlgBets::ActSaveBetExecute()
{
    const auto result = SlipStorage(m_dm).ActSaveBet(m_slip, drawDate());
    if (result == SlipStorage::SaveResult::FirstColumnIncomplete) {
        message(BetsText::FirstBetIncomplete, Sounds::Okay);
        // Nothing stored changes: the stored slip is shown again.
        m_dm.TblBoletinsEuro->cancel();
        m_dm.TblApostasEuro->cancel();
    }
    // Always reloaded, so the view shows what is stored; after a save, columns past the first
    // incomplete one appear empty.
    ActLoad();
}

void TdlgBets::ActCancelBetExecute()
{
    m_dm.TblBoletinsEuro->cancel();
    m_dm.TblApostasEuro->cancel();
    ActLoad();
}

void TdlgBets::ActDeleteBolExecute()
{
    if (!slipChosen())
        return;
    const QString name = m_dm.TblBoletinsEuro->field(QStringLiteral("Nome")).asString();
    if (!MessageBoxes::ask(this, BetsMessage(BetsText::Attention),
                           LanguageDispatcher::question(BetsMessage(BetsText::WantToDelete) +
                                                        QLatin1Char(' ') + name))) {
        // Declining drops any unsaved edits and reloads the slip.
        ActCancelBetExecute();
        return;
    }
    // The slips table leaves edit state before its row is deleted.
    m_dm.TblBoletinsEuro->cancel();
    SlipStorage(m_dm).ActDeleteBol(drawDate());
    // Show the slip that became current, so nothing of the deleted one remains.
    fillSlipSelector();
    // The combo index is the slip row, because fillSlipSelector adds slips in row order.
    const int index = m_dm.TblBoletinsEuro->recNo();
    m_slips->setCurrentIndex(index);
    ActLoad();
}

void TdlgBets::ActPriorDrawExecute()
{
    // Same order as in chooseDraw: changes are settled and the view emptied before the draw moves.
    AskSaveChanges();
    ResetBetType();
    ClearSlipColumns();
    // prior() moves to a newer draw, because draws are sorted by date descending.
    m_dm.TblDrawsEuro->prior();
    ShowDrawSlips();
}

void TdlgBets::ActNextDrawExecute()
{
    AskSaveChanges();
    ResetBetType();
    ClearSlipColumns();
    m_dm.TblDrawsEuro->next();
    ShowDrawSlips();
}

void TdlgBets::ActGerarBetsExecute()
{
    // The slip enters edit state first, so the generated bets count as unsaved changes.
    m_dm.TblBoletinsEuro->edit();
    // The choices are read before ActCleanBetsExecute, whose ResetBetType sets both lists back to
    // -1.
    const int simple = m_randomSimple->isChecked() ? m_simpleChoice->currentIndex() : -1;
    const int multiple = m_randomMultiple->isChecked() ? m_multipleChoice->currentIndex() : -1;
    if (simple < 0 && multiple < 0)
        return;
    ActCleanBetsExecute();
    if (simple >= 0)
        RandomBets::generateSimple(m_slip, simple + 1);
    else
        RandomBets::generateMultiple(m_slip, multiple);
    showSlip();
    EvaluateSlip();
}

void TdlgBets::ActCleanBetsExecute()
{
    ResetBetType();
    ClearSlipColumns();
}

void TdlgBets::ActWheelExecute()
{
    AskSaveChanges();
    // The last flag is the same open-draw test that updateActions uses.
    TdlgWheel wheel(m_dm, drawKey(), drawDate(), !drawClosed() && m_dm.TblDrawsEuro->recNo() >= 0,
                    this);
    // When the dialog stores slips, the draw's slip list is reread.
    connect(&wheel, &TdlgWheel::slipsSaved, this, [this] { ShowDrawSlips(); });
    wheel.exec();
}

void TdlgBets::updateActions()
{
    Dataset *slips = m_dm.TblBoletinsEuro;
    Dataset *bets = m_dm.TblApostasEuro;
    const bool open = !drawClosed() && m_dm.TblDrawsEuro->recNo() >= 0;
    const bool editing = isEditing();
    ActNewBol->setEnabled(open && slips->isActive() && !slips->isEditing());
    // Save stays available for pending bet edits even on a closed draw, but slip edits count only
    // on an open one; Cancel follows Save.
    ActSaveBet->setEnabled(bets->isEditing() || (open && slips->isEditing()));
    ActCancelBet->setEnabled(ActSaveBet->isEnabled());
    ActDeleteBol->setEnabled(open && slips->isActive() && slipChosen());
    ActPrintBet->setEnabled(m_slips->currentIndex() >= 0);
    ActPrintAllBets->setEnabled(true);
    // With the date-descending order, having no newer draw disables ActPriorDraw and having no
    // older one disables ActNextDraw.
    ActPriorDraw->setEnabled(!m_dm.TblDrawsEuro->bof());
    ActNextDraw->setEnabled(!m_dm.TblDrawsEuro->eof());
    // Random bets need an open draw, a chosen slip, no unsaved edits and a choice in one of the
    // lists.
    ActGerarBets->setEnabled(
        open && slipChosen() && !editing &&
        (m_simpleChoice->currentIndex() >= 0 || m_multipleChoice->currentIndex() >= 0));
    ActCleanBets->setEnabled(ActGerarBets->isEnabled());
}

void TdlgBets::ActPrintBetExecute()
{
    // The slip chosen in the slip selector.
    ReportHook::print(this, m_dm, ReportHook::Report::Bet, m_slips->currentText());
}

void TdlgBets::ActPrintAllBetsExecute()
{
    ReportHook::print(this, m_dm, ReportHook::Report::AllBets);
}

void TdlgBets::hideEvent(QHideEvent *event)
{
    // The base handler runs first; then any unsaved edits are offered for saving, so hiding the
    // window does not leave them pending.
    QWidget::hideEvent(event);
    AskSaveChanges();
}
