/*
 * Drives the draws window TdlgKeys, its search dialog TdlgSearch and the first-draw dialog through
 * Qt Test, checking what the widgets show and what is stored through the fixture's keys and bets
 * connections. init() gives each test function, and each data row, a fresh DrawsFixture. A test
 * seeds draws and slips into it, builds the window with window() or activeWindow(), then acts
 * through actions, buttons, grids and keys. Message boxes are answered by an Answer armed before
 * the action that raises them. Static hooks of TdlgKeys are replaced by stubs and put back right
 * after the triggering call, and stored values are read back with SQL through DataFixture::scalar.
 */
#include "DrawsFixture.h"
#include "FirstDrawDialog.h"
#include "Ledger.h"
#include "LoopbackHttpServer.h"
#include "MessageBoxAnswer.h"
#include "PickButton.h"
#include "PrizeEvaluation.h"
#include "ResultsImport.h"
#include "TdlgKeys.h"
#include "TdlgMSN.h"
#include "TdlgSearch.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <QTimer>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <functional>

namespace {
using Answer = MessageBoxAnswer;
// The results grid: prizes, hits, winners, value.
enum
{
    // Column indices of the results grid model, in the order the headers are checked in
    // showsTheNewestDrawWithItsPrizes; tests pass them to index() and use them to pick the stored
    // field.
    PrizeColumn,
    HitsColumn,
    WinnersColumn,
    ValueColumn
};

// The key most seeded draws get: these five numbers and the two stars below, so a slip's hits
// against it can be counted by hand.
const QVector<int> Numbers{3, 17, 22, 38, 45};
const QVector<int> Stars{4, 11};
// Thirteen prize values, one per prize tier, where tier k is worth 100000 / k cents with integer
// division: tier 1 is 100000 cents, tier 13 is 7692 cents.
QVector<Money> values()
{
    QVector<Money> v;
    for (int k = 1; k <= 13; ++k)
        v << Money::fromCents(100000 / k);
    return v;
}
} // namespace

// Each test function checks one behaviour of the draws window or the search. The window and
// component members are shared, but the fixture is rebuilt for each test.
class TestKeysWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests. It sets the locale that the expected texts assume, with comma
    // decimals, dd/MM/yyyy dates and non-breaking space grouping, and loads the prize component
    // the windows evaluate with. It also sets both wait_notice_testing pauses to zero.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        QVERIFY(m_component.load());
        wait_notice_testing::holdMs = 0;
        wait_notice_testing::stepPauseMs = 0;
    }
    // Runs before each test function and each data row, so seeded draws, slips and ledgers never
    // leak from one case into the next.
    void init() { m_f = std::make_unique<DrawsFixture>(); }
    // Drops the fixture after each test. Windows are held in local unique_ptrs and are already
    // destroyed by then.
    void cleanup() { m_f.reset(); }

    void showsTheNewestDrawWithItsPrizes();
    void betsFollowTheDrawOnScreen();
    void markingRules();
    void storingSortsTheKeyAndClosesTheDraw();
    void registeringTheNextDraw_data();
    void registeringTheNextDraw();
    void firstDrawOfAnEmptyRegister();
    void firstDrawDialogTakesOnlyDrawDays_data();
    void firstDrawDialogTakesOnlyDrawDays();
    void noDrawLeavesTheDateEmpty();
    void deletingADrawDeletesItsResults();
    void arrowsStopAtTheEnds();
    void resultsGridTypingAndColours();
    void searchListsPrizesOldestFirst();
    void searchColumnsFitTheirWidestText();
    void searchLeavesTheSharedDrawsAlone_data();
    void searchLeavesTheSharedDrawsAlone();
    void searchLaysOutButtonsAsTheDrawsWindow();
    void drawsWindowStaysWholeBehindTheSearch();
    void leavingWithMarksAsks();
    void leavingWithACompleteKeyKeepsIt_data();
    void leavingWithACompleteKeyKeepsIt();
    void deletingADrawWithSlips_data();
    void deletingADrawWithSlips();
    void correctedValuesRecomputeThePrizes_data();
    void correctedValuesRecomputeThePrizes();
    void pastingInTheGridThenInTheWinnerText();
    void oneClickMakesTheCellCurrent_data();
    void oneClickMakesTheCellCurrent();
    void refusedResults_data();
    void refusedResults();
    void winnerTextStopsAtItsLength();
    void typingAnUnknownKey();
    void resultsAndPrizeListShowWholeTexts();
    void importingOfficialResults_data();
    void importingOfficialResults();
    void cancellingTheImportChangesNothing();
    void importAsksBeforeChangingClosedDraws_data();
    void importAsksBeforeChangingClosedDraws();
    void updateResultsFetchesAndRegisters();

private:
    // Builds the draws window on the fixture's data module and the loaded component and shows it.
    // It then calls updateActions so the enabled state of every action matches the current draw
    // before a test reads or triggers one.
    std::unique_ptr<TdlgKeys> window()
    {
        auto w = std::make_unique<TdlgKeys>(*m_f->dm, m_component);
        w->show();
        w->updateActions();
        return w;
    }
    // Shown and active, so that keys reach the focused control.
    std::unique_ptr<TdlgKeys> activeWindow()
    {
        // Key clicks go to the focused widget, and focus needs an active window; tests that only
        // click buttons or call setData use window() instead.
        auto w = window();
        w->activateWindow();
        // A window that never becomes active only warns here, so the test goes on and fails later
        // at the key-driven check that needed it.
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the window did not become active");
        return w;
    }
    // Clicks a cell, types into it and leaves it with Enter.
    static void typeInto(QTableView *grid, const QModelIndex &cell, const QString &text)
    {
        // The click makes the cell current. The first character typed to the grid opens its
        // editor, so the rest of the text goes to whatever now has focus, which is that editor.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::keyClicks(grid, text.left(1));
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClicks(editor, text.mid(1));
        // Return commits the editor; processEvents then delivers the queued commit and any message
        // box it raises before the caller checks.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A field of the draw's result row `row` (0 to 12) as stored.
    QVariant resultValue(int row, const QString &field)
    {
        // Reads the row at offset `row` in ID order across the whole table. Tests that use it seed
        // a single draw, so the offset is the prize tier minus one.
        return DataFixture::scalar(m_f->keys, QStringLiteral("select %1 from ResultsEuro order by "
                                                             "ID limit 1 offset %2")
                                                  .arg(field)
                                                  .arg(row));
    }
    // Counts the result rows stored for one draw key; a registered draw has 13, one per prize
    // tier.
    int resultRows(const QString &key)
    {
        return DataFixture::scalar(m_f->keys, QStringLiteral("select count(*) from ResultsEuro "
                                                             "where Chave = '%1'")
                                                  .arg(key))
            .toInt();
    }
    // Owned per test. cleanup() resets it, so every seed and query in a test works on fresh data.
    std::unique_ptr<DrawsFixture> m_f;
    // Loaded once in initTestCase; every window and import in the suite evaluates prizes through
    // it.
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

void TestKeysWindow::showsTheNewestDrawWithItsPrizes()
{
    // Two draws are seeded, and the later date (16 March 2021) must be the one shown first.
    m_f->addDraw("20/2021", QDate(2021, 3, 12), {1, 2, 3, 4, 5}, {1, 2}, values());
    m_f->addDraw("21/2021", QDate(2021, 3, 16), Numbers, Stars, values());
    m_f->addSlip("Boletim 1 (21/2021)", 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    auto w = window();
    // When the environment variable is set, the window is saved as a screenshot into that
    // directory; the checks below run either way.
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/keys.png");
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("21/2021"));
    QCOMPARE(w->keyList()->count(), 2);
    // 16 March 2021 is a Tuesday in ISO week 11, which is where both parts of the label come from.
    QCOMPARE(w->weekLabel()->text(), QStringLiteral("terça-feira, Semana 11"));
    QVERIFY(w->resultsLink()->text().contains(QStringLiteral("16-03-2021")));
    QCOMPARE(w->NumbersKey, QStringList({"3", "17", "22", "38", "45"}));
    QVERIFY(w->numberButton(17)->isMarked());
    QVERIFY(!w->numberButton(18)->isMarked());
    QVERIFY(w->starButton(11)->isMarked());
    // The prize list starts with the draw line; item 3 already carries the tier-13 text for this
    // slip.
    QCOMPARE(w->prizeList()->item(0)->text(), QStringLiteral("Concurso n. 21/2021"));
    QVERIFY(w->prizeList()->item(3)->text().contains(QStringLiteral("13. prémio")));
    QCOMPARE(w->betsCaption()->text(), QStringLiteral("Apostas do concurso n. 21/2021"));
    // The bets grid shows the slip, the bet and the numbers and stars.
    QTableView *bets = w->betsGrid();
    QCOMPARE(bets->model()->rowCount(), 1);
    // Hidden columns are skipped, so `shown` lists only the headers the player sees.
    QStringList shown;
    for (int c = 0; c < bets->model()->columnCount(); ++c)
        if (!bets->isColumnHidden(c))
            shown << bets->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shown.mid(0, 4), QStringList({"Boletim", "Nome", "N1", "N2"}));
    QCOMPARE(shown.size(), 2 + 11 + 12);
    // The results grid shows four columns: prizes, hits, winners, value.
    QAbstractItemModel *results = w->resultsGrid()->model();
    QStringList titles;
    for (int c = 0; c < results->columnCount(); ++c)
        titles << results->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titles, QStringList({"Prémios", "Acertos", "Vencedores", "Valor"}));
    // Choosing another key in the list loads that draw.
    w->keyList()->setCurrentIndex(1);
    Q_EMIT w->keyList()->activated(1);
    QCOMPARE(w->NumbersKey, QStringList({"1", "2", "3", "4", "5"}));
}

