/*
 * GUI tests for the wheel dialog. Each test opens it on draw 11/2026, after a closed draw 10/2026
 * with results and an open 11/2026 have been added to a fresh fixture. The helpers drive the
 * dialog the way a user would: pick clicks the number and star buttons, choose selects a guarantee
 * by its shown text, and search starts the worker and waits for it to finish. The tests then check
 * the dialog's labels, and the slips, bets and ledger rows it writes, with SQL against the bets
 * file. MessageBoxAnswer answers the dialog's message boxes and keeps their text for the checks.
 */
#include "DrawsFixture.h"
#include "MessageBoxAnswer.h"
#include "TdlgBets.h"
#include "TdlgWheel.h"
#include "VisualStyle.h"
#include "WheelSlips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The wheel window: the pool and guarantee chosen with its buttons, the
// search in its worker thread, the proof shown, and the lines stored as
// slips of the bets window's draw.
class TestWheelWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The Portuguese locale sets the number format the labels are checked against, for example the
    // decimal comma in "0,93 %".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init()
    {
        m_f = std::make_unique<DrawsFixture>();
        m_f->addDraw("10/2026", QDate(2026, 2, 3), {1, 2, 3, 4, 5}, {1, 2}); // closed
        m_f->addDraw("11/2026", QDate(2026, 2, 6));                          // open
    }
    void cleanup() { m_f.reset(); }

    void shapeShowsBoundsAndChance();
    void searchProvesAndSavesSlips();
    void closedDrawOrNoStarsSavesNothing();
    void cancelKeepsAProvedWheel();
    void csvExport();
    void betsWindowOpensIt();

private:
    // The open flag is passed to the dialog; the closed-draw test uses false to check that saving
    // stays off.
    std::unique_ptr<TdlgWheel> window(bool open = true)
    {
        auto w = std::make_unique<TdlgWheel>(*m_f->dm, QStringLiteral("11/2026"), QDate(2026, 2, 6),
                                             open);
        w->show();
        return w;
    }
    // The buttons toggle, so picking a number that is already picked removes it; some of the tests
    // below rely on this to shrink the pool.
    static void pick(TdlgWheel &w, const QVector<int> &numbers, const QVector<int> &stars = {})
    {
        for (int n : numbers)
            w.numberButton(n)->click();
        for (int s : stars)
            w.starButton(s)->click();
    }
    static void choose(QComboBox *box, const QString &text)
    {
        const int i = box->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        box->setCurrentIndex(i);
    }
    // The search must be running as soon as the click returns. The wait then allows up to a minute
    // for the worker thread to stop.
    static void search(TdlgWheel &w)
    {
        QVERIFY(w.searchButton()->isEnabled());
        w.searchButton()->click();
        QVERIFY(w.searching());
        QTRY_VERIFY_WITH_TIMEOUT(!w.searching(), 60000);
    }
    // Takes a screenshot only when SORTEIRA_SHOT_DIR is set. The style sheet is applied just for
    // the grab and then cleared, so the other tests run unstyled.
    static void shot(QWidget &w, const QString &name)
    {
        if (qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
            return;
        qApp->setStyleSheet(VisualStyle::styleSheet());
        w.grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + QLatin1Char('/') + name);
        qApp->setStyleSheet(QString());
    }
    std::unique_ptr<DrawsFixture> m_f;
};

