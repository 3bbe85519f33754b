#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QToolButton;
class QVBoxLayout;

// The explorer bar at the left of the main window: sections with a header
// that expands or collapses them, each holding command buttons.
class NavigationBar : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationBar(QWidget *parent = nullptr);

    int addSection(const QString &name, const QString &caption, const QList<QAction *> &items,
                   bool expanded);
    int count() const { return int(m_sections.size()); }
    bool isExpanded(int index) const;
    // Changes the state without raising sectionExpanded.
    void setExpanded(int index, bool expanded);
    QToolButton *header(int index) const;
    QList<QToolButton *> items(int index) const;

Q_SIGNALS:
    // The user expanded a section.
    void sectionExpanded(int index);

private:
    struct Section
    {
        QToolButton *header;
        QWidget *body;
        QList<QToolButton *> items;
    };
    QList<Section> m_sections;
    QVBoxLayout *m_layout;
};
