#include "Accessibility.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace Accessibility {

static QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

void nameControls(QWidget *root)
{
    if (!root)
        return;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->accessibleName().isEmpty())
            continue;
        QString name;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            name = b->text().isEmpty() ? b->toolTip() : plain(b->text());
        else if (auto *l = qobject_cast<QLabel *>(w))
            name = l->text().isEmpty() ? l->toolTip() : plain(l->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            name = plain(g->title());
        else if (!w->toolTip().isEmpty())
            name = w->toolTip();
        else if (!w->windowTitle().isEmpty() && w->isWindow())
            name = w->windowTitle();
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

} // namespace Accessibility
