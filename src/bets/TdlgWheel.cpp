/*
 * Runs the reduced-system dialog. Every pool toggle and guarantee choice calls shapeChanged, which
 * reads the current Wheel through shape(), checks it with CheckWheelShape and refreshes the
 * information label and buttons. startSearch runs SearchWheel and then ProveWheel on a QThread
 * that writes into shared result objects. It posts progress back to the GUI thread, and searchDone
 * copies the results in and shows them. The worker is stopped through the atomic m_cancelFlag,
 * which the cancel button, closeEvent and the destructor all raise. updateButtons is the one place
 * that decides which controls are enabled.
 */
#include "TdlgWheel.h"

#include "Accessibility.h"
#include "Commands.h"
#include "MessageBoxes.h"
#include "WheelSearch.h"
#include "WheelSlips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

using namespace rules;

namespace {

// Makes a checkable 36×26 tool button labelled with `value`, owned by `parent`. Its accessible
// name is the bare value.
QToolButton *pickButton(int value, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(QString::number(value));
    b->setCheckable(true);
    b->setFixedSize(36, 26);
    // Two digits readable, and a chosen value plain to see.
    b->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; }"
                                    "QToolButton:checked { background: #F2C14E; color: #202020; "
                                    "font-weight: bold; }"));
    b->setAccessibleName(QString::number(value));
    return b;
}

// Pads each number to two characters so the lines align in the monospace view. Stars are added
// only when requested and the first star is nonzero, because a zero first star marks a line
// without stars. Example: {3,17,22,41,50} with stars {2,9} gives " 3 17 22 41 50  +   2  9".
QString lineText(const WheelLine &line, bool stars)
{
    QStringList parts;
    for (int n : line.numbers)
        parts << QStringLiteral("%1").arg(n, 2);
    QString text = parts.join(QLatin1Char(' '));
    if (stars && line.stars[0] != 0)
        text += QStringLiteral("  +  %1 %2").arg(line.stars[0], 2).arg(line.stars[1], 2);
    return text;
}

// Unlike lineText, this uses no padding and adds stars whenever `stars` is true. Example: "3 17 22
// 41 50 + 2 9".
QString drawText(const DrawKey &key, bool stars)
{
    QStringList parts;
    for (int n : key.numbers)
        parts << QString::number(n);
    QString text = parts.join(QLatin1Char(' '));
    if (stars)
        text += QStringLiteral(" + %1 %2").arg(key.stars[0]).arg(key.stars[1]);
    return text;
}

} // namespace

