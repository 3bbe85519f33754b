#pragma once

#include <QDate>
#include <QVector>
#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TdlgDM1;
namespace Charts {
class BarChart;
class LineChart;
} // namespace Charts

// The prizes won and the money spent, from the weekly ledgers: the week that
// ends on a chosen Friday, a chart of a range of weeks (page "Datas ou
// Semanas"), and the sums of a month with the prizes of each month of a year
// (page "Anos e Meses").
class TdlgPrizes : public QWidget
{
    Q_OBJECT
public:
    explicit TdlgPrizes(TdlgDM1 &dm, QWidget *parent = nullptr);
    ~TdlgPrizes() override;

    // The window's texts by name.
    enum class Text
    {
        Week,
        Attention,
        WeeksOutOfRange,
        WeeksInWrongOrder,
        TotalIs,
        YearChartTitle,
    };
    // The text in the active language.
    static QString message(Text text);

    // The date the window opens on: today, or in December 1 January of the
    // next year.
    static QDate initialDate(const QDate &today);

    QAction *ActionGraphic;

    QTabWidget *pages() const { return m_pages; }
    QDateEdit *dateEdit() const { return m_weekDate; }
    QLabel *weekCaption() const { return m_weekCaption; }
    // Prizes then expenses: Tuesday, Friday, total.
    QVector<QLabel *> weekLabels() const;
    QComboBox *weeksYear() const { return m_weeksYear; }
    QLineEdit *firstWeek() const { return m_firstWeek; }
    QLineEdit *lastWeek() const { return m_lastWeek; }
    Charts::BarChart *weeksChart() const { return m_weeksChart; }
    QComboBox *monthsYear() const { return m_monthsYear; }
    QRadioButton *monthButton(int month) const { return m_months.value(month - 1); }
    // Prizes then expenses: Tuesday, Friday, total.
    QVector<QLabel *> monthLabels() const;
    Charts::LineChart *yearChart() const { return m_monthsChart; }

    void updateActions();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildWeeksPage();
    QWidget *buildMonthsPage();

    void FormShow();
    void JvDateEdit1Change();
    void ActionGraphicExecute();
    bool Edit1KeyPress(QLineEdit *edit, QKeyEvent *key);
    void JvComboBox1Enter();
    void JvComboBox1Change();
    void monthClick(int month);
    int chosenYear(const QComboBox *box) const;

    TdlgDM1 &m_dm;
    QTabWidget *m_pages;
    QDateEdit *m_weekDate = nullptr;
    QLabel *m_weekCaption = nullptr;
    QLabel *m_prizesTuesday = nullptr, *m_prizesFriday = nullptr, *m_prizesTotal = nullptr;
    QLabel *m_expensesTuesday = nullptr, *m_expensesFriday = nullptr, *m_expensesTotal = nullptr;
    QComboBox *m_weeksYear = nullptr;
    QLineEdit *m_firstWeek = nullptr;
    QLineEdit *m_lastWeek = nullptr;
    Charts::BarChart *m_weeksChart = nullptr;
    QComboBox *m_monthsYear = nullptr;
    QVector<QRadioButton *> m_months;
    QLabel *m_monthPrizesTuesday = nullptr, *m_monthPrizesFriday = nullptr,
           *m_monthPrizesTotal = nullptr;
    QLabel *m_monthExpensesTuesday = nullptr, *m_monthExpensesFriday = nullptr,
           *m_monthExpensesTotal = nullptr;
    Charts::LineChart *m_monthsChart = nullptr;
};
