/*
 * Builds the QActions windows use: create names an action and sets its caption, hint, icon text
 * and menu icon, and setShortcut adds keys and rewrites the hint to show them.
 */
#include "Actions.h"

namespace Actions {

QAction *create(QObject *owner, const char *name, const QString &caption, const QIcon &icon)
{
    auto *action = new QAction(icon, caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    // Only "&&" is collapsed to one "&" in the hint.
    action->setToolTip(QString(caption).replace(QLatin1String("&&"), QLatin1String("&")));
    action->setIconText(caption);
    action->setIconVisibleInMenu(true);
    return action;
}

void setShortcut(QAction *action, const QKeySequence &keys)
{
    action->setShortcut(keys);
    QString hint = action->text();
    hint.replace(QLatin1String("&&"), QLatin1String("&"));
    // With the caption "Imprimir" and Ctrl+P the hint reads "Imprimir (Ctrl+P)", in the platform's
    // key notation.
    action->setToolTip(hint + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                       QLatin1Char(')'));
}

} // namespace Actions