// m_open is forced false for an empty contest key even when `open` is true, which keeps saving
// off. Every widget is parented to the dialog, so Qt deletes them with it.
TdlgWheel::TdlgWheel(TdlgDM1 &dm, const QString &contestKey, const QDate &drawDate, bool open,
                     QWidget *parent)
    : QDialog(parent), m_dm(dm), m_contestKey(contestKey), m_drawDate(drawDate),
      m_open(open && !contestKey.isEmpty()), m_guarantee(new QComboBox(this)),
      m_starGuarantee(new QComboBox(this)), m_seconds(new QSpinBox(this)),
      m_search(new QPushButton(tr("Procurar"), this)), m_cancel(new QPushButton(tr("Parar"), this)),
      m_save(new QPushButton(tr("Guardar como boletins"), this)),
      m_export(new QPushButton(tr("Exportar CSV…"), this)), m_shapeInfo(new QLabel(this)),
      m_progress(new QLabel(this)), m_result(new QLabel(this)), m_proof(new QLabel(this)),
      m_lines(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("TdlgWheel"));
    setWindowTitle(tr("Sistema reduzido (roda)"));
    auto *column = new QVBoxLayout(this);

    auto *numbers = new QGroupBox(tr("Números do conjunto (6 a 50):"), this);
    auto *numberGrid = new QGridLayout(numbers);
    numberGrid->setSpacing(2);
    // Lays the numbers out ten to a row. For example, n = 23 goes to row (22/10) = 2, column 22 %
    // 10 = 2.
    for (int n = 1; n <= MaxNumber; ++n) {
        auto *b = pickButton(n, numbers);
        b->setObjectName(QStringLiteral("WheelNumber%1").arg(n));
        numberGrid->addWidget(b, (n - 1) / 10, (n - 1) % 10);
        m_numberButtons << b;
        Commands::connect(b, &QToolButton::toggled, this, [this] { shapeChanged(); });
    }
    auto *stars = new QGroupBox(tr("Estrelas do conjunto (2 a 12):"), this);
    auto *starGrid = new QGridLayout(stars);
    starGrid->setSpacing(2);
    // Lays the stars out six to a row. For example, s = 8 goes to row 1, column 1.
    for (int s = 1; s <= MaxStar; ++s) {
        auto *b = pickButton(s, stars);
        b->setObjectName(QStringLiteral("WheelStar%1").arg(s));
        starGrid->addWidget(b, (s - 1) / 6, (s - 1) % 6);
        m_starButtons << b;
        Commands::connect(b, &QToolButton::toggled, this, [this] { shapeChanged(); });
    }
    auto *pools = new QHBoxLayout;
    pools->addWidget(numbers, 5);
    pools->addWidget(stars, 3, Qt::AlignTop);
    column->addLayout(pools);

    auto *choices = new QGridLayout;
    auto *guaranteeLabel = new QLabel(tr("Garantia dos números:"), this);
    choices->addWidget(guaranteeLabel, 0, 0);
    m_guarantee->setObjectName(QStringLiteral("WheelGuarantee"));
    // Adds one item for each t ≤ p with p from 1 to 5, which makes 15 items. Each item's data is
    // QPoint(t, p), and shape() reads it back. The default "3 se 3" is found by its data, which is
    // always present.
    for (int p = 1; p <= 5; ++p)
        for (int t = 1; t <= p; ++t)
            m_guarantee->addItem(tr("%1 se %2").arg(t).arg(p), QPoint(t, p));
    m_guarantee->setCurrentIndex(m_guarantee->findData(QPoint(3, 3)));
    Accessibility::nameAfter(m_guarantee, guaranteeLabel);
    choices->addWidget(m_guarantee, 0, 1);
    auto *starLabel = new QLabel(tr("Garantia das estrelas:"), this);
    choices->addWidget(starLabel, 0, 2);
    m_starGuarantee->setObjectName(QStringLiteral("WheelStarGuarantee"));
    // QPoint(0, 0) stands for "no star guarantee". The other two items require 1 or 2 stars out of
    // 2.
    m_starGuarantee->addItem(tr("nenhuma"), QPoint(0, 0));
    m_starGuarantee->addItem(tr("%1 se %2").arg(1).arg(2), QPoint(1, 2));
    m_starGuarantee->addItem(tr("%1 se %2").arg(2).arg(2), QPoint(2, 2));
    Accessibility::nameAfter(m_starGuarantee, starLabel);
    choices->addWidget(m_starGuarantee, 0, 3);
    auto *secondsLabel = new QLabel(tr("Tempo de procura (segundos):"), this);
    choices->addWidget(secondsLabel, 1, 0);
    m_seconds->setObjectName(QStringLiteral("WheelSeconds"));
    // The value becomes options.seconds in startSearch.
    m_seconds->setRange(1, 600);
    m_seconds->setValue(10);
    Accessibility::nameAfter(m_seconds, secondsLabel);
    choices->addWidget(m_seconds, 1, 1);
    auto *searchButtons = new QHBoxLayout;
    searchButtons->addWidget(m_search);
    searchButtons->addWidget(m_cancel);
    choices->addLayout(searchButtons, 1, 2, 1, 2);
    column->addLayout(choices);
    // These are connected only after the combos are filled and their defaults set, so construction
    // does not trigger shapeChanged early. It is called once, explicitly, at the end of the
    // constructor.
    Commands::connect(m_guarantee, &QComboBox::currentIndexChanged, this,
                      [this] { shapeChanged(); });
    Commands::connect(m_starGuarantee, &QComboBox::currentIndexChanged, this,
                      [this] { shapeChanged(); });

    m_shapeInfo->setObjectName(QStringLiteral("WheelShape"));
    m_shapeInfo->setWordWrap(true);
    column->addWidget(m_shapeInfo);
    auto *odds = new QLabel(tr("Um sistema reduzido não altera a probabilidade de nenhuma aposta: "
                               "apenas distribui as apostas para garantir o mínimo indicado "
                               "sempre que a condição se verifica."),
                            this);
    odds->setObjectName(QStringLiteral("WheelOdds"));
    odds->setWordWrap(true);
    column->addWidget(odds);
    m_progress->setObjectName(QStringLiteral("WheelProgress"));
    column->addWidget(m_progress);
    m_result->setObjectName(QStringLiteral("WheelResult"));
    m_result->setWordWrap(true);
    column->addWidget(m_result);
    m_proof->setObjectName(QStringLiteral("WheelProof"));
    m_proof->setWordWrap(true);
    m_proof->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_proof);
    m_lines->setObjectName(QStringLiteral("WheelLines"));
    m_lines->setReadOnly(true);
    m_lines->setAccessibleName(tr("Apostas"));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    m_lines->setFont(mono);
    m_lines->setMinimumHeight(140);
    column->addWidget(m_lines, 1);

    // Widens each button to its text plus 32 px, so that translated labels are not cut off.
    for (QPushButton *b : {m_search, m_cancel, m_save, m_export})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 32);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_save);
    bottom->addWidget(m_export);
    bottom->addStretch(1);
    auto *close = new QPushButton(tr("Fechar"), this);
    bottom->addWidget(close);
    column->addLayout(bottom);
    // The Save button is kept disabled by updateButtons in this case. The tooltip gives the
    // reason.
    if (!m_open)
        m_save->setToolTip(tr("O concurso escolhido está fechado: as apostas não podem ser "
                              "guardadas nele."));

    Commands::connect(m_search, &QPushButton::clicked, this, [this] { startSearch(); });
    Commands::connect(m_cancel, &QPushButton::clicked, this, [this] { cancelSearch(); });
    Commands::connect(m_save, &QPushButton::clicked, this, [this] { saveSlips(); });
    Commands::connect(m_export, &QPushButton::clicked, this, [this] { exportClicked(); });
    // QDialog::close passes through closeEvent, which stops a running search first.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Runs once all widgets exist, to fill the information label and set the initial enabled
    // state.
    shapeChanged();
    Accessibility::nameControls(this);
}

