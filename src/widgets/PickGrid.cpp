/*
 * Builds one PickButton per value, from 1 to the rules' maximum for the kind, and places value v
 * at row (v-1)/perRow and column (v-1)%perRow. With perRow 6, value 7 lands at row 1, column 0.
 * The grid re-emits each button's click as its own clicked signal, carrying that button.
 */
#include "PickGrid.h"

#include "GameRules.h"

#include <QGridLayout>

PickGrid::PickGrid(PickButton::Kind kind, const Layout &layout, QWidget *parent)
    : QWidget(parent), m_kind(kind)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(layout.spacing);
    const int count = kind == PickButton::Kind::Number ? rules::MaxNumber : rules::MaxStar;
    for (int value = 1; value <= count; ++value) {
        auto *b = new PickButton(kind, value, this);
        if (!layout.namePrefix.isEmpty())
            b->setObjectName(layout.namePrefix + QString::number(value));
        if (!layout.buttonSize.isEmpty())
            b->setFixedSize(layout.buttonSize);
        connect(b, &QToolButton::clicked, this, [this, b] { Q_EMIT clicked(b); });
        // perRow must be above zero, since it divides here.
        grid->addWidget(b, (value - 1) / layout.perRow, (value - 1) % layout.perRow);
        m_buttons << b;
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PickGrid::setMarks(const QVector<int> &values)
{
    for (PickButton *b : qAsConst(m_buttons))
        b->setMarked(values.contains(b->value()));
}
