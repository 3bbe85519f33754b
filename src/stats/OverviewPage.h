#pragma once

#include "NumberOverview.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QVector>
#include <QWidget>

#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QSortFilterProxyModel;
class QSpinBox;
class QTabWidget;
class QTableView;
class TdlgDM1;
namespace Charts {
class BarChart;
} // namespace Charts

// The cells of one table of the overview: each cell's text, the value it
// sorts by (numbers sort as numbers), and for the pair map its colour.
class OverviewTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Cell
    {
        QString text;
        double sortValue = 0;
        QColor background; // none when invalid
        QString spoken;    // what a screen reader says, when not the text
    };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setHeaders(const QStringList &columns, const QStringList &rows = {});
    void setCells(QVector<QVector<Cell>> rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList m_columns;
    QStringList m_rows;
    QVector<QVector<Cell>> m_cells;
};

// The fourth page of the statistics: every number and star over a range of
// draws, with how often each came out against what could be expected, the
// gaps, the counts of the latest draws, the pairs with a map of the number
// pairs, and the goodness-of-fit tests in plain words.
class OverviewPage : public QWidget
{
    Q_OBJECT
public:
    explicit OverviewPage(TdlgDM1 &dm, QWidget *parent = nullptr);
    ~OverviewPage() override;

    QAction *ActionLast10;
    QAction *ActionLast25;
    QAction *ActionLast50;
    QAction *ActionLast100;
    QAction *ActionAllDraws;
    QAction *ActionCopyTable;
    QAction *ActionPrintOverview;

    // The range shown; kept for the next page made while the program runs.
    NumberOverview::Range range() const;
    // Throws DataError when the draws cannot be read.
    void setRange(const NumberOverview::Range &range);
    int recentCount() const;
    const NumberOverview::Figures &figures() const { return m_figures; }

    // A table as tab-separated text, in the order it is shown: its column
    // titles, then one line per row.
    static QString tableText(const QTableView *view);

    QTableView *numbersTable() const { return m_numbersTable; }
    QTableView *starsTable() const { return m_starsTable; }
    QTableView *pairsTable(int which) const { return m_pairTables.at(which); }
    QTableView *pairMap() const { return m_pairMap; }
    QTableView *testTable() const { return m_testTable; }
    QDateEdit *fromEdit() const { return m_fromEdit; }
    QDateEdit *toEdit() const { return m_toEdit; }
    QSpinBox *recentSpin() const { return m_recentSpin; }
    QLabel *summary() const { return m_summary; }
    QLabel *verdict(bool stars) const { return stars ? m_starsVerdict : m_numbersVerdict; }
    Charts::BarChart *chart(bool stars) const { return stars ? m_starsChart : m_numbersChart; }
    QTabWidget *sections() const { return m_sections; }
    // The patterns' tables, by object name ("OverviewOddEven", ...).
    QTableView *patternTable(const QString &name) const;
    Charts::BarChart *patternChart(int which) const { return m_patternCharts.at(which); }
    QLabel *patternNote(int which) const { return m_patternNotes.at(which); }
    // The table the copy command copies: the one of the section shown, or
    // the table that has the focus.
    QTableView *currentTable() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildRangeBar();
    QWidget *buildItemsSection(bool stars);
    QWidget *buildPairsSection();
    QWidget *buildPairMapSection();
    QWidget *buildTestSection();
    QWidget *buildPatternsSection();
    void showPatterns();
    QTableView *makeTable(const QString &name, OverviewTableModel *model);

    void ActionLastExecute(int draws);
    void ActionLast10Execute() { ActionLastExecute(10); }
    void ActionLast25Execute() { ActionLastExecute(25); }
    void ActionLast50Execute() { ActionLastExecute(50); }
    void ActionLast100Execute() { ActionLastExecute(100); }
    void ActionAllDrawsExecute();
    void ActionCopyTableExecute();
    void ActionPrintOverviewExecute();
    void datesEdited();
    // Works out the figures of the range and shows them. Throws DataError.
    void refresh();
    void showFigures();

    TdlgDM1 &m_dm;
    NumberOverview m_overview;
    NumberOverview::Figures m_figures;
    NumberOverview::Range m_range;
    bool m_shown = false;
    bool m_settingDates = false;

    QDateEdit *m_fromEdit = nullptr;
    QDateEdit *m_toEdit = nullptr;
    QSpinBox *m_recentSpin = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_damaged = nullptr;
    QTabWidget *m_sections = nullptr;
    Charts::BarChart *m_numbersChart = nullptr;
    Charts::BarChart *m_starsChart = nullptr;
    OverviewTableModel *m_numbersModel = nullptr;
    OverviewTableModel *m_starsModel = nullptr;
    QTableView *m_numbersTable = nullptr;
    QTableView *m_starsTable = nullptr;
    QVector<OverviewTableModel *> m_pairModels;
    QVector<QTableView *> m_pairTables;
    OverviewTableModel *m_pairMapModel = nullptr;
    QTableView *m_pairMap = nullptr;
    OverviewTableModel *m_testModel = nullptr;
    QTableView *m_testTable = nullptr;
    QVector<OverviewTableModel *> m_patternModels;
    QVector<QTableView *> m_patternTables;
    QVector<Charts::BarChart *> m_patternCharts; // odd/even, low/high, sums, consecutive
    QVector<QLabel *> m_patternNotes;            // quartiles, repeats, weekdays
    QLabel *m_numbersVerdict = nullptr;
    QLabel *m_starsVerdict = nullptr;
};