void TestWheelWindow::shapeShowsBoundsAndChance()
{
    auto w = window();
    // With no pool picked, search is disabled and the label shows the allowed pool size.
    QVERIFY(!w->searchButton()->isEnabled());
    QVERIFY(w->shapeLabel()->text().contains(QStringLiteral("entre 6 e 50")));
    pick(*w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    choose(w->guaranteeChoice(), QStringLiteral("4 se 4"));
    const QString text = w->shapeLabel()->text();
    QVERIFY2(text.contains(QStringLiteral("Melhor conhecido: 113 apostas.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Limite inferior: 113 apostas.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("0,93 % dos sorteios")), qPrintable(text));
    QVERIFY(w->searchButton()->isEnabled());
    // A record found but not confirmed says so; with stars wheeled no record
    // applies, and the condition's chance takes the stars in.
    w->numberButton(12)->click();
    w->numberButton(13)->click();
    w->numberButton(14)->click();
    w->numberButton(15)->click();
    w->numberButton(16)->click();
    choose(w->guaranteeChoice(), QStringLiteral("2 se 2"));
    QVERIFY(w->shapeLabel()->text().contains(QStringLiteral("no máximo 13 apostas")));
    pick(*w, {}, {1, 2, 3, 4});
    choose(w->starGuaranteeChoice(), QStringLiteral("1 se 2"));
    QVERIFY(!w->shapeLabel()->text().contains(QStringLiteral("Melhor conhecido")));
    // These clicks remove stars 4, 3 and 2 and leave only star 1. The label then shows the star
    // bounds and search turns off.
    w->starButton(4)->click();
    w->starButton(3)->click();
    w->starButton(2)->click();
    QVERIFY(w->shapeLabel()->text().contains(QStringLiteral("entre 2 e 12")));
    QVERIFY(!w->searchButton()->isEnabled());
}

void TestWheelWindow::searchProvesAndSavesSlips()
{
    auto w = window();
    pick(*w, {3, 8, 11, 19, 24, 30, 37, 42}, {2, 5, 9});
    choose(w->guaranteeChoice(), QStringLiteral("2 se 2"));
    choose(w->starGuaranteeChoice(), QStringLiteral("1 se 2"));
    // A three second search limit keeps the test short; the checks only need some proved wheel,
    // not the best one.
    w->secondsBox()->setValue(3);
    search(*w);
    const auto &wheel = w->wheel();
    QVERIFY(!wheel.lines.isEmpty());
    QVERIFY(w->proofLabel()->text().startsWith(QStringLiteral("Garantido")));
    QVERIFY(w->resultLabel()->text().contains(WheelSlips::cost(wheel).toDisplay()));
    QCOMPARE(w->linesView()->toPlainText().split(QLatin1Char('\n')).size(), wheel.lines.size());
    shot(*w, QStringLiteral("wheel-window.png"));

    QVERIFY(w->saveButton()->isEnabled());
    QStringList saved;
    // The lambda captures saved by reference, so the list holds the slip names sent by slipsSaved
    // once the click returns.
    connect(w.get(), &TdlgWheel::slipsSaved, this, [&](const QStringList &n) { saved = n; });
    MessageBoxAnswer told;
    told.with(QStringLiteral("Ok"));
    w->saveButton()->click();
    const int lines = int(wheel.lines.size());
    // Each slip takes up to five bets, so 12 lines would fill (12 + 4) / 5 = 3 slips. Every line
    // is one simple bet at 25000.
    QCOMPARE(saved.size(), (lines + 4) / 5);
    QCOMPARE(saved.first(), QStringLiteral("Boletim 1 (11/2026)"));
    QVERIFY(told.text.startsWith(
        QStringLiteral("%1 apostas guardadas em %2 boletins").arg(lines).arg(saved.size())));
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from BoletinsEuro").toInt(),
             saved.size());
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from ApostasEuro").toInt(), lines);
    QCOMPARE(DataFixture::scalar(m_f->bets, "select sum(Custo) from BoletinsEuro").toLongLong(),
             qint64(lines) * 25000);
    QCOMPARE(DataFixture::scalar(m_f->bets, "select Total from Gastos").toLongLong(),
             qint64(lines) * 25000);
    // Every stored bet is a line of the wheel, simple and complete.
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from ApostasEuro where AN6 is not "
                                            "null or AS3 is not null")
                 .toInt(),
             0);
    // Collects each stored bet as five numbers and two stars separated by spaces, so every wheel
    // line can be looked up in the set.
    const QSet<QString> stored = [&] {
        const QStringList rows =
            DataFixture::scalar(m_f->bets, "select group_concat(AN1 || ' ' || AN2 || ' ' || AN3 || "
                                           "' ' || AN4 || ' ' || AN5 || ' ' || AS1 || ' ' || AS2, "
                                           "'|') from ApostasEuro")
                .toString()
                .split(QLatin1Char('|'));
        return QSet<QString>(rows.begin(), rows.end());
    }();
    for (const auto &line : wheel.lines)
        QVERIFY(stored.contains(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                    .arg(line.numbers[0])
                                    .arg(line.numbers[1])
                                    .arg(line.numbers[2])
                                    .arg(line.numbers[3])
                                    .arg(line.numbers[4])
                                    .arg(line.stars[0])
                                    .arg(line.stars[1])));
    // Saved once: the button does not store the same lines twice.
    QVERIFY(!w->saveButton()->isEnabled());
}

void TestWheelWindow::closedDrawOrNoStarsSavesNothing()
{
    // A closed draw can still be searched and exported, but its lines cannot be saved.
    auto closed = window(false);
    pick(*closed, {1, 2, 3, 4, 5, 6, 7}, {1, 2});
    choose(closed->guaranteeChoice(), QStringLiteral("2 se 2"));
    search(*closed);
    QVERIFY(!closed->wheel().lines.isEmpty());
    QVERIFY(!closed->saveButton()->isEnabled());
    QVERIFY(closed->exportButton()->isEnabled());

    // Lines without stars are no bets of a slip.
    auto open = window();
    pick(*open, {1, 2, 3, 4, 5, 6, 7});
    choose(open->guaranteeChoice(), QStringLiteral("2 se 2"));
    search(*open);
    QVERIFY(!open->wheel().lines.isEmpty());
    QVERIFY(!open->saveButton()->isEnabled());
    // Neither window stored a slip, so BoletinsEuro stays empty.
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from BoletinsEuro").toInt(), 0);
}

void TestWheelWindow::cancelKeepsAProvedWheel()
{
    auto w = window();
    QVector<int> pool;
    for (int n = 1; n <= 26; ++n)
        pool << n;
    pick(*w, pool, {1, 2});
    choose(w->guaranteeChoice(), QStringLiteral("4 se 4"));
    // The 600 second limit makes sure the search is still running when cancel is clicked. While it
    // runs, the number buttons are disabled.
    w->secondsBox()->setValue(600);
    w->searchButton()->click();
    QVERIFY(w->cancelButton()->isEnabled());
    QVERIFY(!w->numberButton(30)->isEnabled());
    w->cancelButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->searching(), 60000);
    QVERIFY(w->searchButton()->isEnabled());
    // Cancelling races the worker, so both outcomes are accepted: a wheel already proved is kept,
    // or the message says none was found.
    if (!w->wheel().lines.isEmpty())
        QVERIFY(w->proofLabel()->text().startsWith(QStringLiteral("Garantido")));
    else
        QCOMPARE(w->resultLabel()->text(),
                 QStringLiteral("Procura interrompida antes da primeira roda."));
}

