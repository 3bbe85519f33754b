#include "Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace Accessibility {

static QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

namespace {

// A tool button as assistive technology sees it: its name, its checked and
// pressed state, and actions that click it once the request has returned.
class ToolButtonInterface : public QAccessibleWidget
{
public:
    explicit ToolButtonInterface(QToolButton *button) : QAccessibleWidget(button) {}

    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }

    // A button that stays pressed reads as a check box, as Qt's own do.
    QAccessible::Role role() const override
    {
        const QToolButton *b = button();
        if (b->menu())
            return QAccessible::ButtonMenu;
        if (b->isCheckable())
            return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QToolButton *b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        s.hasPopup = b->menu() != nullptr;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QToolButton *b = button();
        if (!b->accessibleName().isEmpty())
            return b->accessibleName();
        const QString caption = plain(b->text());
        return caption.isEmpty() ? b->toolTip() : caption;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (button()->menu())
                names << showMenuAction();
            names << pressAction();
            if (button()->isCheckable())
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!widget()->isEnabled())
            return;
        QPointer<QToolButton> b = button();
        if (action == pressAction() || action == toggleAction()) {
            QTimer::singleShot(0, b, [b] {
                if (b && b->isEnabled())
                    b->click();
            });
        } else if (action == showMenuAction()) {
            QTimer::singleShot(0, b, [b] {
                if (b && b->isEnabled())
                    b->showMenu();
            });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// The dynamic property of a value label that holds its caption.
const char *const CaptionProperty = "sorteiraCaption";

// A label showing a figure, read as its caption and the figure: "número de
// vezes extraído: 3"; the figure alone is its value.
class FigureInterface : public QAccessibleWidget
{
public:
    explicit FigureInterface(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        const QString caption = label->property(CaptionProperty).toString();
        const QString figure = label->text();
        switch (t) {
        case QAccessible::Name:
            return figure.isEmpty() ? caption : caption + QStringLiteral(": ") + figure;
        case QAccessible::Value:
            return figure;
        case QAccessible::Description:
            return caption;
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *toolButtonFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QToolButton"))
        if (auto *button = qobject_cast<QToolButton *>(object))
            return new ToolButtonInterface(button);
    if (className == QLatin1String("QLabel") && object->property(CaptionProperty).isValid())
        return new FigureInterface(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(toolButtonFactory);
    // Tool buttons made before now (with assistive technology active, while
    // the first window was being built) may hold Qt's own interface: drop it,
    // so the next request makes this one.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        if (!qobject_cast<QToolButton *>(w))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (iface && !dynamic_cast<ToolButtonInterface *>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void nameControls(QWidget *root)
{
    install();
    if (!root)
        return;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        // Tab leaves a grid or list for the next control; arrows move in it.
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            view->setTabKeyNavigation(false);
        // Toolbar buttons are reached by Tab like every other control.
        if (qobject_cast<QToolButton *>(w) && qobject_cast<QToolBar *>(w->parentWidget()) &&
            w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::TabFocus);
        if (!w->accessibleName().isEmpty())
            continue;
        QString name;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            name = b->text().isEmpty() ? b->toolTip() : plain(b->text());
        else if (auto *l = qobject_cast<QLabel *>(w))
            name = l->text().isEmpty() ? l->toolTip() : QString();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            name = plain(g->title());
        else if (auto *c = qobject_cast<QComboBox *>(w); c && !c->placeholderText().isEmpty())
            // "[seleccione o ano]" reads as what it asks for.
            name = c->placeholderText().remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        else if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget()))
            // The text box of an editable list is read as the list.
            name = w->parentWidget()->accessibleName().isEmpty()
                       ? w->parentWidget()->toolTip()
                       : w->parentWidget()->accessibleName();
        else if (!w->toolTip().isEmpty())
            name = w->toolTip();
        else if (!w->windowTitle().isEmpty() && w->isWindow())
            name = w->windowTitle();
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

void nameAfter(QWidget *control, QLabel *label)
{
    if (!control || !label)
        return;
    label->setBuddy(control);
    QString name = plain(label->text()).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    if (auto *figure = qobject_cast<QLabel *>(control))
        nameFigure(figure, name.trimmed());
    else
        control->setAccessibleName(name.trimmed());
}

void nameFigure(QLabel *figure, const QString &caption)
{
    install();
    figure->setProperty(CaptionProperty, caption);
    // An interface made before the caption was known is made again.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(figure);
    if (known && !dynamic_cast<FigureInterface *>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace Accessibility
