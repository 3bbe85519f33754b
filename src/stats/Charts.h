#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
QT_END_NAMESPACE

// The charts of the statistics and ledger windows, one small adapter per
// chart kind over Qt Charts. Each adapter rebuilds its chart's series and axes
// whenever it is given new values; the chart owns them, the adapter keeps no
// pointer to either.
namespace Charts {

// How a value is written on the chart and read to assistive technology,
// e.g. as an amount of money; empty: as the language writes the number.
using ValueText = std::function<QString(double)>;

// A chart view with a title, the common part of the three kinds.
class ChartBox : public QWidget
{
    Q_OBJECT
public:
    explicit ChartBox(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    QChart *chart() const;

    // Values written by `text` beside their bars or points; set before the
    // values.
    void setValueText(ValueText text) { m_valueText = std::move(text); }
    // The texts written beside the bars or points, in the order given.
    QStringList valueMarks() const;

protected:
    // A value's text beside a bar or point: `at` in the series' values,
    // `room` the width in values that the mark may take before it turns
    // upright.
    struct Mark
    {
        QPointF at;
        double room = 1;
        QString text;
        QColor under; // the colour the mark may be written over
    };
    QString valueText(double value) const;
    bool hasValueText() const { return bool(m_valueText); }
    void setMarks(QAbstractSeries *series, const QVector<Mark> &marks);
    void clearMarks();

    QChartView *m_view;

private:
    void placeMarks();

    ValueText m_valueText;
    QPointer<QAbstractSeries> m_markedSeries;
    QVector<Mark> m_marks;
    QVector<QGraphicsSimpleTextItem *> m_markItems;
};

// Bars by category, one series per legend entry, with their values written
// above them.
class BarChart : public ChartBox
{
    Q_OBJECT
public:
    struct Series
    {
        QString name;
        QColor color;
        QVector<double> values; // one per category
    };

    explicit BarChart(QWidget *parent = nullptr);

    void setAxisTitles(const QString &categories, const QString &values);
    // The value axis starts at 0 and reaches at least `max`, growing to fit
    // the largest value.
    void setMinimumTop(double max) { m_minimumTop = max; }
    // Whether each bar's value is written above it (the default); many
    // narrow bars leave no room for them.
    void setValueLabelsVisible(bool visible) { m_valueLabels = visible; }
    void setBars(const QStringList &categories, const QVector<Series> &series);
    void clear();

    // What the chart shows, read back from it.
    QStringList categories() const;
    QVector<Series> series() const;
    double valueAxisMin() const;
    double valueAxisMax() const;
    // The value axis's tick labels, bottom to top, as the chart writes them.
    QStringList valueTicks() const;

private:
    QString m_categoryTitle;
    QString m_valueTitle;
    double m_minimumTop = 0;
    bool m_valueLabels = true;
};

// Slices with their label and value marked beside them.
class PieChart : public ChartBox
{
    Q_OBJECT
public:
    struct Slice
    {
        QString label;
        double value = 0;
        QColor color;
    };

    explicit PieChart(QWidget *parent = nullptr);

    void setSlices(const QVector<Slice> &slices);
    QVector<Slice> slices() const;
};

// One line of points with their values marked, over whole-number axes.
class LineChart : public ChartBox
{
    Q_OBJECT
public:
    explicit LineChart(QWidget *parent = nullptr);

    void setAxisTitles(const QString &x, const QString &y);
    // x runs over [xMin, xMax]; the value axis fits the points.
    void setPoints(const QString &name, const QColor &color, const QVector<QPointF> &points,
                   double xMin, double xMax);
    void clear();

    QVector<QPointF> points() const;
    double valueAxisMin() const;
    double valueAxisMax() const;
    // The value axis's tick labels, bottom to top, as the chart writes them.
    QStringList valueTicks() const;

private:
    QString m_xTitle;
    QString m_yTitle;
};

} // namespace Charts
