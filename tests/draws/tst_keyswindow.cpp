#include "DrawsFixture.h"
#include "Ledger.h"
#include "MessageBoxAnswer.h"
#include "PickButton.h"
#include "PrizeEvaluation.h"
#include "TdlgKeys.h"
#include "TdlgMSN.h"
#include "TdlgSearch.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {
using Answer = MessageBoxAnswer;

const QVector<int> Numbers{3, 17, 22, 38, 45};
const QVector<int> Stars{4, 11};
QVector<Money> values()
{
    QVector<Money> v;
    for (int k = 1; k <= 13; ++k)
        v << Money::fromCents(100000 / k);
    return v;
}
} // namespace

class TestKeysWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        QVERIFY(m_component.load());
        wait_notice_testing::holdMs = 0;
        wait_notice_testing::stepPauseMs = 0;
    }
    void init() { m_f = std::make_unique<DrawsFixture>(); }
    void cleanup() { m_f.reset(); }

    void showsTheNewestDrawWithItsPrizes();
    void betsFollowTheDrawOnScreen();
    void markingRules();
    void storingSortsTheKeyAndClosesTheDraw();
    void registeringTheNextDraw_data();
    void registeringTheNextDraw();
    void firstDrawOfAnEmptyRegister();
    void deletingADrawDeletesItsResults();
    void arrowsStopAtTheEnds();
    void resultsGridTypingAndColours();
    void searchListsPrizesOldestFirst();
    void leavingWithMarksAsks();
    void leavingWithACompleteKeyKeepsIt_data();
    void leavingWithACompleteKeyKeepsIt();
    void deletingADrawWithSlips_data();
    void deletingADrawWithSlips();
    void correctedValuesRecomputeThePrizes_data();
    void correctedValuesRecomputeThePrizes();

private:
    std::unique_ptr<TdlgKeys> window()
    {
        auto w = std::make_unique<TdlgKeys>(*m_f->dm, m_component);
        w->show();
        w->updateActions();
        return w;
    }
    int resultRows(const QString &key)
    {
        return DataFixture::scalar(m_f->keys, QStringLiteral("select count(*) from ResultsEuro "
                                                             "where Chave = '%1'")
                                                  .arg(key))
            .toInt();
    }
    std::unique_ptr<DrawsFixture> m_f;
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

void TestKeysWindow::showsTheNewestDrawWithItsPrizes()
{
    m_f->addDraw("20/2021", QDate(2021, 3, 12), {1, 2, 3, 4, 5}, {1, 2}, values());
    m_f->addDraw("21/2021", QDate(2021, 3, 16), Numbers, Stars, values());
    m_f->addSlip("Boletim 1 (21/2021)", 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    auto w = window();
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/keys.png");
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("21/2021"));
    QCOMPARE(w->keyList()->count(), 2);
    QCOMPARE(w->weekLabel()->text(), QStringLiteral("terça-feira, Semana 11"));
    QVERIFY(w->resultsLink()->text().contains(QStringLiteral("16-03-2021")));
    QCOMPARE(w->NumbersKey, QStringList({"3", "17", "22", "38", "45"}));
    QVERIFY(w->numberButton(17)->isMarked());
    QVERIFY(!w->numberButton(18)->isMarked());
    QVERIFY(w->starButton(11)->isMarked());
    QCOMPARE(w->prizeList()->item(0)->text(), QStringLiteral("Concurso n. 21/2021"));
    QVERIFY(w->prizeList()->item(3)->text().contains(QStringLiteral("13. prémio")));
    QCOMPARE(w->betsCaption()->text(), QStringLiteral("Apostas do concurso n. 21/2021"));
    // The bets grid shows the slip, the bet and the numbers and stars.
    QTableView *bets = w->betsGrid();
    QCOMPARE(bets->model()->rowCount(), 1);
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
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    for (int n : {40, 7, 23, 11, 2})
        w->numberButton(n)->click();
    QVERIFY(m_f->dm->TblDrawsEuro->isEditing());
    w->updateActions();
    QVERIFY(w->ActSaveKey->isEnabled());
    QVERIFY(!w->ActNewKey->isEnabled());
    QVERIFY(!w->ActSearch->isEnabled());
    Answer answer;
    answer.with("Ok");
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
    w->starButton(3)->click();
    QCOMPARE(third.shown, 1);
    QCOMPARE(w->StarsKey, QStringList({"1", "2"}));
    // Moving away drops the marks: nothing was written.
    w->updateActions();
    w->ActCancelKey->trigger();
    QVERIFY(!m_f->dm->TblDrawsEuro->isEditing());
    QVERIFY(!w->numberButton(9)->isMarked());
}

void TestKeysWindow::storingSortsTheKeyAndClosesTheDraw()
{
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    w->updateActions();
    QVERIFY(w->ActDeleteKey->isEnabled());
    // Incomplete: a message, nothing written.
    w->numberButton(40)->click();
    Answer incomplete;
    incomplete.with("Ok");
    w->updateActions();
    w->ActSaveKey->trigger();
    QCOMPARE(incomplete.text, QStringLiteral("A chave tem 5 números e 2 estrelas."));
    QVERIFY(DataFixture::scalar(m_f->keys, "select E1 from DrawsEuro").isNull());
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
    QCOMPARE(w->prizeList()->item(1)->text(),
             QStringLiteral("Boletim  -  Aposta  -  Prémio  -  Valor"));
}

