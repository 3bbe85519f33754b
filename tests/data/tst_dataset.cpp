/*
 * Exercises Dataset through the draws, slips and results tables of a DataFixture. Each test gets
 * its own fixture from init(), which cleanup() destroys, so no test sees another's rows or states.
 * Rows are written through the dataset (append, edit, post, remove) and then read back with
 * DataFixture::scalar on the keys or bets file. That shows what reached the file, not what the
 * dataset holds in memory. The draws table is the master of the slips and results tables, so
 * moving on draws also changes what those tables show.
 */
#include "DataFixture.h"
#include "ProgramError.h"

#include <QFileInfo>

class TestDataset : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new fixture for each test function means every test starts on empty tables with closed
    // datasets.
    void init() { m_f = std::make_unique<DataFixture>(); }
    void cleanup() { m_f.reset(); }

    void appendPostNumbersRowsAndCommits();
    void editCancelAndDelete();
    void navigationFlags();
    void storedForms();
    void fieldGuards_data();
    void fieldGuards();
    void sortAndLocate();
    void refreshKeepsPositionAndSeesOtherWriters();
    void disabledControlsStillMoveDetails();
    void rowsOnDemandAreReadWhenFirstNeeded();
    void detailOnDemandFollowsTheMasterWhenRead();

private:
    void addDraw(const QString &key, const QDate &date);
    // Owns the fixture of the running test only; it is null between cleanup() and the next init().
    std::unique_ptr<DataFixture> m_f;
};

// Appends and posts one draw with only its key and date set, so every other column keeps the
// table's default. After post() the dataset is back in Browse on the new row, and callers such as
// the ID read below rely on that.
void TestDataset::addDraw(const QString &key, const QDate &date)
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->append();
    draws->field(QStringLiteral("Chave")).setString(key);
    draws->field(QStringLiteral("Data")).setDate(date);
    draws->post();
}

void TestDataset::appendPostNumbersRowsAndCommits()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    // The table opens empty, so isEmpty holds before any append.
    draws->open();
    QVERIFY(draws->isEmpty());
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    addDraw(QStringLiteral("2/2026"), QDate(2026, 1, 6));
    QCOMPARE(draws->recordCount(), 2);
    // Columns left unset show the file's defaults.
    QCOMPARE(draws->field(QStringLiteral("isClosed")).isNull(), false);
    // After the second addDraw the current row is 2/2026, so this is its ID, as the query on the
    // file below confirms.
    const int id = draws->field(QStringLiteral("ID")).asInteger();
    QVERIFY(id > 0);
    QCOMPARE(draws->state(), Dataset::State::Browse);
    // Posted means committed: another connection sees it, and no journal is left.
    QCOMPARE(DataFixture::scalar(
                 m_f->keys, QStringLiteral("select Chave from DrawsEuro where ID = %1").arg(id))
                 .toString(),
             QStringLiteral("2/2026"));
    QVERIFY(!QFileInfo::exists(m_f->keys + QStringLiteral("-journal")));
    QVERIFY(!QFileInfo::exists(m_f->keys + QStringLiteral("-wal")));
}

void TestDataset::editCancelAndDelete()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->open();
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    addDraw(QStringLiteral("2/2026"), QDate(2026, 1, 6));
    draws->first();
    // edit() on the first row, 1/2026, whose E1 was never set.
    draws->edit();
    draws->field(QStringLiteral("E1")).setInteger(7);
    QVERIFY(draws->isModified());
    // cancel() throws away the unposted value, so E1 goes back to the null it had after addDraw.
    draws->cancel();
    QVERIFY(draws->field(QStringLiteral("E1")).isNull());

    draws->edit();
    draws->field(QStringLiteral("E1")).setInteger(7);
    // This time post() writes E1 = 7 to the file, read back by key.
    draws->post();
    QCOMPARE(DataFixture::scalar(m_f->keys, QStringLiteral("select E1 from DrawsEuro where "
                                                           "Chave = '1/2026'"))
                 .toInt(),
             7);

    // Cancelling an insertion drops the row; deleting removes it from the file.
    draws->append();
    // append() counts the pending row at once: 2 posted rows plus 1 being inserted gives 3.
    QCOMPARE(draws->recordCount(), 3);
    draws->cancel();
    QCOMPARE(draws->recordCount(), 2);
    draws->first();
    // remove() on the first row deletes 1/2026 from the file and leaves 2/2026 current as the only
    // row.
    draws->remove();
    QCOMPARE(draws->recordCount(), 1);
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("2/2026"));
    QCOMPARE(
        DataFixture::scalar(m_f->keys, QStringLiteral("select count(*) from DrawsEuro")).toInt(),
        1);
    // Moving away from a pending edit posts it.
    draws->edit();
    draws->field(QStringLiteral("E2")).setInteger(9);
    // refresh() counts as moving away, so the pending E2 = 9 is posted before the rows are read
    // again.
    draws->refresh();
    QCOMPARE(DataFixture::scalar(m_f->keys, QStringLiteral("select E2 from DrawsEuro")).toInt(), 9);
}

