#include "Charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace Charts {

namespace {

QValueAxis *valueAxisOf(const QChart *chart)
{
    const QList<QAbstractAxis *> axes = chart->axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}

void removeAll(QChart *chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// A top for the value axis a little above `largest`, on a round figure.
double roomyTop(double largest)
{
    if (largest <= 0)
        return 1;
    const double step = std::pow(10.0, std::floor(std::log10(largest)));
    return std::ceil(largest * 1.1 / step * 2) * step / 2;
}

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into
// about `parts` parts; never below 1 on an axis of whole numbers.
double niceStep(double span, int parts, bool whole)
{
    if (span <= 0)
        return 1;
    const double rough = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    return whole ? std::max(1.0, std::round(step)) : step;
}

// Decimals that write every multiple of `step` exactly.
int decimalsOf(double step)
{
    int decimals = 0;
    while (decimals < 6 && std::abs(step - std::round(step)) > 1e-9) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

// The axis runs over [low, high] widened to whole steps, with a tick on
// every step from 0, each written once with as many decimals as the step
// needs: no two ticks read alike.
void fitValueAxis(QValueAxis *axis, double low, double high, bool whole)
{
    const double step = niceStep(high - low, 5, whole);
    const double from = std::floor(low / step + 1e-9) * step;
    double to = std::ceil(high / step - 1e-9) * step;
    if (to <= from)
        to = from + step;
    // While the range moves the ticks stand fixed: with the old dynamic step
    // still set, a wider range would be cut into one tick per old step (a
    // week of 157 970 euros after one of 30 would make 30 000 of them).
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(from, to);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimalsOf(step)) +
                         QLatin1Char('f'));
    axis->setTickType(QValueAxis::TicksDynamic);
}

// Black or white, whichever reads better over `under`.
QColor markColourOver(const QColor &under)
{
    if (!under.isValid())
        return Qt::black;
    auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(under.redF()) + 0.7152 * linear(under.greenF()) +
                             0.0722 * linear(under.blueF());
    // Contrast with black (L + 0.05) / 0.05 against white 1.05 / (L + 0.05).
    return (luminance + 0.05) * (luminance + 0.05) >= 0.05 * 1.05 ? Qt::black : Qt::white;
}

QStringList ticksOf(const QValueAxis *axis)
{
    QStringList ticks;
    if (!axis || axis->tickInterval() <= 0)
        return ticks;
    const int decimals = decimalsOf(axis->tickInterval());
    for (double v = axis->min(); v <= axis->max() + 1e-9; v += axis->tickInterval())
        ticks << QLocale().toString(v, 'f', decimals);
    return ticks;
}

} // namespace