void TestKeysWindow::registeringTheNextDraw_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("after a Tuesday") << "35/2021" << QDate(2021, 5, 4) << "Sim" << "36/2021";
    QTest::newRow("into the new year") << "104/2021" << QDate(2021, 12, 31) << "Sim" << "1/2022";
    QTest::newRow("answered no") << "35/2021" << QDate(2021, 5, 4) << "Não" << "";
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
    Answer told; // the confirmation that follows a "Sim"
    if (answer == QLatin1String("Sim"))
        QTimer::singleShot(300, [&told] { told.with("Ok"); });
    w->ActNewKey->trigger();
    QTRY_COMPARE(question.shown, 1);
    QVERIFY(question.text.startsWith(QStringLiteral("Registar o concurso ")));
    if (expected.isEmpty()) {
        QCOMPARE(DataFixture::scalar(m_f->keys, "select count(*) from DrawsEuro").toInt(), 1);
        return;
    }
    QCOMPARE(question.text, QStringLiteral("Registar o concurso %1 ?").arg(expected));
    QCOMPARE(w->keyList()->currentText(), expected);
    QCOMPARE(resultRows(expected), 13);
    QCOMPARE(DataFixture::scalar(m_f->keys,
                                 QStringLiteral("select Premios || '|' || Acertos from ResultsEuro "
                                                "where Chave = '%1' order by ID limit 1 offset 5")
                                     .arg(expected))
                 .toString(),
             QStringLiteral("6. prémio|Acertos 3 e 2 Estrelas"));
    QCOMPARE(w->prizeList()->item(1)->text(), QStringLiteral("O sorteio ainda não foi registado."));
}

void TestKeysWindow::firstDrawOfAnEmptyRegister()
{
    auto w = window();
    QCOMPARE(w->keyList()->count(), 0);
    const auto original = TdlgKeys::firstDrawAsker;
    TdlgKeys::firstDrawAsker = [](QWidget *, QString *key, QDate *date) {
        *key = QStringLiteral("7/2026");
        *date = QDate(2026, 1, 23);
        return true;
    };
    Answer told;
    told.with("Ok");
    w->ActNewKey->trigger();
    TdlgKeys::firstDrawAsker = original;
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("7/2026"));
    QCOMPARE(resultRows("7/2026"), 13);
    QCOMPARE(DataFixture::scalar(m_f->keys, "select Data from DrawsEuro").toString(),
             QStringLiteral("2026-01-23"));
}

void TestKeysWindow::deletingADrawDeletesItsResults()
{
    m_f->addDraw("35/2021", QDate(2021, 5, 4), Numbers, Stars, values());
    m_f->addDraw("36/2021", QDate(2021, 5, 7));
    auto w = window();
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("36/2021"));
    Answer no;
    no.with("Não");
    w->ActDeleteKey->trigger();
    QCOMPARE(no.text, QStringLiteral("Quer eliminar 36/2021 ?"));
    QCOMPARE(resultRows("36/2021"), 13);
    Answer yes;
    yes.with("Sim");
    w->ActDeleteKey->trigger();
    QCOMPARE(resultRows("36/2021"), 0);
    QCOMPARE(resultRows("35/2021"), 13);
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("35/2021"));
    // Registering the same key again gives it thirteen rows, not twenty-six.
    Answer question, told;
    question.with("Sim");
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
    QVERIFY(!w->ActPriorRecord->isEnabled()); // on the newest
    QVERIFY(w->ActNextRecord->isEnabled());
    w->ActNextRecord->trigger();
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("1/2021"));
    w->updateActions();
    QVERIFY(w->ActNextRecord->isEnabled()); // one more attempt meets the end
    w->ActNextRecord->trigger();
    w->updateActions();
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
    const int winners = 2, valor = 3; // prizes, hits, winners, value
    QCOMPARE(model->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    model->setData(model->index(0, winners), QStringLiteral("2"));
    QCOMPARE(model->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(model->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    w->updateActions();
    QVERIFY(w->ActSaveResults->isEnabled());
    w->ActSaveResults->trigger();

    // Typing 1.5 into a value editor enters 1,5, which the grid stores.
    QLineEdit editor;
    editor.installEventFilter(w.get());
    QTest::keyClicks(&editor, QStringLiteral("1.5"));
    QCOMPARE(editor.text(), QStringLiteral("1,5"));
    QVERIFY(model->setData(model->index(3, valor), editor.text()));
    w->updateActions();
    w->ActSaveResults->trigger();
    QCOMPARE(DataFixture::scalar(m_f->keys, "select Valor from ResultsEuro order by ID limit 1 "
                                            "offset 3")
                 .toLongLong(),
             qlonglong(15000));

    // Ctrl+V pastes nothing and empties a clipboard holding text.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    grid->setCurrentIndex(model->index(4, valor));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    QCOMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Browse);
}

void TestKeysWindow::searchListsPrizesOldestFirst()
{
    m_f->addDraw("2/2021", QDate(2021, 1, 5), {3, 17, 22, 4, 5}, {1, 2}, values());
    m_f->addDraw("1/2021", QDate(2021, 1, 1), Numbers, Stars, values());
    m_f->addDraw("3/2021", QDate(2021, 1, 8));
    TdlgSearch search(*m_f->dm, nullptr);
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
    QTableWidget *grid = search.grid();
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("NÚMERO"));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("1/2021"));
    QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("5A + 2E"));
    QCOMPARE(grid->item(1, 4)->text(), QStringLiteral("1. PRÉMIO"));
    QCOMPARE(grid->item(1, 5)->text(), values().at(0).toDisplay(QLocale()));
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("2/2021"));
    QCOMPARE(grid->item(2, 4)->text(), QStringLiteral("10. prémio"));
    QCOMPARE(grid->columnWidth(5), 110);
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR")) {
        search.show();
        search.grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/search.png");
    }
    // Any click clears the grid, titles included.
    search.starButton(4)->click();
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(!grid->item(0, 0) || grid->item(0, 0)->text().isEmpty());
}

