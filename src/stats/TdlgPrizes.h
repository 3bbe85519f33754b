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

    // The window's list.
    enum Entry : int
    {
        Week = 0,
        Attention = 1,
        WeeksOutOfRange = 2,
        WeeksInWrongOrder = 3,
        TotalIs = 4,
        YearChartTitle = 20,
    };
    static QString message(int n);

    // The date the window opens on: today, or in December 1 January of the
    // next year.
    static QDate initialDate(const QDate &today);

    QAction *ActionGraphic;

    QTabWidget *pages() const { return m_pages; }
    QDateEdit *dateEdit() const { return JvDateEdit1; }
    QLabel *weekCaption() const { return JvlblDates; }
    // Prizes then expenses: Tuesday, Friday, total.
    QVector<QLabel *> weekLabels() const;
    QComboBox *weeksYear() const { return JvComboBox2; }
    QLineEdit *firstWeek() const { return Edit1; }
    QLineEdit *lastWeek() const { return Edit2; }
    Charts::BarChart *weeksChart() const { return DBChart1; }
    QComboBox *monthsYear() const { return JvComboBox1; }
    QRadioButton *monthButton(int month) const { return m_months.value(month - 1); }
    // Prizes then expenses: Tuesday, Friday, total.
    QVector<QLabel *> monthLabels() const;
    Charts::LineChart *yearChart() const { return DBChart2; }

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
    QDateEdit *JvDateEdit1 = nullptr;
    QLabel *JvlblDates = nullptr;
    QLabel *JvlblPMoneyTerca = nullptr, *JvlblPMoneySexta = nullptr, *JvlblPMoneyTotal = nullptr;
    QLabel *JvlblGMoneyTerca = nullptr, *JvlblGMoneySexta = nullptr, *JvlblGMoneyTotal = nullptr;
    QComboBox *JvComboBox2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    Charts::BarChart *DBChart1 = nullptr;
    QComboBox *JvComboBox1 = nullptr;
    QVector<QRadioButton *> m_months;
    QLabel *JvlblPTercaMensal = nullptr, *JvlblPSextaMensal = nullptr, *JvlblPTotalMensal = nullptr;
    QLabel *JvlblGTercaMensal = nullptr, *JvlblGSextaMensal = nullptr, *JvlblGTotalMensal = nullptr;
    Charts::LineChart *DBChart2 = nullptr;
};