void TestKeysWindow::markingRules()
{
    // The draw has no key yet, so clicking numbers starts marking one rather than changing a
    // closed draw.
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    // Five number clicks fill the numbers of the key and put the draws table in edit mode.
    for (int n : {40, 7, 23, 11, 2})
        w->numberButton(n)->click();
    QVERIFY(m_f->dm->TblDrawsEuro->isEditing());
    w->updateActions();
    // While a key is being marked, only saving is offered: new draw and search stay off until the
    // key is saved or cancelled.
    QVERIFY(w->ActSaveKey->isEnabled());
    QVERIFY(!w->ActNewKey->isEnabled());
    QVERIFY(!w->ActSearch->isEnabled());
    Answer answer;
    answer.with("Ok");
    // A sixth number is refused with a message, the button stays unmarked and the key keeps five
    // numbers.
    w->numberButton(9)->click();
    QCOMPARE(answer.text, QStringLiteral("A chave tem 5 números e 2 estrelas."));
    QVERIFY(!w->numberButton(9)->isMarked());
    QCOMPARE(w->NumbersKey.size(), 5);
    // Unmarking one makes room for another.
    w->numberButton(40)->click();
    w->numberButton(9)->click();
    QVERIFY(w->numberButton(9)->isMarked());
    w->starButton(1)->click();
    w->starButton(2)->click();
    Answer third;
    third.with("Ok");
    // The third star is refused the same way, so the stars stay 1 and 2.
    w->starButton(3)->click();
    QCOMPARE(third.shown, 1);
    QCOMPARE(w->StarsKey, QStringList({"1", "2"}));
    // Moving away drops the marks: nothing was written.
    w->updateActions();
    // Cancelling leaves edit mode and clears the marks on the buttons.
    w->ActCancelKey->trigger();
    QVERIFY(!m_f->dm->TblDrawsEuro->isEditing());
    QVERIFY(!w->numberButton(9)->isMarked());
}

void TestKeysWindow::storingSortsTheKeyAndClosesTheDraw()
{
    // An open draw with no key can still be deleted, as checked next.
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    w->updateActions();
    QVERIFY(w->ActDeleteKey->isEnabled());
    // Incomplete: a message, nothing written.
    w->numberButton(40)->click();
    Answer incomplete;
    incomplete.with("Ok");
    w->updateActions();
    // Saving with one number only shows the message and writes nothing: E1 stays null.
    w->ActSaveKey->trigger();
    QCOMPARE(incomplete.text, QStringLiteral("A chave tem 5 números e 2 estrelas."));
    QVERIFY(DataFixture::scalar(m_f->keys, "select E1 from DrawsEuro").isNull());
    // The numbers were clicked as 40,7,23,11,2 and the stars as 9,3; the stored row is sorted
    // ascending and the draw closed, giving 2,7,11,23,40 then 3,9 then isClosed 1.
    for (int n : {7, 23, 11, 2})
        w->numberButton(n)->click();
    w->starButton(9)->click();
    w->starButton(3)->click();
    w->updateActions();
    w->ActSaveKey->trigger();
    QCOMPARE(DataFixture::scalar(m_f->keys, "select E1 || ',' || E2 || ',' || E3 || ',' || E4 || "
                                            "',' || E5 || ',' || ES1 || ',' || ES2 || ',' || "
                                            "isClosed from DrawsEuro")
                 .toString(),
             QStringLiteral("2,7,11,23,40,3,9,1"));
    w->updateActions();
    QVERIFY(!w->ActDeleteKey->isEnabled()); // a closed draw cannot be deleted
    // A saved key turns item 1 of the prize list into the header of the table of winning bets.
    QCOMPARE(w->prizeList()->item(1)->text(),
             QStringLiteral("Boletim  -  Aposta  -  Prémio  -  Valor"));
}

void TestKeysWindow::registeringTheNextDraw_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    // 35/2021 on Tuesday 4 May 2021 is followed by 36/2021.
    QTest::newRow("after a Tuesday") << "35/2021" << QDate(2021, 5, 4) << "Sim"
                                     << "36/2021";
    // 104/2021 on Friday 31 December 2021 is followed by number 1 of the next year, 1/2022.
    QTest::newRow("into the new year") << "104/2021" << QDate(2021, 12, 31) << "Sim"
                                       << "1/2022";
    // An empty expected key marks the case where the question is answered no and nothing is
    // registered.
    QTest::newRow("answered no") << "35/2021" << QDate(2021, 5, 4) << "Não"
                                 << "";
}

void TestKeysWindow::registeringTheNextDraw()
{
    QFETCH(QString, latest);
    QFETCH(QDate, date);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    m_f->addDraw(latest, date, Numbers, Stars, values());
    auto w = window();
    Answer question;
    question.with(answer);
    // Armed 300 ms later, after the window's question box has been shown and answered, so this
    // Answer is left for the box that comes after it.
    Answer told; // the confirmation that follows a "Sim"
    if (answer == QLatin1String("Sim"))
        QTimer::singleShot(300, [&told] { told.with("Ok"); });
    w->ActNewKey->trigger();
    // QTRY_COMPARE waits until the question box has actually been shown and answered.
    QTRY_COMPARE(question.shown, 1);
    QVERIFY(question.text.startsWith(QStringLiteral("Registar o concurso ")));
    if (expected.isEmpty()) {
        // Answering no leaves only the seeded draw.
        QCOMPARE(DataFixture::scalar(m_f->keys, "select count(*) from DrawsEuro").toInt(), 1);
        return;
    }
    QCOMPARE(question.text, QStringLiteral("Registar o concurso %1?").arg(expected));
    QCOMPARE(w->keyList()->currentText(), expected);
    // Registering creates all thirteen result rows. The row at offset 5 is the sixth tier, whose
    // text names 3 numbers and 2 stars.
    QCOMPARE(resultRows(expected), 13);
    QCOMPARE(DataFixture::scalar(m_f->keys,
                                 QStringLiteral("select Premios || '|' || Acertos from ResultsEuro "
                                                "where Chave = '%1' order by ID limit 1 offset 5")
                                     .arg(expected))
                 .toString(),
             QStringLiteral("6. prémio|Acertos 3 e 2 Estrelas"));
    // The new draw has no key yet, so the prize list says the draw is not registered.
    QCOMPARE(w->prizeList()->item(1)->text(), QStringLiteral("O sorteio ainda não foi registado."));
}

