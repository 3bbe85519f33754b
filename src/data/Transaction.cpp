/*
 * Runs work inside a database transaction, rolling back and calling undo when it throws, and nests
 * two such transactions for changes that span both files.
 */
#include "Transaction.h"

#include "Connection.h"
#include "ProgramError.h"
#include "ScopeGuard.h"

#include <QSqlError>

void RunInTransaction(const Connection &connection, const std::function<void()> &work,
                      const std::function<void()> &undo)
{
    QSqlDatabase db = connection.database();
    if (!db.transaction())
        throw DataError(db.lastError().text());
    // The guard exists only once the transaction began, so a failed begin throws without rollback
    // or undo, while a failed commit throws inside its scope and rolls back.
    const UndoOnFailure rollingBack([&db, &undo] {
        db.rollback();
        undo();
    });
    work();
    if (!db.commit())
        throw DataError(db.lastError().text());
}

void RunInPairedTransactions(const Connection &first, const Connection &second,
                             const std::function<void()> &work, const std::function<void()> &undo)
{
    RunInTransaction(
        first, [&] { RunInTransaction(second, work, [] {}); }, undo);
}
