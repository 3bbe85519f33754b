#pragma once

#include "ResultsDownload.h"

#include "Dataset.h"
#include "EditingWindow.h"

#include <QDate>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
enum class KeysText;
class QVBoxLayout;
class QDateEdit;
class QLabel;
class QListWidget;
class QModelIndex;
class QPlainTextEdit;
class QTableView;
class HeaderProxy;
class PickButton;
class PrizeComponent;
class TdlgDM1;

// The register of draws: one draw at a time with its key, official results,
// the player's bets for it and what they won.
class TdlgKeys : public QWidget, public EditingWindow
{
    Q_OBJECT
public:
    TdlgKeys(TdlgDM1 &dm, PrizeComponent &component, QWidget *parent = nullptr);
    ~TdlgKeys() override;

    // Asks for the first contest key and date when the register is empty;
    // false when the player cancels. Replaceable so automated runs can answer.
    static std::function<bool(QWidget *parent, QString *key, QDate *date)> firstDrawAsker;
    // Asks for the results file to import; empty when the player cancels.
    // Replaceable so automated runs can answer.
    static std::function<QString(QWidget *parent)> importFileAsker;
    // Where "Actualizar resultados" fetches the official results from and
    // where it notes each fetch; the program installs the one of its
    // settings.
    static std::function<ResultsDownload::Setup()> resultsSetup;
    // Tells the desktop what the player's slips won when the program is not
    // in front: (title, text). None by default; the program installs the
    // desktop's notices.
    static std::function<void(const QString &title, const QString &text)> wonNotifier;

    QAction *ActNewKey;
    QAction *ActSaveKey;
    QAction *ActCancelKey;
    QAction *ActDeleteKey;
    QAction *ActPrintKey;
    QAction *ActPrintAll;
    QAction *ActSearch;
    QAction *ActNextRecord;
    QAction *ActPriorRecord;
    QAction *ActSaveResults;
    QAction *ActCancelResults;
    QAction *ActImportResults;
    QAction *ActUpdateResults;

    QStringList NumbersKey;
    QStringList StarsKey;
    QString sChave;

    void updateActions();
    void ActLoadKeys();
    void ActPrizes();

    // EditingWindow: the main window's close question.
    void saveEdits() override { ActSaveKeyExecute(); }
    void discardEdits() override { ActCancelKeyExecute(); }

    PickButton *numberButton(int n) const { return m_numbers.value(n - 1); }
    PickButton *starButton(int n) const { return m_stars.value(n - 1); }
    QListWidget *prizeList() const { return m_prizeList; }
    QTableView *resultsGrid() const { return m_resultsGrid; }
    QTableView *betsGrid() const { return m_betsGrid; }
    QComboBox *keyList() const { return m_keyList; }
    QLabel *weekLabel() const { return m_week; }
    QLabel *resultsLink() const { return m_link; }
    QLabel *betsCaption() const { return m_betsCaption; }
    QPlainTextEdit *winnerText() const { return m_winner; }

protected:
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The regions of the window, built in this order by the constructor.
    void createActions();
    QVBoxLayout *buildDrawColumn();
    void buildBetsRegion(QVBoxLayout *right);
    void buildResultsRegion(QVBoxLayout *right);
    void buildWinnerAndPrizes(QVBoxLayout *right);
    void connectKeyList();
    void connectData();

    void FormShow();
    void KN_Click(PickButton *button);
    void ActSaveKeyExecute();
    void ActCancelKeyExecute();
    void ActNewKeyExecute();
    void ActDeleteKeyExecute();
    void ActPrintKeyExecute();
    void ActPrintAllExecute();
    void ActSearchExecute();
    void ActNextRecordExecute();
    void ActPriorRecordExecute();
    void ActSaveResultsExecute();
    void ActCancelResultsExecute();
    void ActImportResultsExecute();
    void ActUpdateResultsExecute();
    void refreshPrizes();
    void setResultsLink();
    void fillKeyList();
    void showWinnerText();
    bool checkTypedResult(const QModelIndex &index, const QString &typed, QString *result) const;
    void fitResultColumns();
    int separatorLength() const;
    void fitSeparators();
    void information(KeysText entry, const QString &caption);

    TdlgDM1 &m_dm;
    PrizeComponent &m_component;
    QVector<PickButton *> m_numbers;
    QVector<PickButton *> m_stars;
    QComboBox *m_keyList;
    QDateEdit *m_date;
    QLabel *m_week;
    QLabel *m_link;
    QLabel *m_betsCaption;
    QTableView *m_betsGrid;
    QTableView *m_resultsGrid;
    HeaderProxy *m_betsModel;
    HeaderProxy *m_resultsModel;
    QPlainTextEdit *m_winner;
    QListWidget *m_prizeList;
    bool m_loading = false;
    bool m_asking = false;
    Dataset::State m_resultsState = Dataset::State::Inactive;
    bool m_prizesDue = false;
};
