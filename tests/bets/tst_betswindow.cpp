/*
 * Drives TdlgBets through a DrawsFixture that holds a closed draw, 10/2026, with results and an
 * open, newer one, 11/2026. The tests cover slip creation, marking, the column guards, random
 * generation, deletion, what the labels show and how unsaved changes are asked about. Each message
 * box is answered by a MessageBoxAnswer set up just before the action that shows it; the test then
 * reads the text seen, how many boxes were shown and the answer given. Stored results are read
 * from the fixture's bets database with DataFixture::scalar, and each test gets a new fixture from
 * init() that cleanup() drops.
 */
#include "DrawsFixture.h"
#include "MessageBoxAnswer.h"
#include "PickButton.h"
#include "SlipStorage.h"
#include "TdlgBets.h"
#include "TdlgMain.h"
#include "VisualStyle.h"

#include <QDir>
#include <QFile>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {
using Answer = MessageBoxAnswer;
} // namespace

class TestBetsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Portuguese locale, so the messages, counts ("2 Apostas") and dates ("06/02/2026") match the
    // expected texts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init()
    {
        m_f = std::make_unique<DrawsFixture>();
        m_f->addDraw("10/2026", QDate(2026, 2, 3), {1, 2, 3, 4, 5}, {1, 2}); // closed
        m_f->addDraw("11/2026", QDate(2026, 2, 6));                          // open, newest
    }
    void cleanup() { m_f.reset(); }

    void newSlipMarkAndSave();
    void guardsAndMultipleColumn();
    void changingDrawAsksAboutChanges();
    void randomBets_data();
    void randomBets();
    void closedDrawIsReadOnly();
    void deleteLoadsTheSlipThatBecameCurrent();
    void costAndDateFollowTheSlipShown();
    void emptyRegisterShowsNoDate();
    void closingTheProgramSavesTheSlip_data();
    void closingTheProgramSavesTheSlip();
    void keysKeepTheSlip_data();
    void keysKeepTheSlip();

private:
    // The window is shown and its actions refreshed before a test reads or triggers any of them.
    std::unique_ptr<TdlgBets> window()
    {
        auto w = std::make_unique<TdlgBets>(*m_f->dm);
        w->show();
        w->updateActions();
        return w;
    }
    // The new-slip action shows a message naming the slip it will create; it is answered "Ok" and
    // its text is returned for checking.
    QString newSlip(TdlgBets &w)
    {
        Answer told;
        told.with("Ok");
        w.updateActions();
        w.ActNewBol->trigger();
        return told.text;
    }
    // Clicks go through the buttons, so the window's guards and messages run as they do for a
    // user.
    void mark(TdlgBets &w, int column, const QVector<int> &numbers, const QVector<int> &stars)
    {
        for (int n : numbers)
            w.numberButton(column, n)->click();
        for (int s : stars)
            w.starButton(column, s)->click();
    }
    // With SORTEIRA_SHOT_DIR set, a picture of the window in the program's style.
    static void shot(QWidget &w, const QString &name)
    {
        // The style sheet is set only for the grab and removed afterwards, so the other tests keep
        // running without it.
        if (qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
            return;
        qApp->setStyleSheet(VisualStyle::styleSheet());
        w.grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + QLatin1Char('/') + name);
        qApp->setStyleSheet(QString());
    }
    std::unique_ptr<DrawsFixture> m_f;
};

void TestBetsWindow::newSlipMarkAndSave()
{
    auto w = window();
    // The newest draw is chosen first, and no slip is selected until one is made.
    QCOMPARE(w->drawSelector()->currentText(), QStringLiteral("11/2026"));
    QCOMPARE(w->slipSelector()->currentIndex(), -1);
    QCOMPARE(newSlip(*w), QStringLiteral("O boletim vai ter o nome: Boletim 1 (11/2026)."));
    QCOMPARE(w->slipSelector()->currentText(), QStringLiteral("Boletim 1 (11/2026)"));
    mark(*w, 1, {40, 7, 23, 11, 2}, {9, 3});
    // Numbers are kept ascending whatever order they were clicked in.
    QCOMPARE(w->slip().numbers(1), QVector<int>({2, 7, 11, 23, 40}));
    QVERIFY(w->numberButton(1, 23)->isMarked());
    QCOMPARE(w->simpleCount()->text(), QStringLiteral("1 Aposta"));
    mark(*w, 2, {1, 2, 3, 4, 5}, {1, 2});
    QCOMPARE(w->simpleCount()->text(), QStringLiteral("2 Apostas"));
    w->updateActions();
    QVERIFY(w->isEditing());
    QVERIFY(w->ActSaveBet->isEnabled());
    w->updateActions();
    w->ActSaveBet->trigger();
    QVERIFY(!w->isEditing());
    // Two simple bets at 25000 raw each make 50000, shown as 5,00 on the label. The same cost
    // reaches BoletinsEuro and the Gastos column, beside two ApostasEuro rows.
    QCOMPARE(DataFixture::scalar(m_f->bets, "select Custo from BoletinsEuro").toLongLong(), 50000);
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from ApostasEuro").toInt(), 2);
    QCOMPARE(DataFixture::scalar(m_f->bets, "select EuroSexta from Gastos").toLongLong(), 50000);
    QVERIFY(w->costLabel()->text().startsWith(QStringLiteral("Valor das Apostas: 5,00")));
}