void TestDataset::navigationFlags()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->open();
    // On an open, empty table both bof and eof are true.
    QVERIFY(draws->bof() && draws->eof());
    for (int i = 1; i <= 3; ++i)
        addDraw(QStringLiteral("%1/2026").arg(i), QDate(2026, 1, 1).addDays(i));
    QStringList seen;
    // next() on the last row sets eof without moving, which ends the loop while recNo stays on the
    // last index, 2.
    for (draws->first(); !draws->eof(); draws->next())
        seen << draws->field(QStringLiteral("Chave")).asString();
    QCOMPARE(seen, QStringList({"1/2026", "2/2026", "3/2026"}));
    QCOMPARE(draws->recNo(), 2); // stays on the last row
    // last() also reports eof. With three rows bof stays false.
    draws->last();
    QVERIFY(draws->eof() && !draws->bof());
    // One step back from row 2 clears both flags.
    draws->prior();
    QVERIFY(!draws->eof() && !draws->bof());
    // The first prior() reaches row 0, and the second tries to go before it, which sets bof and
    // leaves recNo at 0.
    draws->prior();
    draws->prior();
    QVERIFY(draws->bof());
    QCOMPARE(draws->recNo(), 0);
}

void TestDataset::storedForms()
{
    Dataset *slips = m_f->dm->TblBoletinsEuro;
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->open();
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    // The slip is appended while the draws table stays on 1/2026.
    slips->open();
    slips->append();
    slips->field(QStringLiteral("Nome")).setString(QStringLiteral("Boletim 1 (1/2026)"));
    // 1250 cents are stored as 125000: 12.50 in ten-thousandths, that is 1250 × 100.
    slips->field(QStringLiteral("Custo")).setMoney(Money::fromCents(1250));
    slips->field(QStringLiteral("Multiplas")).setInteger(62);
    slips->post();
    // Money as INTEGER ten-thousandths, dates as ISO text, booleans as 0/1.
    QCOMPARE(DataFixture::scalar(m_f->bets, QStringLiteral("select Custo from BoletinsEuro")),
             QVariant(qlonglong(125000)));
    QCOMPARE(DataFixture::scalar(m_f->keys, QStringLiteral("select Data from DrawsEuro")),
             QVariant(QStringLiteral("2026-01-02")));
    // isClosed was never set, so the stored default 0 is read.
    QCOMPARE(DataFixture::scalar(m_f->keys, QStringLiteral("select isClosed from DrawsEuro")),
             QVariant(qlonglong(0)));
    QCOMPARE(slips->field(QStringLiteral("Custo")).asMoney(), Money::fromCents(1250));
    QCOMPARE(draws->field(QStringLiteral("Data")).asDate(), QDate(2026, 1, 2));
    // The new slip took the draw's contest key from its master.
    QCOMPARE(slips->field(QStringLiteral("Chave")).asString(), QStringLiteral("1/2026"));
}

void TestDataset::fieldGuards_data()
{
    // Each row names a DrawsEuro field and a value that setValue must refuse even in edit mode.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    // ID is refused because the database numbers it.
    QTest::newRow("ID is numbered by the database") << "ID" << QVariant(5);
    // 70000 is above the Word range and -1 below it.
    QTest::newRow("Word above 65535") << "E1" << QVariant(70000);
    QTest::newRow("negative Word") << "ES1" << QVariant(-1);
    // A 51-character key, refused as longer than the field.
    QTest::newRow("text longer than the field")
        << "Chave" << QVariant(QString(51, QLatin1Char('x')));
    // Text that does not read as a date is refused for Data.
    QTest::newRow("not a date") << "Data" << QVariant(QStringLiteral("yesterday"));
}