void TestKeysWindow::firstDrawOfAnEmptyRegister()
{
    auto w = window();
    QCOMPARE(w->keyList()->count(), 0);
    // With no draw to follow, the window asks for the first key and date through this static hook;
    // the stub answers at once.
    const auto original = TdlgKeys::firstDrawAsker;
    TdlgKeys::firstDrawAsker = [](QWidget *, QString *key, QDate *date) {
        *key = QStringLiteral("7/2026");
        *date = QDate(2026, 1, 23);
        return true;
    };
    Answer told;
    told.with("Ok");
    w->ActNewKey->trigger();
    // The real asker is put back before any check, so a failing comparison cannot leave the stub
    // in place for later tests.
    TdlgKeys::firstDrawAsker = original;
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("7/2026"));
    QCOMPARE(resultRows("7/2026"), 13);
    // The date is stored as ISO text.
    QCOMPARE(DataFixture::scalar(m_f->keys, "select Data from DrawsEuro").toString(),
             QStringLiteral("2026-01-23"));
}

void TestKeysWindow::firstDrawDialogTakesOnlyDrawDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("taken");
    QTest::newRow("Tuesday") << QDate(2026, 1, 13) << true;
    QTest::newRow("Friday") << QDate(2026, 1, 16) << true;
    QTest::newRow("Wednesday") << QDate(2026, 1, 14) << false;
    QTest::newRow("Sunday") << QDate(2026, 1, 18) << false;
}

void TestKeysWindow::firstDrawDialogTakesOnlyDrawDays()
{
    QFETCH(QDate, date);
    QFETCH(bool, taken);
    // Built on Monday 12 January 2026; its date field must start on the next draw day, Tuesday the
    // 13th.
    FirstDrawDialog dialog(QDate(2026, 1, 12));
    dialog.show();
    auto *field = dialog.findChild<QDateEdit *>(QStringLiteral("Date"));
    QCOMPARE(field->date(), QDate(2026, 1, 13)); // the next Tuesday or Friday
    field->setDate(date);
    // The date is shown with a four-digit year.
    QVERIFY2(field->text().contains(QStringLiteral("/2026")), qPrintable(field->text()));
    // Answers a message box shown while the dialog is accepted, once.
    QStringList told;
    // The single shot runs inside the event loop of any modal box that accept() opens, records its
    // text and closes it. When accept() opens no box, the shot runs on the processEvents below and
    // finds none.
    QTimer::singleShot(0, &dialog, [&told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told << box->text();
            box->done(0);
        }
    });
    dialog.accept();
    QCoreApplication::processEvents();
    // 13 and 16 January 2026 are a Tuesday and a Friday and are accepted. The 14th, a Wednesday,
    // and the 18th, a Sunday, are refused with the message and the dialog stays open.
    QCOMPARE(dialog.result() == QDialog::Accepted, taken);
    QCOMPARE(dialog.isVisible(), !taken);
    if (taken)
        QVERIFY(told.isEmpty());
    else
        QCOMPARE(told, QStringList({"O sorteio realiza-se às terças-feiras e às sextas-feiras: "
                                    "escolha uma data num desses dias."}));
}

void TestKeysWindow::noDrawLeavesTheDateEmpty()
{
    // An empty register shows no date; deleting the only draw takes its date away.
    auto empty = window();
    // The date control is found by its object name as it stands; trimmed() allows for padding left
    // in an empty control.
    auto *date = empty->findChild<QDateEdit *>(QStringLiteral("JvDBDateEdit"));
    QVERIFY2(date->text().trimmed().isEmpty(), qPrintable(date->text()));
    // The empty-register window is destroyed before a draw is seeded, so the next window reads the
    // new data.
    empty.reset();
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    date = w->findChild<QDateEdit *>(QStringLiteral("JvDBDateEdit"));
    QCOMPARE(date->text(), QStringLiteral("16/01/2026"));
    Answer yes;
    yes.with("Sim");
    // Deleting the only draw must empty the key list, the date and the week label together.
    w->ActDeleteKey->trigger();
    QCOMPARE(yes.shown, 1);
    QCOMPARE(w->keyList()->count(), 0);
    QVERIFY2(date->text().trimmed().isEmpty(), qPrintable(date->text()));
    QVERIFY(w->weekLabel()->text().isEmpty());
}

void TestKeysWindow::deletingADrawDeletesItsResults()
{
    m_f->addDraw("35/2021", QDate(2021, 5, 4), Numbers, Stars, values());
    m_f->addDraw("36/2021", QDate(2021, 5, 7));
    auto w = window();
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("36/2021"));
    Answer no;
    no.with("Não");
    // The question names the draw. Answering no must keep its 13 result rows.
    w->ActDeleteKey->trigger();
    QCOMPARE(no.text, QStringLiteral("Quer eliminar 36/2021?"));
    QCOMPARE(resultRows("36/2021"), 13);
    Answer yes;
    yes.with("Sim");
    w->ActDeleteKey->trigger();
    // Answering yes removes the deleted draw's result rows only; the older draw keeps its 13 and
    // becomes current.
    QCOMPARE(resultRows("36/2021"), 0);
    QCOMPARE(resultRows("35/2021"), 13);
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("35/2021"));
    // Registering the same key again gives it thirteen rows, not twenty-six.
    Answer question, told;
    question.with("Sim");
    // `told` is armed later for the confirmation that follows the question, as in
    // registeringTheNextDraw.
    QTimer::singleShot(300, [&told] { told.with("Ok"); });
    w->ActNewKey->trigger();
    QTRY_COMPARE(told.shown, 1);
    QCOMPARE(resultRows("36/2021"), 13);
}

void TestKeysWindow::arrowsStopAtTheEnds()
{
    m_f->addDraw("1/2021", QDate(2021, 1, 1), Numbers, Stars, values());
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    auto w = window();
    w->updateActions();
    // The key list starts on the newest draw, so Prior is off there and Next moves to older draws.
    QVERIFY(!w->ActPriorRecord->isEnabled()); // on the newest
    QVERIFY(w->ActNextRecord->isEnabled());
    w->ActNextRecord->trigger();
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("1/2021"));
    w->updateActions();
    QVERIFY(w->ActNextRecord->isEnabled()); // one more attempt meets the end
    w->ActNextRecord->trigger();
    w->updateActions();
    // Next is still offered on the oldest draw. Trying it finds the end, keeps 1/2021 and then
    // disables Next.
    QVERIFY(!w->ActNextRecord->isEnabled());
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("1/2021"));
    w->ActPriorRecord->trigger();
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("2/2021"));
}

