#pragma once

#include <QObject>

#include <functional>

// Runs the update handlers of every live window whenever the event loop is
// about to wait for new events, so each command's enabled state follows the
// program's state without the windows polling.
namespace IdleUpdates {

// Registers `handler` for as long as `owner` lives.
void add(QObject *owner, std::function<void()> handler);

// Runs every registered handler now (the idle hook does the same).
void runAll();

} // namespace IdleUpdates