void TestDataset::fieldGuards()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->open();
    // After addDraw the dataset is in Browse, so any write must throw.
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    // Not in edit mode.
    QVERIFY_THROWS_EXCEPTION(DataError, draws->field(QStringLiteral("E1")).setInteger(1));
    draws->edit();
    // The data row's field and value throw in edit mode as well. cancel() then returns to Browse.
    QVERIFY_THROWS_EXCEPTION(DataError, draws->field(field).setValue(value));
    draws->cancel();
    // Read-only fields can be opened for writing at run time.
    Dataset *results = m_f->dm->TblResultsEuro;
    // Clearing the master lets results open and append without a current draw to follow.
    results->setMaster(nullptr, QString(), QString());
    results->open();
    results->append();
    // Premios starts read-only, so the first write to it throws.
    QVERIFY_THROWS_EXCEPTION(
        DataError, results->field(QStringLiteral("Premios")).setString(QStringLiteral("x")));
    results->field(QStringLiteral("Premios")).setReadOnly(false);
    results->field(QStringLiteral("Premios")).setString(QStringLiteral("1. Prémio"));
    // A 32-bit column takes nothing wider.
    QVERIFY_THROWS_EXCEPTION(DataError, results->field(QStringLiteral("N_Vencedores_Total"))
                                            .setValue(QVariant(qlonglong(99999999999))));
    // 2147483647, the largest 32-bit signed value, is accepted, while 99999999999 above it was
    // not.
    results->field(QStringLiteral("N_Vencedores_Total")).setValue(QVariant(qlonglong(2147483647)));
    results->post();
    // Asking for a field that does not exist throws at the lookup, before any read or write.
    QVERIFY_THROWS_EXCEPTION(DataError, draws->field(QStringLiteral("NoSuchField")));
    // A sort text that holds more than column names and directions, here a semicolon and a second
    // statement, throws.
    QVERIFY_THROWS_EXCEPTION(DataError, draws->setSort(QStringLiteral("Data; drop table x")));
}

void TestDataset::sortAndLocate()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->open();
    // Rows go in out of date order, so each sort has something to reorder.
    addDraw(QStringLiteral("2/2026"), QDate(2026, 1, 6));
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    addDraw(QStringLiteral("3/2026"), QDate(2026, 1, 9));
    draws->setSort(QStringLiteral("Data DESC"));
    draws->first();
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("3/2026"));
    // Comma-separated sort keys, each with an optional direction: by Chave, then by ID.
    draws->setSort(QStringLiteral("Chave,ID ASC"));
    draws->first();
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("1/2026"));

    // PartialKey matches a prefix, so "2/" finds 2/2026.
    QVERIFY(draws->locate(QStringLiteral("Chave"), {QStringLiteral("2/")}, Dataset::PartialKey));
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("2/2026"));
    // Without PartialKey the value must equal the whole field, so "2/" matches nothing.
    QVERIFY(!draws->locate(QStringLiteral("Chave"), {QStringLiteral("2/")}));
    // Several fields are separated by ';' and get one value each, in order. Under the Chave sort,
    // 3/2026 is row 2.
    QVERIFY(
        draws->locate(QStringLiteral("Chave;Data"), {QStringLiteral("3/2026"), QDate(2026, 1, 9)}));
    QCOMPARE(draws->recNo(), 2);
    QVERIFY(!draws->locate(QStringLiteral("Chave;Data"),
                           {QStringLiteral("3/2026"), QDate(2026, 1, 6)}));
    QCOMPARE(draws->recNo(), 2); // a failed locate does not move
}

void TestDataset::refreshKeepsPositionAndSeesOtherWriters()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->open();
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    addDraw(QStringLiteral("2/2026"), QDate(2026, 1, 6));
    draws->first();
    // The cursor is on 2/2026, row 1 in insertion order.
    draws->next();
    // Written straight to the file with an earlier date than both draws.
    QVERIFY(DataFixture::scalar(m_f->keys, QStringLiteral("insert into DrawsEuro (Chave, Data) "
                                                          "values ('0/2025', '2025-12-30') "
                                                          "returning ID"))
                .isValid());
    // setSort reads the file again: 0/2025 sorts first, the count becomes 3, and 2/2026, still
    // current, moves to recNo 2.
    draws->setSort(QStringLiteral("Data ASC"));
    QCOMPARE(draws->recordCount(), 3);
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("2/2026"));
    QCOMPARE(draws->recNo(), 2);
}

void TestDataset::disabledControlsStillMoveDetails()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    Dataset *results = m_f->dm->TblResultsEuro;
    draws->open();
    results->open();
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    // Both results are appended while 1/2026 is the current draw, so they are its detail rows.
    for (int k = 0; k < 2; ++k) {
        results->append();
        results->field(QStringLiteral("Valor")).setMoney(Money::fromEuros(k));
        results->post();
    }
    // Adding 2/2026 makes it current, and it has no results.
    addDraw(QStringLiteral("2/2026"), QDate(2026, 1, 6));
    QCOMPARE(results->recordCount(), 0);
    int moves = 0;
    // The connection ends with this function, before `moves` goes away.
    QObject scope;
    connect(draws, &Dataset::currentChanged, &scope, [&moves] { ++moves; });
    // disableControls holds back currentChanged, but the detail still follows the master.
    draws->disableControls();
    // first() returns to 1/2026, and its two results show at once, though no signal has been sent.
    draws->first();
    QCOMPARE(results->recordCount(), 2);
    QCOMPARE(moves, 0);
    // enableControls sends one currentChanged for the move that was held back.
    draws->enableControls();
    QCOMPARE(moves, 1);
}

