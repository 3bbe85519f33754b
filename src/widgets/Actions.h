#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>

// The one way a window makes its commands: a QAction under the command's own
// name ("ActSaveKey"), its caption (also its hint and the text of a button
// showing it, dots kept), its picture, and the handler it runs.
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
    QObject::connect(action, &QAction::triggered, owner, execute);
    return action;
}

template <class Window>
QAction *create(Window *owner, const char *name, const QString &caption, void (Window::*execute)())
{
    return create(owner, name, caption, QIcon(), execute);
}

} // namespace Actions