void TestWheelWindow::csvExport()
{
    auto w = window();
    // Six numbers with guarantee 5 se 5 need every 5-set, C(6,5) = 6 lines, each carrying stars 1
    // and 12.
    pick(*w, {5, 10, 15, 20, 25, 30}, {1, 12});
    choose(w->guaranteeChoice(), QStringLiteral("5 se 5"));
    search(*w);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roda.csv"));
    QVERIFY(w->exportCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    QVERIFY(csv.startsWith("Aposta;N1;N2;N3;N4;N5;E1;E2\r\n"));
    QCOMPARE(csv.count("\r\n"), 7); // the six 5-sets of six numbers
    QCOMPARE(csv.count(";1;12\r\n"), 6);
    // A folder that cannot be written: a clear message, nothing left behind.
    MessageBoxAnswer told;
    told.with(QStringLiteral("Ok"));
    // The missing subfolder makes the write fail, so exportCsv returns false and reports the error
    // in a message box.
    QVERIFY(!w->exportCsv(dir.filePath(QStringLiteral("missing/roda.csv"))));
    QVERIFY(told.text.startsWith(QStringLiteral("Não foi possível escrever o ficheiro")));
}

void TestWheelWindow::betsWindowOpensIt()
{
    TdlgBets bets(*m_f->dm);
    bets.show();
    bets.updateActions();
    QVERIFY(bets.ActWheel);
    // The wheel dialog opens modally inside trigger, so a zero-delay timer runs in the modal loop,
    // finds the dialog as the active modal widget and closes it, which lets trigger return.
    QTimer::singleShot(0, this, [] {
        auto *w = qobject_cast<TdlgWheel *>(QApplication::activeModalWidget());
        QVERIFY(w);
        w->close();
    });
    bets.ActWheel->trigger();
}

QTEST_MAIN(TestWheelWindow)
#include "tst_wheelwindow.moc"
