#pragma once

#include "VisualStyle.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTableView>

#include <cmath>

// Checks of what a person reads in a window: text that is cut, colours too
// close to their background, figures hidden from assistive technology.
namespace Readability {

// The program's own style, as start-up applies it.
inline bool applyProgramStyle()
{
    const QString sheet = VisualStyle::styleSheet();
    if (sheet.isEmpty())
        return false;
    qApp->setStyleSheet(sheet);
    return true;
}

// WCAG's contrast ratio of two colours, 1 to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QString describe(const QWidget *w)
{
    QString text;
    if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text.left(40));
}

// Whether `w` lies inside a scrolled view, where being partly outside is
// the view's business.
inline bool insideScrollArea(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

inline bool readable(const QWidget *w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0;
}

// Every shown text under `root` that does not fit where it is: a label or
// button narrower (or, wrapped, lower) than its text, any control that
// reaches past a container holding it, and column headers narrower than
// their title.
inline QStringList clippedTexts(QWidget *root)
{
    QStringList cut;
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!readable(w) || insideScrollArea(w, root))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty()) {
            const bool tooSmall = l->wordWrap()
                                      ? l->heightForWidth(l->width()) > l->height()
                                      : l->sizeHint().width() > l->width() ||
                                            l->fontMetrics().height() > l->contentsRect().height();
            if (tooSmall)
                cut << describe(w) + QStringLiteral(" needs %1x%2, has %3x%4")
                                         .arg(l->sizeHint().width())
                                         .arg(l->sizeHint().height())
                                         .arg(l->width())
                                         .arg(l->height());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty()) {
            if (b->minimumSizeHint().width() > b->width() ||
                (qobject_cast<QPushButton *>(w) && b->sizeHint().width() > b->width()))
                cut << describe(w) + QStringLiteral(" needs %1, has %2")
                                         .arg(b->sizeHint().width())
                                         .arg(b->width());
        }
        // Inside every container up to the window.
        const QWidget *child = w;
        for (QWidget *p = w->parentWidget(); p && child != root; p = p->parentWidget()) {
            const QRect inParent = w->rect().translated(w->mapTo(p, QPoint(0, 0)));
            if (!p->rect().contains(inParent)) {
                cut << describe(w) +
                           QStringLiteral(" reaches past %1 %2")
                               .arg(QLatin1String(p->metaObject()->className()), p->objectName());
                break;
            }
            child = p;
        }
    }
    // Tabs: whole inside their bar (not behind its scroll buttons), and as
    // wide as their text with some padding.
    for (QTabBar *bar : root->findChildren<QTabBar *>()) {
        if (!readable(bar))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const int needs = bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + 8;
            if (needs > bar->tabRect(i).width() || !bar->rect().contains(bar->tabRect(i)))
                cut << QStringLiteral("tab \"%1\" needs %2, has %3")
                           .arg(bar->tabText(i))
                           .arg(needs)
                           .arg(bar->tabRect(i).width());
        }
    }
    for (QTableView *table : root->findChildren<QTableView *>()) {
        if (!readable(table))
            continue;
        QHeaderView *header = table->horizontalHeader();
        QAbstractItemModel *model = table->model();
        if (!model || !header->isVisible())
            continue;
        // Cells: as wide as the view's delegate asks for its widest one.
        for (int c = 0; c < model->columnCount(); ++c) {
            if (header->isSectionHidden(c) || model->rowCount() == 0)
                continue;
            const int needs = static_cast<QAbstractItemView *>(table)->sizeHintForColumn(c);
            if (needs > table->columnWidth(c))
                cut << QStringLiteral("cells of column %1 of %2 need %3, have %4")
                           .arg(model->headerData(c, Qt::Horizontal).toString(),
                                table->objectName())
                           .arg(needs)
                           .arg(table->columnWidth(c));
        }
        for (int c = 0; c < model->columnCount(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            // The title with the style's padding around it.
            const int needs = qMax(header->sectionSizeHint(c),
                                   header->fontMetrics().horizontalAdvance(title) + 8);
            if (!title.isEmpty() && needs > header->sectionSize(c))
                cut << QStringLiteral("column \"%1\" of %2 needs %3, has %4")
                           .arg(title, table->objectName())
                           .arg(needs)
                           .arg(header->sectionSize(c));
        }
    }
    return cut;
}

// Every shown label under `root` whose text colour stands out from the
// surface behind it by less than `minimum` (WCAG AA: 4.5). The surface is
// the colour most of the label's own pixels have in a grab of `root`.
inline QStringList lowContrastLabels(QWidget *root, double minimum = 4.5)
{
    QStringList low;
    const QImage image = root->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (QLabel *l : root->findChildren<QLabel *>()) {
        if (!readable(l) || l->text().trimmed().isEmpty())
            continue;
        const QRect box(l->mapTo(root, QPoint(0, 0)), l->size());
        QHash<QRgb, int> counts;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPoint p(int(x * ratio), int(y * ratio));
                if (image.rect().contains(p))
                    ++counts[image.pixel(p)];
            }
        if (counts.isEmpty())
            continue;
        QRgb surface = counts.constBegin().key();
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
            if (it.value() > counts.value(surface))
                surface = it.key();
        const QColor text = l->palette().color(
            l->isEnabled() ? QPalette::Active : QPalette::Disabled, l->foregroundRole());
        const double c = contrast(text, QColor(surface));
        if (c < minimum)
            low << describe(l) + QStringLiteral(" %1 on %2: %3:1")
                                     .arg(text.name(), QColor(surface).name())
                                     .arg(c, 0, 'f', 2);
    }
    return low;
}

} // namespace Readability
