#pragma once

#include "PickButton.h"

#include <QVector>
#include <QWidget>

// A block of number buttons (1 to 50) or star buttons (1 to 12) laid out in
// rows of a given width, as the draws, search and bets windows show them.
// A click on any button is reported once, with the button.
class PickGrid : public QWidget
{
    Q_OBJECT
public:
    struct Layout
    {
        int perRow = 6;
        int spacing = 2;
        QSize buttonSize;   // empty: the button's own size
        QString namePrefix; // empty: the button's own name ("KN_7", "KS_3")
    };

    PickGrid(PickButton::Kind kind, const Layout &layout, QWidget *parent = nullptr);

    PickButton::Kind kind() const { return m_kind; }
    const QVector<PickButton *> &buttons() const { return m_buttons; }
    PickButton *button(int value) const { return m_buttons.value(value - 1, nullptr); }

    // Marks the buttons of `values` and clears every other mark.
    void setMarks(const QVector<int> &values);
    void clearMarks() { setMarks({}); }

Q_SIGNALS:
    void clicked(PickButton *button);

private:
    PickButton::Kind m_kind;
    QVector<PickButton *> m_buttons;
};