void TestKeysWindow::leavingWithMarksAsks()
{
    m_f->addDraw("5/2026", QDate(2026, 1, 16));
    auto w = window();
    w->numberButton(4)->click();
    Answer question;
    question.with("Não");
    w->hide();
    QCOMPARE(question.text, QStringLiteral("As alterações não foram guardadas.\n\nGuardar agora?"));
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
    WriteWeeklyLedger(m_f->dm->TblGastos, QDate(2021, 5, 7), Money::fromCents(750));
    auto w = window();
    QCOMPARE(w->keyList()->currentText(), QStringLiteral("36/2021"));
    Answer question;
    question.with(answer);
    w->updateActions();
    w->ActDeleteKey->trigger();
    QCOMPARE(question.text, QStringLiteral("Quer eliminar 36/2021 e os seus 3 boletins ?"));
    QCOMPARE(question.answered, deleted ? QStringLiteral("Sim") : QStringLiteral("Não"));
    const auto bets = [this](const char *sql) { return DataFixture::scalar(m_f->bets, sql); };
    QCOMPARE(resultRows("36/2021"), deleted ? 0 : 13);
    QCOMPARE(bets("select count(*) from BoletinsEuro").toInt(), deleted ? 0 : 3);
    QCOMPARE(bets("select count(*) from ApostasEuro").toInt(), deleted ? 0 : 3);
    QCOMPARE(bets("select count(*) from Gastos").toInt(), deleted ? 0 : 1);
    QCOMPARE(w->keyList()->currentText(), deleted ? QStringLiteral("35/2021")
                                                  : QStringLiteral("36/2021"));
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
        return DataFixture::scalar(m_f->bets, "select EuroTerca from Premios").toLongLong();
    };
    QCOMPARE(ledger(), values().at(12).raw());
    QTableView *grid = w->resultsGrid();
    QAbstractItemModel *model = grid->model();
    const int valor = 3;
    grid->setCurrentIndex(model->index(12, valor));
    QVERIFY(model->setData(model->index(12, valor), QStringLiteral("7,5")));
    if (saveCommand) {
        w->updateActions();
        w->ActSaveResults->trigger();
    } else {
        grid->setCurrentIndex(model->index(4, valor));
    }
    QTRY_COMPARE(ledger(), qlonglong(75000));
    const QString total = w->prizeList()->item(w->prizeList()->count() - 1)->text();
    QCOMPARE(total, QStringLiteral("Total de Prémios ------> ") +
                        Money::fromCents(750).toDisplay(QLocale()));
    QCOMPARE(m_f->dm->TblResultsEuro->recNo(), saveCommand ? 12 : 4);
    QCOMPARE(DataFixture::scalar(m_f->bets, "select count(*) from Premios").toInt(), 1);
}

// The bets grid and its caption belong to the draw on screen, open or not;
// a damaged draw says so in the prize list.
void TestKeysWindow::betsFollowTheDrawOnScreen()
{
    m_f->addDraw("20/2021", QDate(2021, 3, 12), Numbers, Stars, values());
    m_f->addSlip("Boletim 1 (20/2021)", 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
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

    DataFixture::scalar(m_f->keys, "update DrawsEuro set ES2 = 13 where Chave = '20/2021'");
    m_f->dm->TblDrawsEuro->refresh();
    w->updateActions();
    w->ActNextRecord->trigger();
    QCOMPARE(w->prizeList()->count(), 2);
    QVERIFY2(w->prizeList()->item(1)->text().startsWith(
                 QStringLiteral("Os dados deste concurso estão danificados: ")),
             qPrintable(w->prizeList()->item(1)->text()));
    QCOMPARE(w->betsGrid()->model()->rowCount(), 1); // shown, not paid
}

QTEST_MAIN(TestKeysWindow)
#include "tst_keyswindow.moc"
