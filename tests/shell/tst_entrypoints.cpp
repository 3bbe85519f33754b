#include "Commands.h"
#include "DatasetModel.h"
#include "IdleUpdates.h"
#include "ProgramError.h"
#include "ShellFixture.h"
#include "TdlgMain.h"
#include "TdlgPrizes.h"
#include "TestDatabase.h"

#include <QEventLoop>
#include <QPointer>
#include <QTableView>
#include <QTest>

// Ways into the program that are no user's command: the idle updates, a
// timer, a show event and the painting of a grid. A database error in any of
// them is said in words, the program goes on, and what it holds is still
// stored when it closes.
class TestEntryPoints : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void idleHandler();
    void startupTimer();
    void showEvent();
    void paintReadsNothing();
    void failureInsideACommandIsSaidWhenItEnds();

private:
    // Takes a table away under the data module, as a damaged file would.
    void breakTable(const QString &file, const QString &table)
    {
        bool ok = false;
        runSql(file, QStringLiteral("alter table %1 rename to %1Gone").arg(table), &ok);
        QVERIFY(ok);
    }
    // The program's exit: the settings written, the connections closed; a
    // slip posted after the failures is in the stored bets file.
    void storesOnExit(ShellFixture &f, TdlgMain *main)
    {
        f.dm->ConnectionBets.run(
            QStringLiteral("insert into BoletinsEuro (Chave, Nome) values ('1/2026', 'depois')"));
        if (main)
            main->FormDestroy();
        f.dm->closeConnections();
        QCOMPARE(runSql(f.paths.eurobMdb,
                        QStringLiteral("select count(*) from BoletinsEuro where Nome = 'depois'"))
                     .toInt(),
                 1);
        QVERIFY(!f.settingsFile().isEmpty());
    }

    QStringList m_told, m_details;
};

void TestEntryPoints::init()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    m_told.clear();
    m_details.clear();
    Commands::setReporter([this](const QString &text, const QString &details) {
        m_told << text;
        m_details << details;
    });
    DatasetModel::setFailureReporter(
        [](std::exception_ptr error) { Commands::reportLater(nullptr, error); });
}

void TestEntryPoints::cleanup()
{
    Commands::setReporter({});
    DatasetModel::setFailureReporter({});
}

// An update handler reads the database and fails at every idle moment: the
// failure is said once, and the loop (and the handler) go on.
void TestEntryPoints::idleHandler()
{
    ShellFixture f;
    breakTable(f.paths.eurokMdb, QStringLiteral("DrawsEuro"));
    QWidget window;
    int runs = 0;
    IdleUpdates::add(&window, [&] {
        ++runs;
        window.setEnabled(
            f.dm->ConnectionKeys.run(QStringLiteral("select count(*) from DrawsEuro")).next());
    });
    window.show();
    // The handlers run when the loop is about to wait for events.
    auto idleFor = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idleFor(100);
    QCOMPARE(m_told.size(), 1);
    QVERIFY2(m_details.first().contains(QStringLiteral("DrawsEuro")),
             qPrintable(m_details.first()));
    const int before = runs;
    idleFor(30);
    QTimer::singleShot(0, &window, [] {}); // one more event to wait for
    idleFor(30);
    QVERIFY(runs > before);
    QCOMPARE(m_told.size(), 1);
    QVERIFY(window.isVisible());
    storesOnExit(f, nullptr);
}

// The main window's check for new results at start-up runs from a timer and
// reads the draws: its failure is said and the main window stays.
void TestEntryPoints::startupTimer()
{
    ShellFixture f("[General]\nTipDay=0\n[Results]\nCheckAtStart=1\n");
    breakTable(f.paths.eurokMdb, QStringLiteral("DrawsEuro"));
    TdlgMain main(*f.dm, f.paths);
    main.show();
    QTRY_COMPARE(m_told.size(), 1);
    QVERIFY2(m_details.first().contains(QStringLiteral("DrawsEuro")),
             qPrintable(m_details.first()));
    QVERIFY(main.isVisible());
    QTest::qWait(20);
    QCOMPARE(m_told.size(), 1);
    storesOnExit(f, &main);
}

// The prizes window opens its ledgers when shown.
void TestEntryPoints::showEvent()
{
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    QPointer<TdlgPrizes> prizes = new TdlgPrizes(*f.dm, &main);
    breakTable(f.paths.eurobMdb, QStringLiteral("Premios"));
    main.show();
    prizes->show();
    QTRY_VERIFY(!m_told.isEmpty());
    QVERIFY2(m_details.first().contains(QStringLiteral("Premios")), qPrintable(m_details.first()));
    QVERIFY(prizes);
    QVERIFY(prizes->isVisible());
    storesOnExit(f, &main);
}

// A grid painted over rows that are due reads nothing while it paints: the
// rows are read once the loop is back, where the failure is said.
void TestEntryPoints::paintReadsNothing()
{
    ShellFixture f;
    Dataset *ledger = f.dm->TblGastos;
    ledger->close();
    ledger->setLoadOnDemand(true);
    ledger->open();
    QVERIFY(ledger->rowsPending());
    breakTable(f.paths.eurobMdb, QStringLiteral("Gastos"));
    DatasetModel model(ledger);
    QTableView grid;
    grid.setModel(&model);
    grid.show();
    QVERIFY(!grid.grab().isNull());
    QVERIFY(ledger->rowsPending());
    QVERIFY(m_told.isEmpty());
    QTRY_COMPARE(m_told.size(), 1);
    QVERIFY2(m_details.first().contains(QStringLiteral("Gastos")), qPrintable(m_details.first()));
    QCOMPARE(grid.model()->rowCount(), 0);
    QVERIFY(!grid.grab().isNull());
    QCOMPARE(m_told.size(), 1);
    storesOnExit(f, nullptr);
}

// A data handler that fails inside a command does not end the command; the
// failure is said once, when the command ends.
void TestEntryPoints::failureInsideACommandIsSaidWhenItEnds()
{
    QObject sender;
    bool commandWentOn = false;
    Commands::run(&sender, [&] {
        Commands::guard(&sender, [] { throw DataError(QStringLiteral("no such table: X")); });
        Commands::guard(&sender, [] { throw DataError(QStringLiteral("second")); });
        QVERIFY(m_told.isEmpty());
        commandWentOn = true;
    });
    QVERIFY(commandWentOn);
    QCOMPARE(m_told.size(), 1);
    QCOMPARE(m_details.first(), QStringLiteral("no such table: X"));
    // Outside a command it is said at once.
    Commands::guard(&sender, [] { throw DataError(QStringLiteral("alone")); });
    QCOMPARE(m_details.last(), QStringLiteral("alone"));
    // So it is from a loop the command waits in (a dialog's).
    int toldInLoop = -1;
    Commands::run(&sender, [&] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            Commands::guard(&sender, [] { throw DataError(QStringLiteral("in the dialog")); });
            toldInLoop = int(m_told.size());
            loop.quit();
        });
        loop.exec();
    });
    QCOMPARE(toldInLoop, 3);
    QCOMPARE(m_told.size(), 3);
}

QTEST_MAIN(TestEntryPoints)
#include "tst_entrypoints.moc"