void TestBetsWindow::guardsAndMultipleColumn()
{
    auto w = window();
    newSlip(*w);
    Answer incomplete;
    incomplete.with("Ok");
    // A click in column 2 before column 1 is complete is refused with a message, and the mark is
    // taken back.
    w->numberButton(2, 7)->click();
    QCOMPARE(incomplete.text, QStringLiteral("A 1ª aposta não está completa."));
    QVERIFY(!w->numberButton(2, 7)->isMarked());
    mark(*w, 1, {1, 2, 3, 4, 5}, {1, 2});
    mark(*w, 2, {10, 11, 12, 13, 14}, {3, 4});
    // Making column 1 multiple empties the others without a message.
    w->numberButton(1, 6)->click();
    QVERIFY(w->slip().numbers(2).isEmpty());
    QVERIFY(!w->numberButton(2, 10)->isMarked());
    // The sixth number makes 6 numbers + 2 stars: code 62, 6 bets.
    QCOMPARE(w->evaluation().code, 62);
    QCOMPARE(w->multipleCount()->text(), QStringLiteral("6 Apostas"));
    Answer multiple;
    multiple.with("Ok");
    // While column 1 is multiple, a click in any other column is refused.
    w->numberButton(2, 20)->click();
    QCOMPARE(multiple.text, QStringLiteral("As apostas múltiplas só são aceites na 1ª coluna."));
}

void TestBetsWindow::changingDrawAsksAboutChanges()
{
    auto w = window();
    newSlip(*w);
    mark(*w, 1, {1, 2, 3, 4, 5}, {1, 2});
    Answer question;
    question.with("Não");
    // Index 1 is 10/2026, since the newest draw comes first. Answering "Não" still changes the
    // draw but writes nothing.
    w->chooseDraw(1);
    QCOMPARE(question.text, QStringLiteral("As alterações não foram guardadas.\n\nGuardar agora?"));
    QCOMPARE(w->drawSelector()->currentText(), QStringLiteral("10/2026"));
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from ApostasEuro").toInt(), 0);
}

void TestBetsWindow::randomBets_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("bets");
    QTest::addColumn<int>("code");
    // Each row gives the selector (simple or multiple), its index, and the expected bets and code.
    // Simple index 2 means 3 columns. Multiple indexes follow SlipModel's 39 sizes, so 9 is 5 N +
    // 12 E and 38 is 11 N + 2 E.
    QTest::newRow("3 APOSTAS") << true << 2 << 3 << 0;
    QTest::newRow("5 N + 12 E") << false << 9 << 66 << 512;
    QTest::newRow("11 N + 2 E") << false << 38 << 462 << 112;
}