void TestKeysWindow::resultsGridTypingAndColours()
{
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    auto w = window();
    QTableView *grid = w->resultsGrid();
    QAbstractItemModel *model = grid->model();
    // Local copies of WinnersColumn and ValueColumn.
    const int winners = 2, valor = 3; // prizes, hits, winners, value
    // The winners cell of row 0 is black as loaded, turns red once a winner count is set, and row
    // 1 stays black.
    QCOMPARE(model->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    model->setData(model->index(0, winners), QStringLiteral("2"));
    QCOMPARE(model->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(model->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    w->updateActions();
    QVERIFY(w->ActSaveResults->isEnabled());
    // Posts the edited row so the next edit starts from browse mode.
    w->ActSaveResults->trigger();

    // Typing 1.5 into a value editor enters 1,5, which the grid stores.
    QLineEdit editor;
    // The window's event filter is installed on a separate line edit to show the key mapping
    // without opening a grid editor: typed '.' arrives as ','.
    editor.installEventFilter(w.get());
    QTest::keyClicks(&editor, QStringLiteral("1.5"));
    QCOMPARE(editor.text(), QStringLiteral("1,5"));
    // The grid takes the comma form. Values are stored in units of 1/10000 of a euro, so 1,5 is
    // stored as 15000.
    QVERIFY(model->setData(model->index(3, valor), editor.text()));
    w->updateActions();
    w->ActSaveResults->trigger();
    QCOMPARE(DataFixture::scalar(m_f->keys, "select Valor from ResultsEuro order by ID limit 1 "
                                            "offset 3")
                 .toLongLong(),
             qlonglong(15000));

    // Ctrl+V pastes nothing and empties a clipboard holding text.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    // Ctrl+V on a value cell must neither paste "999" nor start an edit: the clipboard text is
    // emptied and the table stays in browse mode.
    grid->setCurrentIndex(model->index(4, valor));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    QCOMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Browse);
}

void TestKeysWindow::searchListsPrizesOldestFirst()
{
    // 2/2021 shares 3, 17 and 22 with the searched key but no star, and is listed as 10. prémio.
    // 1/2021 holds the full key, 1. prémio. 3/2021 has no key and no results and is not listed.
    m_f->addDraw("2/2021", QDate(2021, 1, 5), {3, 17, 22, 4, 5}, {1, 2}, values());
    m_f->addDraw("1/2021", QDate(2021, 1, 1), Numbers, Stars, values());
    m_f->addDraw("3/2021", QDate(2021, 1, 8));
    TdlgSearch search(*m_f->dm, nullptr);
    // Four numbers and two stars are not yet a full key, so Search stays off.
    for (int n : {45, 3, 38, 17})
        search.numberButton(n)->click();
    search.starButton(11)->click();
    search.starButton(4)->click();
    search.updateActions();
    QVERIFY(!search.ActionSearch->isEnabled());
    search.numberButton(22)->click();
    search.numberButton(50)->click(); // a sixth is refused silently
    QVERIFY(!search.numberButton(50)->isMarked());
    search.updateActions();
    QVERIFY(search.ActionSearch->isEnabled());
    search.ActionSearch->trigger();
    QTableView *grid = search.grid();
    // Row 0 holds the titles, so three rows mean two draws found, listed oldest first: 1/2021 then
    // 2/2021.
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(search.cell(0, 0), QStringLiteral("NÚMERO"));
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("1/2021"));
    QCOMPARE(search.cell(1, 3), QStringLiteral("5A + 2E"));
    QCOMPARE(search.cell(1, 4), QStringLiteral("1. PRÉMIO"));
    // The first-tier amount is 100000 cents, shown in the locale's money format.
    QCOMPARE(search.cell(1, 5), values().at(0).toDisplay(QLocale()));
    QCOMPARE(search.cell(2, 1), QStringLiteral("2/2021"));
    QCOMPARE(search.cell(2, 4), QStringLiteral("10. prémio"));
    // The value column keeps its designed width of 110 while its texts fit.
    QCOMPARE(grid->columnWidth(5), 110);
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR")) {
        search.show();
        search.grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/search.png");
    }
    // Any click clears the grid, titles included; the columns keep their
    // widths.
    search.starButton(4)->click();
    // Clicking any button leaves one empty row; its UserRole flag is false.
    QCOMPARE(grid->model()->rowCount(), 1);
    QVERIFY(search.cell(0, 0).isEmpty());
    QVERIFY(!grid->model()->index(0, 0).data(Qt::UserRole).toBool());
    QCOMPARE(grid->columnWidth(5), 110);
}

// A column of the list is as wide as designed, or as its widest text with
// room for the margins, however many rows it has and whatever their digits.
void TestKeysWindow::searchColumnsFitTheirWidestText()
{
    // The first-tier amounts differ per draw. 99999999999 cents displays as "999 999 999,99 €",
    // wider than the designed 110.
    const qint64 cents[] = {99999999999, 11111111111, 88888888, 1000, 7};
    const char *const keys[] = {"1/2021", "11/2021", "111/2021", "88/2021", "9/2021"};
    QDate day(2021, 1, 1);
    for (int i = 0; i < 5; ++i) {
        QVector<Money> v = values();
        v[0] = Money::fromCents(cents[i]);
        m_f->addDraw(QString::fromLatin1(keys[i]), day, Numbers, Stars, v);
        // Each draw goes on the next draw day after the previous one, so every date is a real draw
        // date.
        day = rules::NextDrawDate(day);
    }
    TdlgSearch search(*m_f->dm, nullptr);
    for (int n : Numbers)
        search.numberButton(n)->click();
    for (int s : Stars)
        search.starButton(s)->click();
    search.ActionSearch->trigger();
    QTableView *grid = search.grid();
    // Five draws match the full key, plus the title row.
    QCOMPARE(grid->model()->rowCount(), 6);
    const QFontMetrics metrics(grid->font());
    const int designed[] = {80, 90, 80, 90, 90, 110};
    for (int c = 0; c < 6; ++c) {
        int widest = 0;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            widest = qMax(widest, metrics.horizontalAdvance(search.cell(r, c)) + 12);
        // A column takes the larger of its designed width and that measure; the designed widths
        // come first, index by index.
        QCOMPARE(grid->columnWidth(c), qMax(designed[c], widest));
    }
    QVERIFY(grid->columnWidth(5) > 110); // "999 999 999,99 €"
}

void TestKeysWindow::searchLeavesTheSharedDrawsAlone_data()
{
    QTest::addColumn<bool>("openBefore");
    QTest::newRow("draws table closed") << false;
    QTest::newRow("draws table open, newest first, on its last row") << true;
}

// The search reads the draws itself: opening it, searching and closing it
// neither re-sorts nor moves nor opens the shared draws table, so a window
// bound to it hears nothing.
void TestKeysWindow::searchLeavesTheSharedDrawsAlone()
{
    QFETCH(bool, openBefore);
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    m_f->addDraw("1/2021", QDate(2021, 1, 1), Numbers, Stars, values());
    m_f->addDraw("3/2021", QDate(2021, 1, 8), Numbers, Stars, values());
    Dataset *draws = m_f->dm->TblDrawsEuro;
    // Starting from a closed table covers the search opening nothing; the other row opens it
    // newest first and sits on its last row.
    draws->close();
    if (openBefore) {
        draws->setSort(QStringLiteral("Data DESC"));
        draws->open();
        draws->last();
    }
    const int key = draws->fieldIndex(QStringLiteral("Chave"));
    // Reads every key in the table's current order, so any re-sort by the search would show up as
    // a changed list.
    auto keys = [&] {
        QStringList list;
        for (int row = 0; row < draws->recordCount(); ++row)
            list << draws->rowValue(row, key).toString();
        return list;
    };
    const QStringList before = openBefore ? keys() : QStringList();
    // Any layout reset or current-row change during the search would reach windows bound to the
    // draws table, so both counts must stay zero.
    QSignalSpy resets(draws, &Dataset::layoutReset);
    QSignalSpy moves(draws, &Dataset::currentChanged);
    {
        TdlgSearch search(*m_f->dm, nullptr);
        for (int n : Numbers)
            search.numberButton(n)->click();
        for (int s : Stars)
            search.starButton(s)->click();
        search.updateActions();
        search.ActionSearch->trigger();
        // Every draw is listed, oldest first.
        QCOMPARE(search.cell(1, 1), QStringLiteral("1/2021"));
        QCOMPARE(search.cell(3, 1), QStringLiteral("3/2021"));
    }
    QCOMPARE(draws->isActive(), openBefore);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(moves.count(), 0);
    if (openBefore) {
        QCOMPARE(keys(), before);
        // Sorted by date descending, the rows are 3/2021, 2/2021, 1/2021, and the table must still
        // sit on the last, index 2.
        QCOMPARE(draws->recNo(), 2);
    }
}

