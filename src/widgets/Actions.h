#pragma once

#include "Commands.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>

// The one way a window makes its commands: a QAction under the command's own
// name ("ActSaveKey"), its caption (also its hint and the text of a button
// showing it, dots kept), its picture, and the handler it runs. The handler
// runs as a command (Commands::run): what it throws ends in the error box.
namespace Actions {

QAction *create(QObject *owner, const char *name, const QString &caption,
                const QIcon &icon = QIcon());

// Gives `action` its keyboard shortcut, shown in its hint: "imprimir a chave
// (Ctrl+P)".
void setShortcut(QAction *action, const QKeySequence &keys);

template <class Window>
QAction *create(Window *owner, const char *name, const QString &caption, const QIcon &icon,
                void (Window::*execute)())
{
    QAction *action = create(owner, name, caption, icon);
    Commands::connect(action, &QAction::triggered, owner,
                      [owner, execute] { (owner->*execute)(); });
    return action;
}

template <class Window>
QAction *create(Window *owner, const char *name, const QString &caption, void (Window::*execute)())
{
    return create(owner, name, caption, QIcon(), execute);
}

} // namespace Actions