void TestBetsWindow::randomBets()
{
    QFETCH(bool, simple);
    QFETCH(int, choice);
    QFETCH(int, bets);
    QFETCH(int, code);
    auto w = window();
    newSlip(*w);
    // The slip is saved once so a stored cost of 25000 exists, and the test can check that
    // generation alone leaves it unchanged.
    mark(*w, 1, {1, 2, 3, 4, 5}, {1, 2}); // replaced by the generation
    w->updateActions();
    w->ActSaveBet->trigger();
    QComboBox *box = simple ? w->simpleChoice() : w->multipleChoice();
    box->setCurrentIndex(choice);
    // setCurrentIndex() does not emit activated(), which the window reacts to, so the test emits
    // it itself.
    Q_EMIT box->activated(choice);
    w->updateActions();
    QVERIFY(w->ActGerarBets->isEnabled());
    w->updateActions();
    w->ActGerarBets->trigger();
    QCOMPARE(w->evaluation().bets, bets);
    QCOMPARE(w->evaluation().code, code);
    QCOMPARE(w->evaluation().cost, Money::fromCents(250) * bets);
    shot(*w, QStringLiteral("bets-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
    for (int c = 1; c <= 5; ++c) {
        // Simple: columns 1 to choice+1 hold 5 numbers. Multiple: the number count is read from
        // the code, e.g. 512 → 51 > 12, so 5, and 112 → 11.
        const int expected = simple ? (c <= choice + 1 ? 5 : 0)
                                    : (c == 1 ? (code / 10 > 12 ? code / 100 : code / 10) : 0);
        QCOMPARE(w->slip().numbers(c).size(), expected);
        for (int n : w->slip().numbers(c))
            QVERIFY(w->numberButton(c, n)->isMarked());
    }
    if (code == 512)
        QCOMPARE(w->slip().stars(1).size(), 12);
    // Afterwards: both selectors empty, generation off, save and cancel on.
    w->updateActions();
    QCOMPARE(w->simpleChoice()->currentIndex(), -1);
    QCOMPARE(w->multipleChoice()->currentIndex(), -1);
    QVERIFY(!w->ActGerarBets->isEnabled());
    QVERIFY(w->ActSaveBet->isEnabled());
    // Nothing stored changed yet.
    QCOMPARE(DataFixture::scalar(m_f->bets, "select Custo from BoletinsEuro").toLongLong(), 25000);
}

void TestBetsWindow::closedDrawIsReadOnly()
{
    // The slip is stored for the closed draw before the window opens.
    m_f->dm->TblDrawsEuro->locate("Chave", {"10/2026"});
    m_f->addSlip(SlipStorage::slipName(1, "10/2026"), 0, {{{1, 2, 3, 4, 5}, {1, 2}}});
    auto w = window();
    w->chooseDraw(1);
    QCOMPARE(w->slipSelector()->currentText(), QStringLiteral("Boletim 1 (10/2026)"));
    QVERIFY(w->numberButton(1, 3)->isMarked());
    // A click on a closed draw's slip marks nothing, and every editing action stays off.
    w->numberButton(1, 9)->click();
    QVERIFY(!w->numberButton(1, 9)->isMarked());
    w->updateActions();
    QVERIFY(!w->ActNewBol->isEnabled());
    QVERIFY(!w->ActSaveBet->isEnabled());
    QVERIFY(!w->ActDeleteBol->isEnabled());
    QVERIFY(!w->ActGerarBets->isEnabled());
    QVERIFY(!w->isEditing());
}

void TestBetsWindow::deleteLoadsTheSlipThatBecameCurrent()
{
    auto w = window();
    newSlip(*w);
    mark(*w, 1, {1, 2, 3, 4, 5}, {1, 2});
    w->updateActions();
    w->ActSaveBet->trigger();
    newSlip(*w);
    mark(*w, 1, {10, 20, 30, 40, 50}, {3, 4});
    w->updateActions();
    w->ActSaveBet->trigger();
    Answer yes;
    yes.with("Sim");
    w->updateActions();
    w->updateActions();
    w->ActDeleteBol->trigger();
    QCOMPARE(yes.text, QStringLiteral("Quer eliminar Boletim 2 (11/2026)?"));
    // After slip 2 is deleted, the selector moves to slip 1 and slip 1's own columns are loaded,
    // not slip 2's.
    QCOMPARE(w->slipSelector()->currentText(), QStringLiteral("Boletim 1 (11/2026)"));
    QCOMPARE(w->slip().numbers(1), QVector<int>({1, 2, 3, 4, 5}));
    // A later save writes slip 1's columns into slip 1 only.
    w->updateActions();
    w->ActSaveBet->trigger();
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from ApostasEuro").toInt(), 1);
    // Only slip 1's single bet and its 25000 remain in the totals.
    QCOMPARE(DataFixture::scalar(m_f->bets, "select Total from Gastos").toLongLong(), 25000);
}

void TestBetsWindow::costAndDateFollowTheSlipShown()
{
    m_f->dm->TblDrawsEuro->locate("Chave", {"10/2026"});
    m_f->addSlip(SlipStorage::slipName(1, "10/2026"), 0, {{{1, 2, 3, 4, 5}, {1, 2}}});
    auto w = window();
    auto *date = w->findChild<QDateEdit *>(QStringLiteral("JvDBDateEdit"));
    // With no slip on the newest draw, the date edit shows that draw's date and the cost label is
    // empty.
    QCOMPARE(date->text(), QStringLiteral("06/02/2026"));
    QCOMPARE(w->costLabel()->text(), QString()); // no slip
    shot(*w, QStringLiteral("bets-no-slip.png"));
    newSlip(*w);
    // A new, unsaved slip shows a zero cost.
    QCOMPARE(w->costLabel()->text(),
             QStringLiteral("Valor das Apostas: ") + Money().toDisplay(QLocale()));
    // A draw with a stored slip shows its cost; back on a draw whose slip is
    // gone, the label is empty again.
    w->chooseDraw(1);
    QCOMPARE(date->text(), QStringLiteral("03/02/2026"));
    QCOMPARE(w->costLabel()->text(),
             QStringLiteral("Valor das Apostas: ") + Money::fromCents(250).toDisplay(QLocale()));
    w->chooseDraw(0);
    QCOMPARE(w->slipSelector()->currentText(), QStringLiteral("Boletim 1 (11/2026)"));
    Answer yes;
    yes.with("Sim");
    w->updateActions();
    w->ActDeleteBol->trigger();
    // Only the delete question appears; there is no question about unsaved changes first.
    QCOMPARE(yes.shown, 1);
    QCOMPARE(w->slipSelector()->currentIndex(), -1);
    QCOMPARE(w->costLabel()->text(), QString());
}

void TestBetsWindow::emptyRegisterShowsNoDate()
{
    // A fresh fixture with no draws at all.
    m_f.reset();
    m_f = std::make_unique<DrawsFixture>();
    auto w = window();
    QCOMPARE(w->drawSelector()->count(), 0);
    auto *date = w->findChild<QDateEdit *>(QStringLiteral("JvDBDateEdit"));
    QVERIFY2(date->text().trimmed().isEmpty(), qPrintable(date->text()));
    QCOMPARE(w->costLabel()->text(), QString());
}

void TestBetsWindow::closingTheProgramSavesTheSlip_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("stored");
    // Each row gives the answer to the close-time question, whether the main window then closes,
    // and the ApostasEuro rows stored.
    QTest::newRow("yes saves") << "Sim" << true << 1;
    QTest::newRow("no drops") << "Não" << true << 0;
    QTest::newRow("cancel stays") << "Cancelar" << false << 0;
}

void TestBetsWindow::closingTheProgramSavesTheSlip()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    const ProgramPaths paths = ProgramPaths::forFolder(m_f->dir.path());
    QDir().mkpath(paths.workFolder);
    QFile settings(paths.setsDat);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nTipDay=0\n");
    settings.close();
    TdlgDM1 &dm = *m_f->dm;
    // The main window is made to host a TdlgBets on this fixture's data module. The factory is
    // cleared afterwards so later tests are not affected.
    TdlgMain::setWindowFactory(TdlgMain::Bets, [&dm](QWidget *p) { return new TdlgBets(dm, p); });
    TdlgMain main(dm, paths);
    main.show();
    main.ActionBets->trigger();
    auto *bets = qobject_cast<TdlgBets *>(main.hostedWindow());
    QVERIFY(bets);
    newSlip(*bets);
    mark(*bets, 1, {1, 2, 3, 4, 5}, {1, 2});
    Answer question;
    question.with(answer);
    // close() returns false only for "Cancelar", which keeps the program open and stores nothing.
    QCOMPARE(main.close(), closes);
    QCOMPARE(question.shown, 1);
    QTEST(DataFixture::scalar(m_f->bets, "select count(*) from ApostasEuro").toInt(), "stored");
    TdlgMain::setWindowFactory(TdlgMain::Bets, nullptr);
    // As the program does after its event loop: pending edits dropped, window hidden.
    dm.cancelPendingEdits();
    main.hide();
}

