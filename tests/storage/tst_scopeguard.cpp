#include "ProgramError.h"
#include "ScopeGuard.h"

#include <QTest>

// Clean-up beside the step it belongs to: an undo runs only when the scope is
// left by an error, which still reaches the caller unchanged, even when the
// undo fails too; a clean-up at the scope's end runs either way.
class TestScopeGuard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void undoOnlyOnFailure_data();
    void undoOnlyOnFailure();
};

void TestScopeGuard::undoOnlyOnFailure_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<bool>("undoFails");
    QTest::newRow("done") << false << false;
    QTest::newRow("failed") << true << false;
    QTest::newRow("failed, undo fails too") << true << true;
}

void TestScopeGuard::undoOnlyOnFailure()
{
    QFETCH(bool, fail);
    QFETCH(bool, undoFails);
    int undone = 0, cleaned = 0;
    QString reached;
    try {
        const AtScopeEnd cleaning([&] { ++cleaned; });
        const UndoOnFailure undoing([&] {
            ++undone;
            if (undoFails)
                throw FileError(QStringLiteral("undo"));
        });
        if (fail)
            throw DataError(QStringLiteral("step"));
    } catch (const ProgramError &e) {
        reached = e.message();
    }
    QCOMPARE(undone, fail ? 1 : 0);
    QCOMPARE(cleaned, 1);
    QCOMPARE(reached, fail ? QStringLiteral("step") : QString());

    // A guard made while another error is already on its way (in a
    // destructor) undoes only for an error of its own.
    struct Unwinding
    {
        int *undone;
        ~Unwinding()
        {
            const UndoOnFailure undoing([this] { ++*undone; });
        }
    };
    undone = 0;
    try {
        Unwinding u{&undone};
        throw DataError(QStringLiteral("outer"));
    } catch (const ProgramError &) {
    }
    QCOMPARE(undone, 0);
}

QTEST_APPLESS_MAIN(TestScopeGuard)
#include "tst_scopeguard.moc"