// Behind the open search the draws window shows one draw: the draw above
// and the results below it are the same one; after it, the newest.
void TestKeysWindow::drawsWindowStaysWholeBehindTheSearch()
{
    const char *const keys[] = {"1/2021", "2/2021", "3/2021"};
    QDate day(2021, 1, 1);
    for (int i = 0; i < 3; ++i) {
        QVector<Money> v = values();
        // Draw i gets i+1 million euros as its first-tier value, so the value shown in the grid
        // tells which draw's results are on screen.
        v[0] = Money::fromEuros(1000000 * (i + 1));
        m_f->addDraw(QString::fromLatin1(keys[i]), day, {1 + i, 10, 20, 30, 40}, Stars, v);
        day = rules::NextDrawDate(day);
    }
    auto w = window();
    // Moves from the newest, 3/2021, to 2/2021 before the search opens.
    w->ActNextRecord->trigger(); // 2/2021
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("2/2021"));
    auto shown = [&w] {
        const QString key = w->keyList()->currentText();
        const QString first = w->resultsGrid()->model()->index(0, ValueColumn).data().toString();
        return QStringList{key, first};
    };
    QStringList behind;
    bool searched = false;
    // The single shot runs inside the modal search's event loop, samples the window behind it and
    // closes the search. `searched` shows that the shot found the dialog.
    QTimer::singleShot(0, w.get(), [&] {
        auto *search = qobject_cast<TdlgSearch *>(QApplication::activeModalWidget());
        if (!search)
            return;
        searched = true;
        behind = shown();
        search->close();
    });
    // The draws window's key list is not read again on the way.
    QSignalSpy resets(m_f->dm->TblDrawsEuro, &Dataset::layoutReset);
    w->ActSearch->trigger();
    QVERIFY(searched);
    QCOMPARE(resets.count(), 0);
    // The number before '/' in the key shown behind the search predicts its first-tier value:
    // "2/2021" gives 2, so 2 000 000 euros must be shown.
    const int drawn = QString(behind.value(0)).section(QLatin1Char('/'), 0, 0).toInt();
    QCOMPARE(behind.value(1), Money::fromEuros(1000000 * drawn).toDisplay(QLocale()));
    // After the search closes, the window is on the newest draw again, with its own value.
    QCOMPARE(shown(), QStringList({"3/2021", Money::fromEuros(3000000).toDisplay(QLocale())}));
}

void TestKeysWindow::searchLaysOutButtonsAsTheDrawsWindow()
{
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    auto keys = window();
    TdlgSearch search(*m_f->dm, nullptr);
    search.show();
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        search.grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/search-buttons.png");
    // Each button sits where it sits in the draws window, relative to the
    // first of its block, at the same size, and inside the search window.
    using Buttons = std::function<QWidget *(int)>;
    // Each button's offset from button 1 and its size must match between the two windows, and
    // every search button must lie fully inside the search window.
    auto sameBlock = [&](const Buttons &inKeys, const Buttons &inSearch, int count) {
        for (int n = 1; n <= count; ++n) {
            QWidget *k = inKeys(n);
            QWidget *s = inSearch(n);
            QCOMPARE(s->pos() - inSearch(1)->pos(), k->pos() - inKeys(1)->pos());
            QCOMPARE(s->size(), k->size());
            QVERIFY(search.rect().contains(QRect(s->mapTo(&search, QPoint()), s->size())));
        }
    };
    sameBlock([&](int n) { return keys->numberButton(n); },
              [&](int n) { return search.numberButton(n); }, 50);
    sameBlock([&](int n) { return keys->starButton(n); },
              [&](int n) { return search.starButton(n); }, 12);
    // Numbers six to a row with 49 and 50 alone below; stars three to a row.
    QCOMPARE(search.numberButton(7)->x(), search.numberButton(1)->x());
    QVERIFY(search.numberButton(7)->y() > search.numberButton(6)->y());
    QCOMPARE(search.numberButton(49)->y(), search.numberButton(50)->y());
    QVERIFY(search.numberButton(49)->y() > search.numberButton(48)->y());
    // Star 4 starts a new row under star 1, so stars run three per row.
    QCOMPARE(search.starButton(4)->x(), search.starButton(1)->x());
    QVERIFY(search.starButton(4)->y() > search.starButton(3)->y());
    // The result grid keeps room for a few rows.
    QVERIFY(search.grid()->height() >= 100);
    // The keyboard starts on the first number; the list comes after the
    // commands.
    search.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&search));
    // Activation puts the keyboard on number 1 first.
    QCOMPARE(QApplication::focusWidget(), search.numberButton(1));
    auto *close = search.findChild<QWidget *>(QStringLiteral("CloseButton"));
    // Tab from the close command must reach the result grid.
    close->setFocus(Qt::TabFocusReason);
    QTest::keyClick(close, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), search.grid());
}

void TestKeysWindow::leavingWithMarksAsks()
{
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    // One number marked makes a pending change, so hiding the window asks whether to save.
    w->numberButton(4)->click();
    Answer question;
    question.with("Não");
    w->hide();
    QCOMPARE(question.text, QStringLiteral("As alterações não foram guardadas.\n\nGuardar agora?"));
    // Answering no drops the marks and writes nothing.
    QVERIFY(!m_f->dm->TblDrawsEuro->isEditing());
    QVERIFY(DataFixture::scalar(m_f->keys, "select E1 from DrawsEuro").isNull());
    // Nothing being picked: leaving asks nothing.
    w->show();
    Answer none;
    none.with("Sim");
    w->hide();
    QCoreApplication::processEvents();
    QCOMPARE(none.shown, 0);
}

void TestKeysWindow::leavingWithACompleteKeyKeepsIt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("yes") << "Sim";
    // Enter and Escape press the box's keys rather than a named button, and both must still end in
    // a yes.
    QTest::newRow("Enter") << "<Enter>";
    QTest::newRow("Escape") << "<Escape>";
}

void TestKeysWindow::leavingWithACompleteKeyKeepsIt()
{
    QFETCH(QString, answer);
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    for (int n : {40, 7, 23, 11, 2})
        w->numberButton(n)->click();
    w->starButton(9)->click();
    w->starButton(3)->click();
    Answer question;
    question.with(answer);
    // A complete key pending at hide is saved and the draw closed whichever of the three answers
    // is given: E1 is 2, E5 is 40, isClosed is 1.
    w->hide();
    QCOMPARE(question.shown, 1);
    QCOMPARE(question.answered, QStringLiteral("Sim"));
    QCOMPARE(DataFixture::scalar(m_f->keys, "select E1 || ',' || E5 || ',' || isClosed from "
                                            "DrawsEuro")
                 .toString(),
             QStringLiteral("2,40,1"));
}

void TestKeysWindow::deletingADrawWithSlips_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("deleted");
    // Here Enter and Escape must end in no, so a draw with slips is never deleted by a stray key.
    QTest::newRow("Enter keeps") << "<Enter>" << false;
    QTest::newRow("Escape keeps") << "<Escape>" << false;
    QTest::newRow("yes deletes") << "Sim" << true;
}

void TestKeysWindow::deletingADrawWithSlips()
{
    QFETCH(QString, answer);
    QFETCH(bool, deleted);
    m_f->addDraw("35/2021", QDate(2021, 5, 4), Numbers, Stars, values());
    m_f->addDraw("36/2021", QDate(2021, 5, 7));
    for (int n = 1; n <= 3; ++n)
        m_f->addSlip(QStringLiteral("Boletim %1 (36/2021)").arg(n), 0, {{{1, 2, 3, 4, 5}, {1, 2}}});
    // A ledger row on the draw's date, Friday 7 May 2021, which a confirmed deletion removes along
    // with the slips and bets.
    WriteWeeklyLedger(m_f->dm->TblGastos, QDate(2021, 5, 7), Money::fromCents(750));
    auto w = window();
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("36/2021"));
    Answer question;
    question.with(answer);
    w->updateActions();
    w->ActDeleteKey->trigger();
    // The question counts the draw's three slips.
    QCOMPARE(question.text, QStringLiteral("Quer eliminar 36/2021 e os seus 3 boletins?"));
    QCOMPARE(question.answered, deleted ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // Queries the fixture's bets connection, where slips, bets and the ledger live.
    const auto bets = [this](const char *sql) { return DataFixture::scalar(m_f->bets, sql); };
    // Keeping or deleting removes all or nothing: result rows, slips, bets and the ledger row
    // together, and the key list follows.
    QCOMPARE(resultRows("36/2021"), deleted ? 0 : 13);
    QCOMPARE(bets("select count(*) from BoletinsEuro").toInt(), deleted ? 0 : 3);
    QCOMPARE(bets("select count(*) from ApostasEuro").toInt(), deleted ? 0 : 3);
    QCOMPARE(bets("select count(*) from Gastos").toInt(), deleted ? 0 : 1);
    QCOMPARE(w->keyList()->currentText(),
             deleted ? QStringLiteral("35/2021") : QStringLiteral("36/2021"));
    QCOMPARE(w->keyList()->count(), deleted ? 1 : 2);
}

void TestKeysWindow::correctedValuesRecomputeThePrizes_data()
{
    QTest::addColumn<bool>("saveCommand");
    QTest::newRow("saved with the command") << true;
    QTest::newRow("saved by leaving the row") << false;
}

