#pragma once

#include <functional>

class Connection;

// Runs `work` as one transaction on the connection: committed when it
// returns, rolled back when it throws. After a rollback `undo` puts the
// components back in step with the file, then the error goes on.
void RunInTransaction(const Connection &connection, const std::function<void()> &work,
                      const std::function<void()> &undo);