// Opened, ordered or moved on demand, a table announces new rows at once but
// reads them only when something needs one: what is in the file then shows,
// on the row that was current, or on the first after first().
void TestDataset::rowsOnDemandAreReadWhenFirstNeeded()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    draws->open();
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    addDraw(QStringLiteral("2/2026"), QDate(2026, 1, 6));
    // Closed, so the next open can use loading on demand. The file holds two draws.
    draws->close();
    int resets = 0;
    QObject scope;
    // layoutReset counts each time the dataset announces a new set of rows.
    connect(draws, &Dataset::layoutReset, &scope, [&resets] { ++resets; });
    const auto insert = [this](const char *key, const char *date) {
        QVERIFY(DataFixture::scalar(m_f->keys, QStringLiteral("insert into DrawsEuro (Chave, Data)"
                                                              " values ('%1', '%2') returning ID")
                                                   .arg(QLatin1String(key), QLatin1String(date)))
                    .isValid());
    };

    // Set while closed, before the open it is meant to affect.
    draws->setLoadOnDemand(true);
    draws->setSort(QStringLiteral("Data ASC"));
    draws->open();
    QVERIFY(draws->isActive());
    // open() announces the rows once, though none has been read yet.
    QCOMPARE(resets, 1);
    insert("0/2025", "2025-12-30"); // written after the open, before any read
    // The first read happens here and includes the row inserted after open: 3 rows, earliest date
    // first.
    QCOMPARE(draws->recordCount(), 3);
    QCOMPARE(draws->recNo(), 0);
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("0/2025"));

    // A new order keeps the current row...
    draws->next();
    // The new sort comes with 1/2026 current at row 1. It brings a second reset, and the rows are
    // still unread.
    draws->setSort(QStringLiteral("Data DESC"));
    QCOMPARE(resets, 2);
    insert("3/2026", "2026-01-09");
    // The read now sees 3/2026 too. Descending dates give 3/2026, 2/2026, 1/2026, 0/2025, so the
    // kept row 1/2026 lands on recNo 2 of 4.
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("1/2026"));
    QCOMPARE(draws->recNo(), 2);
    QCOMPARE(draws->recordCount(), 4);
    // ...unless first() is asked for before the rows are read.
    draws->setSort(QStringLiteral("Data ASC"));
    // first() before the read takes the first row instead of keeping 1/2026, so recNo is 0 on
    // 0/2025.
    draws->first();
    QCOMPARE(draws->recNo(), 0);
    QCOMPARE(draws->field(QStringLiteral("Chave")).asString(), QStringLiteral("0/2025"));

    // Turned off again, an open reads at once.
    draws->close();
    // Switched back while closed, so the next open reads the rows at once.
    draws->setLoadOnDemand(false);
    draws->open();
    // Inserted after an eager open, so the count stays at the 4 rows read then.
    insert("4/2026", "2026-01-13");
    QCOMPARE(draws->recordCount(), 4);
}

void TestDataset::detailOnDemandFollowsTheMasterWhenRead()
{
    Dataset *draws = m_f->dm->TblDrawsEuro;
    Dataset *results = m_f->dm->TblResultsEuro;
    // Sorting by date makes last() land on 2/2026.
    draws->setSort(QStringLiteral("Data ASC"));
    draws->open();
    results->open();
    addDraw(QStringLiteral("1/2026"), QDate(2026, 1, 2));
    // One result goes under 1/2026, and the two in the loop below go under 2/2026.
    results->append();
    results->field(QStringLiteral("Valor")).setMoney(Money::fromEuros(1));
    results->post();
    addDraw(QStringLiteral("2/2026"), QDate(2026, 1, 6));
    for (int k = 0; k < 2; ++k) {
        results->append();
        results->field(QStringLiteral("Valor")).setMoney(Money::fromEuros(2));
        results->post();
    }
    // Both are closed so they can be reopened with loading on demand.
    draws->close();
    results->close();

    draws->setLoadOnDemand(true);
    results->setLoadOnDemand(true);
    // Opening the two tables reads neither of them yet.
    draws->open();
    results->open();
    draws->last(); // reads the draws; the results are read for the last one
    QCOMPARE(results->recordCount(), 2);
    // Moving to 1/2026 makes the detail read again for it: one row, worth 1 euro.
    draws->first();
    QCOMPARE(results->recordCount(), 1);
    QCOMPARE(results->field(QStringLiteral("Valor")).asMoney(), Money::fromEuros(1));
}

QTEST_GUILESS_MAIN(TestDataset)
#include "tst_dataset.moc"