// The worker reads m_cancelFlag through a pointer into this object. The thread must therefore be
// stopped and joined before the dialog's members go away.
TdlgWheel::~TdlgWheel()
{
    if (m_thread) {
        m_cancelFlag = true;
        m_thread->wait();
        delete m_thread;
    }
}

// Waits for a running search to stop before closing. m_thread is left set here.
void TdlgWheel::closeEvent(QCloseEvent *event)
{
    if (m_thread) {
        m_cancelFlag = true;
        m_thread->wait();
    }
    QDialog::closeEvent(event);
}

// Scans the buttons in ascending order, so both pools come out sorted. The guarantee data maps x
// to the wanted count and y to the condition: "3 se 4" gives numbers = {3, 4}.
Wheel TdlgWheel::shape() const
{
    Wheel w;
    for (int n = 1; n <= MaxNumber; ++n)
        if (numberButton(n)->isChecked())
            w.numberPool << n;
    for (int s = 1; s <= MaxStar; ++s)
        if (starButton(s)->isChecked())
            w.starPool << s;
    const QPoint g = m_guarantee->currentData().toPoint();
    w.numbers = {g.x(), g.y()};
    const QPoint sg = m_starGuarantee->currentData().toPoint();
    w.stars = {sg.x(), sg.y()};
    return w;
}

// An empty string from CheckWheelShape means the shape is valid. Otherwise its message replaces
// all the statistics.
void TdlgWheel::shapeChanged()
{
    const Wheel w = shape();
    const QString problem = CheckWheelShape(w);
    QString text;
    if (!problem.isEmpty()) {
        text = problem;
    } else {
        const QLocale locale;
        text = tr("Conjunto: %1 números, %2 estrelas.")
                   .arg(w.numberPool.size())
                   .arg(w.starPool.size());
        // The best-known record is keyed only by pool size and number guarantee. It is therefore
        // shown only when no star guarantee is set.
        const auto record = BestKnownWheel(w.numberPool.size(), w.numbers);
        if (record && !w.stars.isSet())
            text += QLatin1Char(' ') + (record->confirmed
                                            ? tr("Melhor conhecido: %1 apostas.")
                                            : tr("Melhor conhecido: no máximo %1 apostas."))
                                           .arg(record->lines);
        text += QLatin1Char(' ') + tr("Limite inferior: %1 apostas.")
                                       .arg(WheelLowerBound(w.numberPool.size(), w.numbers,
                                                            w.starPool.size(), w.stars));
        const double chance =
            WheelConditionChance(w.numberPool.size(), w.numbers, w.starPool.size(), w.stars);
        // The fraction is shown as a percentage with two decimals in the system locale. For
        // example, 0.0123 becomes 1.23, with the locale's decimal separator.
        text += QLatin1Char(' ') + tr("A condição verifica-se em %1 % dos sorteios.")
                                       .arg(locale.toString(chance * 100, 'f', 2));
    }
    m_shapeInfo->setText(text);
    updateButtons();
}

