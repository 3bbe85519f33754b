/*
 * Builds a vertical bar of collapsible sections, each a checkable header button above a body of
 * buttons bound to QActions. addSection appends a Section record and places its widget above a
 * trailing stretch, so sections pack at the top in the order they were added. A section's index is
 * its position in m_sections, and no member removes a section, so the index stays fixed. Clicking
 * a header calls setExpanded, which keeps the header's checked state, its arrow and the body's
 * visibility in step. Only then is the expansion announced through sectionExpanded.
 */
#include "NavigationBar.h"

#include <QAction>
#include <QToolButton>
#include <QVBoxLayout>

NavigationBar::NavigationBar(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("NavigationBar"));
    // Lets a style sheet paint the background of this plain QWidget; the object names set here and
    // below let the sheet target each part.
    setAttribute(Qt::WA_StyledBackground);
    m_layout->setContentsMargins(6, 20, 6, 20);
    m_layout->setSpacing(20);
    // This stretch stays last and keeps the sections at the top; addSection inserts every section
    // before it.
    m_layout->addStretch(1);
}

int NavigationBar::addSection(const QString &name, const QString &caption,
                              const QList<QAction *> &items, bool expanded)
{
    const int index = int(m_sections.size());
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("NavigationSection"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QToolButton(box);
    header->setObjectName(QStringLiteral("NavigationHeader_") + name);
    header->setProperty("navigationHeader", true);
    header->setText(caption);
    header->setCheckable(true);
    header->setChecked(expanded);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    // The bar keeps its width whatever the captions' length.
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    header->setAccessibleName(caption);
    column->addWidget(header);

    auto *body = new QWidget(box);
    body->setObjectName(QStringLiteral("NavigationBody_") + name);
    body->setAttribute(Qt::WA_StyledBackground);
    auto *list = new QVBoxLayout(body);
    list->setContentsMargins(2, 4, 2, 4);
    list->setSpacing(2);
    QList<QToolButton *> buttons;
    for (QAction *action : items) {
        auto *button = new QToolButton(body);
        // The button takes its text, icon, enabled state and trigger from the action, so a change
        // to the action shows on the button.
        button->setDefaultAction(action);
        button->setObjectName(QStringLiteral("NavigationItem_") + action->objectName());
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setIconSize(QSize(18, 18));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Mnemonic markers are dropped from the accessible name: "&Open" is read as "Open".
        button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        list->addWidget(button);
        buttons << button;
    }
    body->setVisible(expanded);
    column->addWidget(body);

    // Inserting at count() - 1 keeps the stretch last. The first section goes in at 0, above the
    // stretch, and the second at 1.
    m_layout->insertWidget(m_layout->count() - 1, box);
    m_sections.append({header, body, buttons});
    // The header's checked state has already toggled when clicked fires, so checked is the new
    // state. Only an expansion raises the signal.
    connect(header, &QToolButton::clicked, this, [this, index](bool checked) {
        setExpanded(index, checked);
        if (checked)
            Q_EMIT sectionExpanded(index);
    });
    return index;
}

bool NavigationBar::isExpanded(int index) const
{
    // isVisibleTo(this) asks whether the body would show if the bar showed, so the answer holds
    // even while the bar itself is hidden.
    return index >= 0 && index < m_sections.size() && m_sections.at(index).body->isVisibleTo(this);
}

void NavigationBar::setExpanded(int index, bool expanded)
{
    if (index < 0 || index >= m_sections.size())
        return;
    const Section &s = m_sections.at(index);
    s.header->setChecked(expanded);
    s.header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    s.body->setVisible(expanded);
}

QToolButton *NavigationBar::header(int index) const
{
    // For an index out of range, QList::value gives a value-initialized Section. This then returns
    // nullptr, and items returns an empty list.
    return m_sections.value(index).header;
}

QList<QToolButton *> NavigationBar::items(int index) const
{
    return m_sections.value(index).items;
}