void TestKeysWindow::correctedValuesRecomputeThePrizes()
{
    QFETCH(bool, saveCommand);
    // Tuesday 4 May 2021; the slip's one bet hits 2 numbers and no star: tier 13.
    m_f->addDraw("35/2021", QDate(2021, 5, 4), Numbers, Stars, values());
    m_f->addSlip("Boletim 1 (35/2021)", 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    auto w = window();
    const auto ledger = [this] {
        // The prize ledger's Tuesday column, since 4 May 2021 is a Tuesday.
        return DataFixture::scalar(m_f->bets, "select EuroTerca from Premios").toLongLong();
    };
    QCOMPARE(ledger(), values().at(12).raw());
    QTableView *grid = w->resultsGrid();
    QAbstractItemModel *model = grid->model();
    const int valor = 3;
    grid->setCurrentIndex(model->index(12, valor));
    // 7,5 euros is 750 cents, stored as 75000 in units of 1/10000 of a euro.
    QVERIFY(model->setData(model->index(12, valor), QStringLiteral("7,5")));
    if (saveCommand) {
        w->updateActions();
        w->ActSaveResults->trigger();
    } else {
        // Moving the current index to another row posts the edited row, the second way a value is
        // saved.
        grid->setCurrentIndex(model->index(4, valor));
    }
    // QTRY_COMPARE waits for the recompute to reach the ledger: 75000 once the new tier-13 value
    // is paid.
    QTRY_COMPARE(ledger(), qlonglong(75000));
    const QString total = w->prizeList()->item(w->prizeList()->count() - 1)->text();
    QCOMPARE(total, QStringLiteral("Total de Prémios ------> ") +
                        Money::fromCents(750).toDisplay(QLocale()));
    // Saving with the command keeps the table on the edited row; leaving the row leaves it on the
    // row moved to.
    QCOMPARE(m_f->dm->TblResultsEuro->recNo(), saveCommand ? 12 : 4);
    // Recomputing updates the ledger row in place rather than adding a second.
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from Premios").toInt(), 1);
}

void TestKeysWindow::pastingInTheGridThenInTheWinnerText()
{
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    // The window must be active, since key clicks must reach the focused grid and text box.
    auto w = activeWindow();
    QTableView *grid = w->resultsGrid();
    QApplication::clipboard()->setText(QStringLiteral("Portugal"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, ValueColumn));
    // Ctrl+V on a grid cell pastes nothing and clears the clipboard's text but still leaves mime
    // data with some format on the clipboard.
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    // Nothing pasted, no text left, yet a clipboard a text box can paste from.
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    const QMimeData *left = QApplication::clipboard()->mimeData();
    QVERIFY(left && !left->formats().isEmpty());
    QCOMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Browse);
    QPlainTextEdit *winner = w->winnerText();
    winner->setFocus();
    QTest::keyClick(winner, Qt::Key_V, Qt::ControlModifier);
    // Pasting that leftover into the winner box adds no text.
    QCOMPARE(winner->toPlainText(), QString());
    // A clipboard that offers no format at all, as other programs may leave
    // it, pastes nothing either.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(winner, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(winner->toPlainText(), QString());
    // The box still pastes text.
    QApplication::clipboard()->setText(QStringLiteral("Portugal"));
    // Once the clipboard holds text again, the winner box pastes it normally.
    QTest::keyClick(winner, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(winner->toPlainText(), QStringLiteral("Portugal"));
}

void TestKeysWindow::oneClickMakesTheCellCurrent_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("stored");
    // The stored field that each grid column writes to.
    QTest::newRow("value") << int(ValueColumn) << "Valor";
    QTest::newRow("winners") << int(WinnersColumn) << "N_Vencedores_Total";
}

void TestKeysWindow::oneClickMakesTheCellCurrent()
{
    QFETCH(int, column);
    QFETCH(QString, stored);
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    auto w = activeWindow();
    QTableView *grid = w->resultsGrid();
    // A first row edited and left with Enter, then one click on row 5.
    typeInto(grid, grid->model()->index(1, WinnersColumn), QStringLiteral("3"));
    QCOMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Edit);
    // A single click on a row 4 cell must make it current, with no second click needed before
    // typing.
    const QModelIndex cell = grid->model()->index(4, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QCOMPARE(grid->currentIndex(), cell);
    // The first key opens the editor and the second '5' goes into it, so the cell gets 55.
    QTest::keyClick(grid, Qt::Key_5);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Edit);
    w->updateActions();
    w->ActSaveResults->trigger();
    // Both rows end up stored: row 1 with 3 winners, and row 4 with 55, as 550000 in the value
    // column (55 euros at 1/10000 each) or 55 winners.
    QCOMPARE(resultValue(1, "N_Vencedores_Total").toInt(), 3);
    QCOMPARE(resultValue(4, stored).toLongLong(), column == ValueColumn ? 550000 : 55);
    // Row 4 is still the fifth tier after the save, so the edit did not move rows.
    QCOMPARE(grid->model()->index(4, 0).data().toString(), QStringLiteral("5. prémio"));
}

void TestKeysWindow::refusedResults_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // the editor maps '.' to ','
    QTest::addColumn<qlonglong>("stored"); // -1: refused
    // Local copies of the column indices for the rows below.
    const int value = ValueColumn, winners = WinnersColumn;
    QTest::newRow("value with letters") << value << "12a"
                                        << "12a" << -1LL;
    QTest::newRow("negative value") << value << "-5"
                                    << "-5" << -1LL;
    QTest::newRow("five decimals") << value << "1,23456"
                                   << "1,23456" << -1LL;
    QTest::newRow("exponent") << value << "1e5"
                              << "1e5" << -1LL;
    // The '.' typed is mapped to ',', so "1.234,56" becomes "1,234,56" and has two commas, which
    // is refused.
    QTest::newRow("thousands separator") << value << "1.234,56"
                                         << "1,234,56" << -1LL;
    // Four decimals are allowed: 0,0001 euros is the smallest unit and is stored as 1.
    QTest::newRow("four decimals") << value << "0,0001"
                                   << "0,0001" << 1LL;
    QTest::newRow("point typed") << value << "1.5"
                                 << "1,5" << 15000LL;
    // 190 000 000 euros is accepted and stored as 190000000 × 10000.
    QTest::newRow("the jackpot's cap") << value << "190000000"
                                       << "190000000" << 1900000000000LL;
    QTest::newRow("winners with letters") << winners << "x"
                                          << "x" << -1LL;
    QTest::newRow("negative winners") << winners << "-1"
                                      << "-1" << -1LL;
    QTest::newRow("winners with decimals") << winners << "1.5"
                                           << "1,5" << -1LL;
    // Winner counts are limited to 0..2147483647, the 32-bit signed range, so 2147483648 and
    // anything above it is refused.
    QTest::newRow("winners above 32 bits") << winners << "2147483648"
                                           << "2147483648" << -1LL;
    QTest::newRow("99 999 999 999 winners") << winners << "99999999999"
                                            << "99999999999" << -1LL;
    QTest::newRow("largest winner count") << winners << "2147483647"
                                          << "2147483647" << 2147483647LL;
}