// Inputs are locked while a thread exists, so the shape cannot change under a running search.
void TdlgWheel::updateButtons()
{
    const bool busy = m_thread != nullptr;
    const Wheel w = shape();
    const bool valid = CheckWheelShape(w).isEmpty();
    // A line needs its two stars to be a bet of a slip.
    const bool starsForSlips = m_wheel.lines.isEmpty() || m_wheel.lines[0].stars[0] != 0;
    m_search->setEnabled(!busy && valid);
    m_cancel->setEnabled(busy);
    // Saving needs an open draw, an unsaved and proven wheel, and lines that carry stars. Export
    // only needs lines.
    m_save->setEnabled(!busy && m_open && !m_saved && !m_wheel.lines.isEmpty() &&
                       m_wheelProof.guaranteed && starsForSlips);
    m_export->setEnabled(!busy && !m_wheel.lines.isEmpty());
    for (auto *b : m_numberButtons)
        b->setEnabled(!busy);
    for (auto *b : m_starButtons)
        b->setEnabled(!busy);
    m_guarantee->setEnabled(!busy);
    m_starGuarantee->setEnabled(!busy);
    m_seconds->setEnabled(!busy);
}

void TdlgWheel::startSearch()
{
    const Wheel w = shape();
    // Refuses an invalid shape, and refuses to start a second search while one runs.
    if (!CheckWheelShape(w).isEmpty() || m_thread)
        return;
    m_cancelFlag = false;
    // Fresh result objects are made for each search. The worker holds its own shared_ptr copies,
    // so it writes only into the objects of its own search.
    m_found = std::make_shared<Wheel>();
    m_foundProof = std::make_shared<WheelProof>();
    auto found = m_found;
    auto foundProof = m_foundProof;
    WheelSearchOptions options;
    options.seconds = m_seconds->value();
    options.cancel = &m_cancelFlag;
    const auto record = BestKnownWheel(w.numberPool.size(), w.numbers);
    // options.target is passed only under the same condition that the information label uses for
    // the record.
    if (record && !w.stars.isSet())
        options.target = record->lines;
    // The callback runs on the worker thread. It queues the update to the GUI thread, copying the
    // progress values, and checks the QPointer there so a destroyed dialog is skipped.
    QPointer<TdlgWheel> self(this);
    options.progress = [self](const WheelSearchProgress &p) {
        QMetaObject::invokeMethod(
            self,
            [self, p] {
                if (self)
                    self->searchProgress(p.bestLines, p.tryingLines, p.uncovered, p.seconds);
            },
            Qt::QueuedConnection);
    };
    // The shape and options are captured by value. The proof runs only when the search returned
    // lines.
    m_thread = QThread::create([w, options, found, foundProof] {
        *found = SearchWheel(w, options);
        if (!found->lines.isEmpty())
            *foundProof = ProveWheel(*found);
    });
    // Using this as the context delivers searchDone on the GUI thread after the worker ends.
    connect(m_thread, &QThread::finished, this, [this] { searchDone(); });
    // Old results are cleared before starting, so a previous wheel cannot be saved or exported
    // during the new search.
    m_wheel = Wheel();
    m_wheelProof = WheelProof();
    m_saved = false;
    m_lines->clear();
    m_result->clear();
    m_proof->clear();
    m_progress->setText(tr("A procurar…"));
    m_thread->start();
    // Runs after m_thread is set, so the inputs and Search are disabled and Stop is enabled.
    updateButtons();
}

// Only raises the flag. The worker ends on its own, and searchDone reports the outcome.
void TdlgWheel::cancelSearch()
{
    m_cancelFlag = true;
}

