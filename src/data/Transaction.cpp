#include "Transaction.h"

#include "Connection.h"
#include "ProgramError.h"

#include <QSqlError>

void RunInTransaction(const Connection &connection, const std::function<void()> &work,
                      const std::function<void()> &undo)
{
    QSqlDatabase db = connection.database();
    if (!db.transaction())
        throw DataError(db.lastError().text());
    try {
        work();
        if (!db.commit())
            throw DataError(db.lastError().text());
    } catch (...) {
        db.rollback();
        undo();
        throw;
    }
}

void RunInPairedTransactions(const Connection &first, const Connection &second,
                             const std::function<void()> &work, const std::function<void()> &undo)
{
    RunInTransaction(
        first, [&] { RunInTransaction(second, work, [] {}); }, undo);
}