ChartBox::ChartBox(QWidget *parent) : QWidget(parent), m_view(new QChartView(new QChart, this))
{
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->chart()->setBackgroundRoundness(0);
    m_view->chart()->setMargins(QMargins(4, 4, 4, 4));
    // Numbers on the axes and marks as the language writes them.
    m_view->chart()->setLocalizeNumbers(true);
    m_view->chart()->setLocale(QLocale());
    // Marks follow their values when the plot is laid out again.
    connect(m_view->chart(), &QChart::plotAreaChanged, this, &ChartBox::placeMarks);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void ChartBox::setTitle(const QString &title)
{
    chart()->setTitle(title);
    setAccessibleName(title);
}

QString ChartBox::title() const
{
    return chart()->title();
}

QChart *ChartBox::chart() const
{
    return m_view->chart();
}

QString ChartBox::valueText(double value) const
{
    return m_valueText ? m_valueText(value) : QLocale().toString(value);
}

QStringList ChartBox::valueMarks() const
{
    QStringList texts;
    for (const QGraphicsSimpleTextItem *item : m_markItems)
        texts << item->text();
    return texts;
}

void ChartBox::clearMarks()
{
    qDeleteAll(m_markItems);
    m_markItems.clear();
    m_marks.clear();
    m_markedSeries = nullptr;
}

void ChartBox::setMarks(QAbstractSeries *series, const QVector<Mark> &marks)
{
    clearMarks();
    m_markedSeries = series;
    m_marks = marks;
    QFont font = chart()->font();
    font.setPixelSize(10);
    for (const Mark &m : marks) {
        auto *item = new QGraphicsSimpleTextItem(m.text, chart());
        item->setFont(font);
        item->setZValue(1000); // over the bars and lines
        m_markItems << item;
    }
    placeMarks();
}

// Each mark stands centred over its value, level where its room allows and
// upright where not; above the value while it fits in the plot, otherwise
// just under it (inside a bar, in the colour that reads there).
void ChartBox::placeMarks()
{
    if (!m_markedSeries)
        return;
    QChart *c = chart();
    const QRectF plot = c->plotArea();
    for (int i = 0; i < m_markItems.size(); ++i) {
        const Mark &m = m_marks.at(i);
        QGraphicsSimpleTextItem *item = m_markItems.at(i);
        const QPointF p = c->mapToPosition(m.at, m_markedSeries);
        const double room =
            std::abs(c->mapToPosition(m.at + QPointF(m.room, 0), m_markedSeries).x() - p.x());
        const QRectF box = item->boundingRect();
        const bool upright = box.width() > room;
        const double along = upright ? box.width() : box.height();
        const double across = upright ? box.height() : box.width();
        const bool above = p.y() - 2 - along >= plot.top();
        const double bottom = above ? p.y() - 2 : std::min(p.y() + 2 + along, plot.bottom());
        item->setRotation(upright ? -90 : 0);
        item->setPos(upright ? QPointF(p.x() - across / 2, bottom)
                             : QPointF(p.x() - across / 2, bottom - along));
        item->setBrush(above ? QColor(Qt::black) : markColourOver(m.under));
    }
}

// ------------------------------------------------------------------ bars

BarChart::BarChart(QWidget *parent) : ChartBox(parent) {}

void BarChart::setAxisTitles(const QString &categories, const QString &values)
{
    m_categoryTitle = categories;
    m_valueTitle = values;
}

void BarChart::clear()
{
    clearMarks();
    removeAll(chart());
    setAccessibleDescription(QString());
}

void BarChart::setBars(const QStringList &categories, const QVector<Series> &series)
{
    QChart *c = chart();
    clearMarks();
    c->removeAllSeries();
    auto *bars = new QBarSeries;
    double largest = 0;
    for (const Series &s : series) {
        auto *set = new QBarSet(s.name);
        set->setColor(s.color);
        set->setBorderColor(s.color.darker(130));
        set->setLabelColor(Qt::black);
        for (double v : s.values) {
            set->append(v);
            largest = std::max(largest, v);
        }
        bars->append(set);
    }
    // Values written by the chart's own text are marked by us once the bars
    // stand; Qt's labels write every number in its general form.
    bars->setLabelsVisible(m_valueLabels && !hasValueText());
    // Above the bars: a short bar has no room for its value inside.
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setLabelsFormat(QStringLiteral("@value"));
    c->addSeries(bars);

    // The axes stay with the chart; only their contents change.
    QBarCategoryAxis *categoryAxis = nullptr;
    if (const QList<QAbstractAxis *> axes = c->axes(Qt::Horizontal); !axes.isEmpty())
        categoryAxis = qobject_cast<QBarCategoryAxis *>(axes.first());
    if (!categoryAxis) {
        categoryAxis = new QBarCategoryAxis;
        c->addAxis(categoryAxis, Qt::AlignBottom);
    }
    categoryAxis->setTitleText(m_categoryTitle);
    categoryAxis->setCategories(categories);
    // An axis without categories draws its title away from the plot.
    categoryAxis->setTitleVisible(!categories.isEmpty());
    bars->attachAxis(categoryAxis);

    QValueAxis *valueAxis = valueAxisOf(c);
    if (!valueAxis) {
        valueAxis = new QValueAxis;
        c->addAxis(valueAxis, Qt::AlignLeft);
    }
    valueAxis->setTitleText(m_valueTitle);
    fitValueAxis(valueAxis, 0, std::max(m_minimumTop, roomyTop(largest)), false);
    bars->attachAxis(valueAxis);
    c->legend()->setVisible(series.size() > 1);
    c->legend()->setAlignment(Qt::AlignBottom);

    if (m_valueLabels && hasValueText()) {
        // The bars of a category share half its width, side by side.
        QVector<Mark> marks;
        const double width = 0.5 / std::max(1, int(series.size()));
        for (int j = 0; j < series.size(); ++j)
            for (int i = 0; i < series.at(j).values.size(); ++i) {
                const double v = series.at(j).values.at(i);
                marks << Mark{QPointF(i - 0.25 + (j + 0.5) * width, v), width, valueText(v),
                              series.at(j).color};
            }
        setMarks(bars, marks);
    }

    // What the chart shows, in words, for those who cannot see it.
    QStringList said;
    for (int i = 0; i < categories.size(); ++i) {
        QStringList values;
        for (const Series &s : series)
            values << s.name + QLatin1Char(' ') + valueText(s.values.value(i));
        said << categories.at(i) + QStringLiteral(": ") + values.join(QStringLiteral(", "));
    }
    setAccessibleDescription(said.join(QStringLiteral("; ")));
}

QStringList BarChart::categories() const
{
    const QList<QAbstractAxis *> axes = chart()->axes(Qt::Horizontal);
    if (axes.isEmpty())
        return {};
    auto *axis = qobject_cast<QBarCategoryAxis *>(axes.first());
    return axis ? axis->categories() : QStringList();
}

QVector<BarChart::Series> BarChart::series() const
{
    QVector<Series> result;
    for (QAbstractSeries *s : chart()->series()) {
        auto *bars = qobject_cast<QBarSeries *>(s);
        if (!bars)
            continue;
        for (QBarSet *set : bars->barSets()) {
            Series one{set->label(), set->color(), {}};
            for (int i = 0; i < set->count(); ++i)
                one.values << set->at(i);
            result << one;
        }
    }
    return result;
}

double BarChart::valueAxisMin() const
{
    const QValueAxis *axis = valueAxisOf(chart());
    return axis ? axis->min() : 0;
}

double BarChart::valueAxisMax() const
{
    const QValueAxis *axis = valueAxisOf(chart());
    return axis ? axis->max() : 0;
}

QStringList BarChart::valueTicks() const
{
    return ticksOf(valueAxisOf(chart()));
}

// ------------------------------------------------------------------ pie

PieChart::PieChart(QWidget *parent) : ChartBox(parent)
{
    chart()->legend()->setVisible(false);
}

void PieChart::setSlices(const QVector<Slice> &slices)
{
    QChart *c = chart();
    clearMarks();
    removeAll(c);
    auto *pie = new QPieSeries;
    for (const Slice &s : slices) {
        QPieSlice *slice =
            pie->append(s.label + QLatin1Char(' ') + QString::number(s.value), s.value);
        slice->setColor(s.color);
        slice->setLabelVisible(s.value > 0);
        // A little smaller than the chart's text, so the longest names of
        // every language stand whole beside the pie.
        QFont font = slice->labelFont();
        font.setPixelSize(10);
        slice->setLabelFont(font);
    }
    // Room beside the pie for the longest country names of every language.
    pie->setPieSize(0.4);
    c->addSeries(pie);
    QStringList said;
    for (const Slice &s : slices)
        said << s.label + QStringLiteral(": ") + valueText(s.value);
    setAccessibleDescription(said.join(QStringLiteral("; ")));
}

QVector<PieChart::Slice> PieChart::slices() const
{
    QVector<Slice> result;
    for (QAbstractSeries *s : chart()->series()) {
        auto *pie = qobject_cast<QPieSeries *>(s);
        if (!pie)
            continue;
        for (QPieSlice *slice : pie->slices())
            result << Slice{slice->label(), slice->value(), slice->color()};
    }
    return result;
}

// ------------------------------------------------------------------ line

LineChart::LineChart(QWidget *parent) : ChartBox(parent)
{
    chart()->legend()->setVisible(false);
}

void LineChart::setAxisTitles(const QString &x, const QString &y)
{
    m_xTitle = x;
    m_yTitle = y;
}

void LineChart::clear()
{
    clearMarks();
    removeAll(chart());
    setAccessibleDescription(QString());
}

void LineChart::setPoints(const QString &name, const QColor &color, const QVector<QPointF> &points,
                          double xMin, double xMax)
{
    QChart *c = chart();
    clearMarks();
    c->removeAllSeries();
    auto *line = new QLineSeries;
    line->setName(name);
    line->setColor(color);
    line->setPointsVisible(true);
    line->setPointLabelsVisible(!hasValueText());
    line->setPointLabelsFormat(QStringLiteral("@yPoint"));
    line->setPointLabelsClipping(false);
    double low = 0, high = 0;
    for (const QPointF &p : points) {
        line->append(p);
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    c->addSeries(line);

    QValueAxis *xAxis = nullptr;
    if (const QList<QAbstractAxis *> axes = c->axes(Qt::Horizontal); !axes.isEmpty())
        xAxis = qobject_cast<QValueAxis *>(axes.first());
    if (!xAxis) {
        xAxis = new QValueAxis;
        c->addAxis(xAxis, Qt::AlignBottom);
    }
    xAxis->setTitleText(m_xTitle);
    xAxis->setRange(xMin, xMax);
    xAxis->setTickCount(int(xMax - xMin) + 1);
    xAxis->setLabelFormat(QStringLiteral("%.0f"));
    line->attachAxis(xAxis);

    QValueAxis *yAxis = valueAxisOf(c);
    if (!yAxis) {
        yAxis = new QValueAxis;
        c->addAxis(yAxis, Qt::AlignLeft);
    }
    yAxis->setTitleText(m_yTitle);
    fitValueAxis(yAxis, low < 0 ? -roomyTop(-low) : 0, roomyTop(high), true);
    line->attachAxis(yAxis);
    if (hasValueText()) {
        QVector<Mark> marks;
        for (const QPointF &p : points)
            marks << Mark{p, 1, valueText(p.y()), QColor()};
        setMarks(line, marks);
    }
    QStringList said;
    for (const QPointF &p : points)
        said << QLocale().toString(p.x()) + QStringLiteral(": ") + valueText(p.y());
    setAccessibleDescription(name + QStringLiteral(" - ") + said.join(QStringLiteral("; ")));
}

QVector<QPointF> LineChart::points() const
{
    for (QAbstractSeries *s : chart()->series())
        if (auto *line = qobject_cast<QLineSeries *>(s))
            return line->points();
    return {};
}

double LineChart::valueAxisMin() const
{
    const QValueAxis *axis = valueAxisOf(chart());
    return axis ? axis->min() : 0;
}

double LineChart::valueAxisMax() const
{
    const QValueAxis *axis = valueAxisOf(chart());
    return axis ? axis->max() : 0;
}

QStringList LineChart::valueTicks() const
{
    return ticksOf(valueAxisOf(chart()));
}

} // namespace Charts