void TestKeysWindow::refusedResults()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(qlonglong, stored);
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    auto w = activeWindow();
    QTableView *grid = w->resultsGrid();
    // The stored field that belongs to the column under test.
    const QString field = column == ValueColumn ? "Valor" : "N_Vencedores_Total";
    // The stored value of row 4 before typing, which a refused entry must leave unchanged.
    const qlonglong before = resultValue(4, field).toLongLong();
    const QModelIndex cell = grid->model()->index(4, column);
    Answer told;
    // Only a refused entry raises a message, so the Answer is armed only then.
    if (stored < 0)
        told.with("Ok");
    typeInto(grid, cell, typed);
    // An accepted entry is saved with the command and compared with its stored form.
    if (stored >= 0) {
        w->updateActions();
        w->ActSaveResults->trigger();
        QCOMPARE(resultValue(4, field).toLongLong(), stored);
        return;
    }
    QTRY_COMPARE(told.shown, 1);
    // The message names the tier, quotes the text as the editor shows it and states the allowed
    // form for the column.
    QVERIFY2(told.text.contains(QStringLiteral("5. prémio")), qPrintable(told.text));
    QVERIFY2(told.text.contains('"' + shown + '"'), qPrintable(told.text));
    QVERIFY2(told.text.contains(column == ValueColumn ? QStringLiteral("até 4 casas decimais")
                                                      : QStringLiteral("de 0 a 2147483647")),
             qPrintable(told.text));
    // The text stays in the cell for correction; nothing was written.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(grid->indexWidget(cell)));
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
    QCOMPARE(editor->text(), shown);
    QCOMPARE(grid->currentIndex(), cell);
    // The refused text leaves the table in browse mode and Save off, so nothing can be written.
    QCOMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Browse);
    w->updateActions();
    QVERIFY(!w->ActSaveResults->isEnabled());
    QCOMPARE(resultValue(4, field).toLongLong(), before);
    // Corrected, it is taken.
    editor->setText(QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Edit);
    w->updateActions();
    w->ActSaveResults->trigger();
    // "7" is taken once typed over the refused text: 70000 in the value column or 7 winners.
    QCOMPARE(resultValue(4, field).toLongLong(), column == ValueColumn ? 70000 : 7);
}

void TestKeysWindow::winnerTextStopsAtItsLength()
{
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    auto w = activeWindow();
    QPlainTextEdit *winner = w->winnerText();
    winner->setFocus();
    // A 300-character paste is cut to the 255 characters the box takes.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('a')));
    QTest::keyClick(winner, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(winner->toPlainText(), QString(255, QLatin1Char('a')));
    QTest::keyClicks(winner, QStringLiteral("bc"));
    // At the limit, typed letters and Return add nothing.
    QTest::keyClick(winner, Qt::Key_Return);
    QCOMPARE(winner->toPlainText(), QString(255, QLatin1Char('a')));
    QTest::keyClick(winner, Qt::Key_Backspace);
    QTest::keyClicks(winner, QStringLiteral("bc"));
    // Backspace frees one place, so of "bc" only 'b' fits: 254 'a' then 'b'.
    QCOMPARE(winner->toPlainText(), QString(254, QLatin1Char('a')) + 'b');
    w->updateActions();
    w->ActSaveResults->trigger();
    QCOMPARE(resultValue(0, "Vencedor").toString(), winner->toPlainText());
    // A selection makes room for what replaces it.
    QTest::keyClick(winner, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("Portugal, Espanha"));
    QTest::keyClick(winner, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(winner->toPlainText(), QStringLiteral("Portugal, Espanha"));
}

void TestKeysWindow::typingAnUnknownKey()
{
    m_f->addDraw("20/2021", QDate(2021, 3, 12), {1, 2, 3, 4, 5}, {1, 2}, values());
    m_f->addDraw("21/2021", QDate(2021, 3, 16), Numbers, Stars, values());
    auto w = activeWindow();
    QComboBox *list = w->keyList();
    QLineEdit *edit = list->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // The key list's line edit takes a typed key; 77/2020 does not exist.
    QTest::keyClicks(edit, QStringLiteral("77/2020"));
    Answer told;
    told.with("Ok");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(told.shown, 1);
    QCOMPARE(told.text, QStringLiteral("Não existe nenhum concurso com a chave 77/2020."));
    // After the message the list goes back to the draw on screen, and the table's current row and
    // the window's numbers stay on 21/2021.
    QCOMPARE(list->currentText(), QStringLiteral("21/2021"));
    QCOMPARE(m_f->dm->TblDrawsEuro->field(QStringLiteral("Chave")).asString(),
             QStringLiteral("21/2021"));
    QCOMPARE(w->NumbersKey, QStringList({"3", "17", "22", "38", "45"}));
    // A key the list holds loads its draw.
    edit->selectAll();
    // A key the list holds loads its draw as choosing it would.
    QTest::keyClicks(edit, QStringLiteral("20/2021"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w->NumbersKey, QStringList({"1", "2", "3", "4", "5"}));
}

void TestKeysWindow::resultsAndPrizeListShowWholeTexts()
{
    m_f->addDraw("2/2021", QDate(2021, 1, 5), Numbers, Stars, values());
    m_f->addSlip("Boletim 1 (2/2021)", 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    auto w = activeWindow();
    QTableView *grid = w->resultsGrid();
    QAbstractItemModel *model = grid->model();
    // The largest value and winner count accepted elsewhere, set straight through the model to
    // test widths.
    model->setData(model->index(0, ValueColumn), QStringLiteral("190000000"));
    model->setData(model->index(0, WinnersColumn), QStringLiteral("2147483647"));
    // Grouping and the space before the euro sign are non-breaking spaces in this locale.
    QCOMPARE(model->index(0, ValueColumn).data().toString(),
             QStringLiteral("190\u00a0000\u00a0000,00\u00a0€"));
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/keys-large.png");
    // The whole grid fits without a horizontal scroll bar.
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    // Each cell's text fits its column, as the grid's own delegate measures it.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.widget = grid;
    for (int c = 0; c < model->columnCount(); ++c) {
        const int width = grid->columnWidth(c);
        QVERIFY2(width >= grid->horizontalHeader()->sectionSizeHint(c),
                 qPrintable(QString::number(c)));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, c);
            // Every cell must be strictly narrower than its column, as well as the header fitting
            // it.
            QVERIFY2(width > grid->itemDelegate()->sizeHint(option, cell).width(),
                     qPrintable(cell.data().toString()));
        }
    }
    // The separators fill the list from its first showing.
    QListWidget *list = w->prizeList();
    const QFontMetrics metrics(list->font());
    const int star = metrics.horizontalAdvance(QLatin1Char('*'));
    int separators = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        // Only lines made wholly of '*' count as separators.
        if (text.isEmpty() || text.count(QLatin1Char('*')) != text.size())
            continue;
        ++separators;
        const int width = metrics.horizontalAdvance(text);
        QVERIFY(width <= list->viewport()->width() - 2);
        // Each separator fits the viewport with 2 pixels to spare, yet falls short of its width by
        // no more than two stars plus 8 pixels.
        QVERIFY(width + 2 * star + 8 >= list->viewport()->width());
    }
    // The prize list of a draw with one slip holds exactly two separators.
    QCOMPARE(separators, 2);
}

// The bets grid and its caption belong to the draw on screen, open or not;
// a damaged draw says so in the prize list.
void TestKeysWindow::betsFollowTheDrawOnScreen()
{
    m_f->addDraw("20/2021", QDate(2021, 3, 12), Numbers, Stars, values());
    m_f->addSlip("Boletim 1 (20/2021)", 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    // The newest draw has no key and no slips, yet the bets caption still names it.
    m_f->addDraw("21/2021", QDate(2021, 3, 16)); // open, without slips
    auto w = window();
    QCOMPARE(w->betsCaption()->text(), QStringLiteral("Apostas do concurso n. 21/2021"));
    QCOMPARE(w->betsGrid()->model()->rowCount(), 0);
    w->updateActions();
    w->ActNextRecord->trigger();
    QCOMPARE(w->betsCaption()->text(), QStringLiteral("Apostas do concurso n. 20/2021"));
    QCOMPARE(w->betsGrid()->model()->rowCount(), 1);
    w->updateActions();
    w->ActPriorRecord->trigger();
    QCOMPARE(w->betsCaption()->text(), QStringLiteral("Apostas do concurso n. 21/2021"));
    QCOMPARE(w->betsGrid()->model()->rowCount(), 0);

    // ES2 = 13 lies beyond the twelve star buttons the window offers. Refreshing the table makes
    // the window read the bad value when it next moves there.
    DataFixture::scalar(m_f->keys, "update DrawsEuro set ES2 = 13 where Chave = '20/2021'");
    m_f->dm->TblDrawsEuro->refresh();
    w->updateActions();
    w->ActNextRecord->trigger();
    // The damaged draw's prize list holds only the draw line and the damage message.
    QCOMPARE(w->prizeList()->count(), 2);
    QVERIFY2(w->prizeList()->item(1)->text().startsWith(
                 QStringLiteral("Os dados deste concurso estão danificados: ")),
             qPrintable(w->prizeList()->item(1)->text()));
    QCOMPARE(w->betsGrid()->model()->rowCount(), 1); // shown, not paid
}

void TestKeysWindow::importingOfficialResults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("draws");
    QTest::addColumn<QString>("says");
    // The sample file holds six draws; a file that is not a results file adds none and is named as
    // such.
    QTest::newRow("results") << SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv" << 6
                             << "Concursos novos: 6";
    QTest::newRow("not results") << SORTEIRA_SOURCE_DIR "/tests/draws/CMakeLists.txt" << 0
                                 << "não é um ficheiro de resultados oficiais";
}

void TestKeysWindow::importingOfficialResults()
{
    QFETCH(QString, file);
    QFETCH(int, draws);
    QFETCH(QString, says);
    const auto asker = TdlgKeys::importFileAsker;
    // The file prompt is replaced by a stub returning this row's file; it is put back right after
    // the trigger so a failed check cannot leave it set.
    TdlgKeys::importFileAsker = [file](QWidget *) { return file; };
    auto w = window();
    QVERIFY(w->ActImportResults->isEnabled());
    Answer answer;
    answer.with("Ok");
    w->ActImportResults->trigger();
    TdlgKeys::importFileAsker = asker;
    // One summary box, with either the count of new draws or the refusal.
    QCOMPARE(answer.shown, 1);
    QVERIFY2(answer.text.contains(says), qPrintable(answer.text));
    QCOMPARE(w->keyList()->count(), draws);
    if (draws > 0) {
        // The newest draw is shown with what its bets won.
        QCOMPARE(w->keyList()->currentText(), QStringLiteral("41/2026"));
        QVERIFY(w->numberButton(37)->isMarked());
        // Not while a key is being marked.
        QTest::mouseClick(w->numberButton(37), Qt::LeftButton);
        w->updateActions();
        QVERIFY(!w->ActImportResults->isEnabled());
        w->ActCancelKey->trigger();
    }
}

void TestKeysWindow::cancellingTheImportChangesNothing()
{
    // One open draw already exists, and a cancelled import must leave it open and alone.
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    const auto asker = TdlgKeys::importFileAsker;
    TdlgKeys::importFileAsker = [](QWidget *) {
        return QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv");
    };
    auto w = window();
    // The player presses "Cancelar" on the progress as soon as it shows.
    QTimer::singleShot(0, w.get(), [&w] {
        if (auto *progress = w->findChild<QProgressDialog *>(QStringLiteral("ImportProgress")))
            progress->cancel();
    });
    Answer answer;
    answer.with("Ok");
    w->ActImportResults->trigger();
    TdlgKeys::importFileAsker = asker;
    QVERIFY2(answer.text.contains(QStringLiteral("cancelada")), qPrintable(answer.text));
    // Cancelling rolls the import back: still one draw, still open, and the list still holds one
    // key.
    QCOMPARE(
        DataFixture::scalar(m_f->keys, QStringLiteral("select count(*) from DrawsEuro")).toInt(),
        1);
    QCOMPARE(
        DataFixture::scalar(m_f->keys, QStringLiteral("select isClosed from DrawsEuro")).toInt(),
        0);
    QCOMPARE(w->keyList()->count(), 1);
}

void TestKeysWindow::importAsksBeforeChangingClosedDraws_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint64>("tier3"); // cents
    // 3692010 cents is the sample's third-tier value of 36920,10 euros; 500 cents is the 5,00
    // euros written into the changed copy.
    QTest::newRow("Enter keeps") << "<Enter>" << qint64(3692010);
    QTest::newRow("Não keeps") << "Não" << qint64(3692010);
    QTest::newRow("Sim replaces") << "Sim" << qint64(500);
}