void TestBetsWindow::keysKeepTheSlip_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answered");
    // For the delete question, Enter and Escape both give "Não" and keep the slip. For unsaved
    // changes, both give "Sim" and save column 2 too.
    QTest::newRow("delete, Enter") << true << "<Enter>"
                                   << "Não";
    QTest::newRow("delete, Escape") << true << "<Escape>"
                                    << "Não";
    QTest::newRow("unsaved changes, Enter") << false << "<Enter>"
                                            << "Sim";
    QTest::newRow("unsaved changes, Escape") << false << "<Escape>"
                                             << "Sim";
}

void TestBetsWindow::keysKeepTheSlip()
{
    QFETCH(bool, deleting);
    QFETCH(QString, key);
    auto w = window();
    newSlip(*w);
    mark(*w, 1, {1, 2, 3, 4, 5}, {1, 2});
    w->updateActions();
    w->ActSaveBet->trigger();
    Answer question;
    question.with(key);
    if (deleting) {
        w->updateActions();
        w->ActDeleteBol->trigger();
    } else {
        mark(*w, 2, {10, 20, 30, 40, 50}, {3, 4});
        w->chooseDraw(1);
    }
    QCOMPARE(question.shown, 1);
    QTEST(question.answered, "answered");
    // Either way one slip remains. Its bets number 1 after a refused delete and 2 after the save.
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from BoletinsEuro").toInt(), 1);
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from ApostasEuro").toInt(),
             deleting ? 1 : 2);
}

QTEST_MAIN(TestBetsWindow)
#include "tst_betswindow.moc"
