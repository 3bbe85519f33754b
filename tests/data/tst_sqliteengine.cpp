#include "Connection.h"
#include "ProgramError.h"
#include "SqliteEngine.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The SQLite module: Qt's driver and the program run on one library, and
// when they do not the player is told why the program cannot start; a read
// transaction spans the statements inside it.
class TestSqliteEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void driverAndProgramShareTheLibrary();
    void mismatchIsSaidInWords_data();
    void mismatchIsSaidInWords();
    void readTransactionSpansItsStatements();
};

void TestSqliteEngine::driverAndProgramShareTheLibrary()
{
    QVERIFY(!sqliteLibrary::programVersion().isEmpty());
    QCOMPARE(sqliteLibrary::driverVersion(), sqliteLibrary::programVersion());
    QCOMPARE(sqliteLibrary::mismatch(), QString());
}

void TestSqliteEngine::mismatchIsSaidInWords_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("same") << "3.40.1"
                          << "3.40.1" << QStringList();
    QTest::newRow("other library")
        << "3.46.0"
        << "3.40.1" << QStringList{"SQLite 3.46.0", "SQLite 3.40.1", "O programa vai fechar."};
    QTest::newRow("no driver") << ""
                               << "3.40.1" << QStringList{"QSQLITE", "O programa vai fechar."};
}

void TestSqliteEngine::mismatchIsSaidInWords()
{
    QFETCH(QString, driver);
    QFETCH(QString, program);
    QFETCH(QStringList, said);
    const QString text = sqliteLibrary::mismatch(driver, program);
    QCOMPARE(text.isEmpty(), said.isEmpty());
    for (const QString &words : said)
        QVERIFY2(text.contains(words), qPrintable(text));
}

// Inside the transaction a write by another connection waits (the reader
// holds its snapshot); after it, the write goes through.
void TestSqliteEngine::readTransactionSpansItsStatements()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("t.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("create table T (x integer)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("make");
    Connection reader(QStringLiteral("reader"));
    QVERIFY(reader.open(file));
    Connection writer(QStringLiteral("writer"));
    QVERIFY(writer.open(file));
    writer.run(QStringLiteral("pragma busy_timeout = 0"));
    {
        const ReadTransaction transaction(reader.database());
        reader.run(QStringLiteral("select count(*) from T")).next();
        QVERIFY_EXCEPTION_THROWN(writer.run(QStringLiteral("insert into T values (1)")), DataError);
        // Nested: nothing more is begun.
        const ReadTransaction inner(reader.database());
    }
    writer.run(QStringLiteral("insert into T values (2)"));
    QSqlQuery q = reader.run(QStringLiteral("select count(*) from T"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);

    Connection closed(QStringLiteral("closed"));
    QVERIFY_EXCEPTION_THROWN(ReadTransaction{closed.database()}, DataError);
}

QTEST_GUILESS_MAIN(TestSqliteEngine)
#include "tst_sqliteengine.moc"