void TdlgWheel::searchProgress(int best, int trying, int uncovered, double seconds)
{
    // Queued progress can arrive after searchDone has cleared m_thread. Such late updates are
    // dropped.
    if (!m_thread)
        return;
    m_progress->setText(tr("A procurar… melhor até agora: %1 apostas; a tentar %2 (faltam %3 "
                           "casos); %4 s")
                            .arg(best)
                            .arg(trying)
                            .arg(uncovered)
                            .arg(QLocale().toString(seconds, 'f', 1)));
}

void TdlgWheel::searchDone()
{
    // deleteLater is used because this runs from the thread's finished notification.
    m_thread->deleteLater();
    m_thread = nullptr;
    // Copies the worker's results. The worker has finished, so nothing writes to them
    // concurrently.
    m_wheel = *m_found;
    m_wheelProof = *m_foundProof;
    m_progress->clear();
    if (m_wheel.lines.isEmpty()) {
        // An empty result is reported as an interruption when the cancel flag is up, and as a
        // system too large to search otherwise.
        m_result->setText(m_cancelFlag ? tr("Procura interrompida antes da primeira roda.")
                                       : tr("Este sistema é demasiado grande para ser "
                                            "procurado."));
    }
    showWheel();
    updateButtons();
}

void TdlgWheel::showWheel()
{
    QStringList text;
    // The star column appears only when the pool has at least two stars.
    const bool stars = m_wheel.starPool.size() >= 2;
    for (const auto &line : std::as_const(m_wheel.lines))
        text << lineText(line, stars);
    m_lines->setPlainText(text.join(QLatin1Char('\n')));
    // With no lines, the result label keeps the text that searchDone set.
    if (m_wheel.lines.isEmpty())
        return;
    m_result->setText(tr("%1 apostas, custo %2.")
                          .arg(m_wheel.lines.size())
                          .arg(WheelSlips::cost(m_wheel).toDisplay()));
    const QLocale locale;
    if (m_wheelProof.guaranteed) {
        m_proof->setText(tr("Garantido: verificado em todos os %1 sorteios possíveis.")
                             .arg(locale.toString(m_wheelProof.draws)));
        m_proof->setStyleSheet(QStringLiteral("color: #1A7F1A;"));
    } else {
        QStringList examples;
        for (const auto &key : std::as_const(m_wheelProof.examples))
            examples << drawText(key, m_wheel.stars.isSet());
        m_proof->setText(tr("Não garantido: %1 dos %2 sorteios em que a condição se verifica "
                            "não têm o mínimo garantido, por exemplo: %3")
                             .arg(locale.toString(m_wheelProof.breakingDraws))
                             .arg(locale.toString(m_wheelProof.drawsInCondition))
                             .arg(examples.join(QStringLiteral("; "))));
        m_proof->setStyleSheet(QStringLiteral("color: #C02020;"));
    }
}

void TdlgWheel::saveSlips()
{
    // Re-checks the Save button's state, so that a direct call cannot store an unproven or already
    // saved wheel.
    if (!m_save->isEnabled())
        return;
    const QStringList names = WheelSlips::save(m_dm, m_wheel, m_contestKey, m_drawDate);
    // Marking the wheel saved disables Save until a new search. The signal then passes the slip
    // names on before the confirmation box.
    m_saved = true;
    updateButtons();
    Q_EMIT slipsSaved(names);
    MessageBoxes::inform(this, windowTitle(),
                         tr("%1 apostas guardadas em %2 boletins do concurso %3.")
                             .arg(m_wheel.lines.size())
                             .arg(names.size())
                             .arg(m_contestKey));
}

bool TdlgWheel::exportCsv(const QString &path)
{
    // QSaveFile replaces the target only on a successful commit, so a failed export leaves any
    // existing file intact. A failure at open, write or commit shows the file's error text and
    // returns false.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(WheelSlips::csv(m_wheel)) < 0 ||
        !file.commit()) {
        MessageBoxes::warn(this, windowTitle(),
                           tr("Não foi possível escrever o ficheiro %1: %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

void TdlgWheel::exportClicked()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Exportar as apostas"), QString(),
                                                      tr("Ficheiros CSV (*.csv)"));
    // An empty path means the file dialog was cancelled, so nothing is written.
    if (!path.isEmpty())
        exportCsv(path);
}
