#include "Actions.h"

namespace Actions {

QAction *create(QObject *owner, const char *name, const QString &caption, const QIcon &icon)
{
    auto *action = new QAction(icon, caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QString(caption).replace(QLatin1String("&&"), QLatin1String("&")));
    action->setIconText(caption);
    action->setIconVisibleInMenu(true);
    return action;
}

} // namespace Actions
