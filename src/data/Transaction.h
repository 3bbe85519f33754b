#pragma once

#include <functional>

class Connection;

// Runs `work` as one transaction on the connection: committed when it
// returns, rolled back when it throws. After a rollback `undo` puts the
// components back in step with the file, then the error goes on.
void RunInTransaction(const Connection &connection, const std::function<void()> &work,
                      const std::function<void()> &undo);

// Runs `work` as one transaction on each of two connections, for a change
// that must reach both files or neither: `second` is committed first, then
// `first`. A failure before the first commit rolls both back; `undo` then
// puts the components back in step and the error goes on.
void RunInPairedTransactions(const Connection &first, const Connection &second,
                             const std::function<void()> &work, const std::function<void()> &undo);
