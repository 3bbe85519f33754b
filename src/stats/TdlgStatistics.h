#pragma once

#include "FrequencyStatistics.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class OverviewPage;
class QTabWidget;
class StringCounter;
class TdlgDM1;
namespace Charts {
class BarChart;
class PieChart;
} // namespace Charts

// The statistics: how often each number was bet (page "Apostas") and drawn
// (page "Chaves") as a number and as a star, how often each country won the
// first prize (page "Países Vencedores"), and every number and star of a range
// of draws at a glance (page "Visão Geral", OverviewPage).
class TdlgStatistics : public QWidget
{
    Q_OBJECT
public:
    TdlgStatistics(TdlgDM1 &dm, StringCounter &counter, QWidget *parent = nullptr);
    ~TdlgStatistics() override;

    // The window's texts by name; the country names are countryNames().
    enum class Text
    {
        Frequency,
        FrequencyAsNumber,
        FrequencyAsStar,
    };
    static constexpr Text Frequency = Text::Frequency;
    static constexpr Text FrequencyAsNumber = Text::FrequencyAsNumber;
    static constexpr Text FrequencyAsStar = Text::FrequencyAsStar;
    // The text in the active language.
    static QString message(Text text);
    // The winning countries in the active language, in WinningCountries' order.
    static QStringList countryNames();

    // One of the two number pages.
    struct NumberPage
    {
        QVector<QPushButton *> buttons; // 1 to 50
        QLabel *indicator = nullptr;
        QRadioButton *numberRadio = nullptr;
        QRadioButton *starRadio = nullptr;
        QLabel *numberTotal = nullptr, *numberFreq = nullptr, *numberPerc = nullptr;
        QLabel *starTotal = nullptr, *starFreq = nullptr, *starPerc = nullptr;
        Charts::BarChart *chart = nullptr;
        QAction *numberAction = nullptr;
        QAction *starAction = nullptr;
    };
    // One row of the winning-countries page.
    struct CountryRow
    {
        QLabel *flag = nullptr;
        QLabel *times = nullptr;
        QLabel *pct = nullptr;
        QLabel *amount = nullptr;
    };

    QAction *ActionBetNumber;
    QAction *ActionBetStar;
    QAction *ActionKeyNumber;
    QAction *ActionKeyStar;

    QTabWidget *pages() const { return m_pages; }
    const NumberPage &betsPage() const { return m_bets; }
    const NumberPage &keysPage() const { return m_keys; }
    const QVector<CountryRow> &countryRows() const { return m_countries; }
    QLabel *timesTotal() const { return m_firstPrizesTotal; }
    QLabel *amountTotal() const { return m_amountTotal; }
    Charts::PieChart *pie() const { return m_firstPrizesPie; }
    OverviewPage *overviewPage() const { return m_overview; }

    void updateActions();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildNumberPage(NumberPage &page, bool bets);
    QWidget *buildCountriesPage();

    void FormShow();
    void FormDeactivate();
    void numberMouseDown(NumberPage &page, QPushButton *button, Qt::MouseButton which);
    void numberMouseUp(QPushButton *button);
    void pageExit(NumberPage &page);
    void runStatistic(NumberPage &page, FrequencyStatistics::Kind kind);
    void ActionBetNumberExecute();
    void ActionBetStarExecute();
    void ActionKeyNumberExecute();
    void ActionKeyStarExecute();

    TdlgDM1 &m_dm;
    StringCounter &m_counter;
    QTabWidget *m_pages;
    NumberPage m_bets;
    NumberPage m_keys;
    QVector<CountryRow> m_countries;
    QLabel *m_firstPrizesTotal = nullptr;
    QLabel *m_amountTotal = nullptr;
    Charts::PieChart *m_firstPrizesPie = nullptr;
    OverviewPage *m_overview = nullptr;
    QPoint OldPos;
    QPushButton *m_pressed = nullptr; // moved by a left press until released
    int m_lastPage = 0;
};