void TestKeysWindow::importAsksBeforeChangingClosedDraws()
{
    QFETCH(QString, answer);
    QFETCH(qint64, tier3);
    const QString sample =
        QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv");
    // A first import of the sample closes its draws, so the changed file then meets closed draws.
    ResultsImport(*m_f->dm, m_component).run(ResultsImport::parseFile(sample));
    QFile in(sample);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray content = in.readAll();
    // Only the value between the two separators changes; the rest of the file is copied byte for
    // byte.
    content.replace(";36920,10;", ";5,00;");
    const QString changed = m_f->dir.filePath(QStringLiteral("changed.csv"));
    QFile out(changed);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();

    const auto asker = TdlgKeys::importFileAsker;
    TdlgKeys::importFileAsker = [changed](QWidget *) { return changed; };
    auto w = window();
    Answer question, told;
    question.with(answer);
    // `question` takes the box asking about closed draws; `told`, armed later, takes the summary
    // that follows.
    QTimer::singleShot(300, [&told] { told.with("Ok"); });
    w->ActImportResults->trigger();
    TdlgKeys::importFileAsker = asker;
    QTRY_COMPARE(told.shown, 1);
    // The question names 41/2026 among the closed draws the import would change.
    QVERIFY2(question.text.contains(QStringLiteral("41/2026: ")), qPrintable(question.text));
    // The third tier of 41/2026 keeps its stored value unless the answer is yes.
    QCOMPARE(DataFixture::scalar(m_f->keys, QStringLiteral("select Valor from ResultsEuro where "
                                                           "Chave = '41/2026' order by ID limit 1 "
                                                           "offset 2"))
                 .toLongLong(),
             Money::fromCents(tier3).raw());
}

void TestKeysWindow::updateResultsFetchesAndRegisters()
{
    // The operator's archive, served on this machine.
    QFile sample(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QByteArray zip;
    {
        QBuffer buffer(&zip);
        QuaZip archive(&buffer);
        QVERIFY(archive.open(QuaZip::mdCreate));
        QuaZipFile file(&archive);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("results.csv"))));
        file.write(sample.readAll());
        file.close();
        archive.close();
    }
    LoopbackHttpServer server;
    // A local HTTP server serves the zip, and the download hook is pointed at its URL so no
    // outside request is made.
    server.serve(QStringLiteral("/results.zip"), zip);
    const auto setup = TdlgKeys::resultsSetup;
    // Captures the server by reference; the hook is put back right after the trigger.
    TdlgKeys::resultsSetup = [&server] {
        ResultsDownload::Setup s;
        s.sources = {server.url(QStringLiteral("/results.zip"))};
        return s;
    };
    // An open draw with a slip that hits 3 numbers and 1 star (10,80 euros).
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    m_f->addSlip(QStringLiteral("Boletim 1 (40/2026)"), 0, {{{2, 12, 20, 1, 3}, {2, 7}}});
    // The program is not in front: the desktop hears it too.
    QStringList notices;
    const auto notifier = TdlgKeys::wonNotifier;
    // Records the notice title and text instead of showing a desktop notice.
    TdlgKeys::wonNotifier = [&notices](const QString &title, const QString &text) {
        notices << title << text;
    };
    auto w = window();
    Answer told;
    told.with("Ok");
    w->ActUpdateResults->trigger();
    TdlgKeys::resultsSetup = setup;
    TdlgKeys::wonNotifier = notifier;
    QTRY_COMPARE(told.shown, 1);
    // The sample's six draws include 40/2026, which was already registered, so five are new and
    // the list holds six.
    QVERIFY2(told.text.contains(QStringLiteral("5 concursos novos")), qPrintable(told.text));
    QCOMPARE(w->keyList()->count(), 6);
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("41/2026"));
    // The summary also lists what the slip won in 40/2026: 10,80.
    QVERIFY2(told.text.contains(QStringLiteral("Prémios das suas apostas:")) &&
                 told.text.contains(QStringLiteral("Concurso 40/2026 (19/05/2026): 10,80")),
             qPrintable(told.text));
    // The desktop notice is sent only when the application is not active, so the test checks
    // whichever case the run is in.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
        QCOMPARE(notices.size(), 2);
        QVERIFY2(notices.at(1).contains(QStringLiteral("Concurso 40/2026")),
                 qPrintable(notices.at(1)));
    } else {
        QVERIFY(notices.isEmpty());
    }
}

// Creates the application object and runs every private slot above as a test.
QTEST_MAIN(TestKeysWindow)
#include "tst_keyswindow.moc"
