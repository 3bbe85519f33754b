#pragma once

#include "Wheel.h"

#include <QDate>
#include <QDialog>

#include <atomic>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QThread;
class QToolButton;
class TdlgDM1;

// Reduced systems: the player picks a pool of numbers and stars and a
// guarantee; the window searches a small wheel in a worker thread, proves it
// against every draw, and stores its lines as slips of the bets window's draw
// or exports them as CSV.
class TdlgWheel : public QDialog
{
    Q_OBJECT
public:
    // `contestKey` and `drawDate`: the draw the lines are saved for; an empty
    // key (or a closed draw, `open` false) leaves saving off.
    TdlgWheel(TdlgDM1 &dm, const QString &contestKey, const QDate &drawDate, bool open,
              QWidget *parent = nullptr);
    ~TdlgWheel() override;

    QToolButton *numberButton(int n) const { return m_numberButtons.at(n - 1); }
    QToolButton *starButton(int s) const { return m_starButtons.at(s - 1); }
    QComboBox *guaranteeChoice() const { return m_guarantee; }
    QComboBox *starGuaranteeChoice() const { return m_starGuarantee; }
    QSpinBox *secondsBox() const { return m_seconds; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *exportButton() const { return m_export; }
    QLabel *shapeLabel() const { return m_shapeInfo; }
    QLabel *resultLabel() const { return m_result; }
    QLabel *proofLabel() const { return m_proof; }
    QPlainTextEdit *linesView() const { return m_lines; }
    bool searching() const { return m_thread != nullptr; }
    const rules::Wheel &wheel() const { return m_wheel; }

    // Exports to `path` without asking for it (the export button asks).
    bool exportCsv(const QString &path);

Q_SIGNALS:
    // The slips were stored; the bets window shows them.
    void slipsSaved(const QStringList &names);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    rules::Wheel shape() const;
    void shapeChanged();
    void startSearch();
    void cancelSearch();
    void searchProgress(int best, int trying, int uncovered, double seconds);
    void searchDone();
    void showWheel();
    void saveSlips();
    void exportClicked();
    void updateButtons();

    TdlgDM1 &m_dm;
    QString m_contestKey;
    QDate m_drawDate;
    bool m_open;
    QVector<QToolButton *> m_numberButtons;
    QVector<QToolButton *> m_starButtons;
    QComboBox *m_guarantee;
    QComboBox *m_starGuarantee;
    QSpinBox *m_seconds;
    QPushButton *m_search;
    QPushButton *m_cancel;
    QPushButton *m_save;
    QPushButton *m_export;
    QLabel *m_shapeInfo;
    QLabel *m_progress;
    QLabel *m_result;
    QLabel *m_proof;
    QPlainTextEdit *m_lines;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancelFlag{false};
    std::shared_ptr<rules::Wheel> m_found;
    std::shared_ptr<rules::WheelProof> m_foundProof;
    rules::Wheel m_wheel;
    rules::WheelProof m_wheelProof;
    bool m_saved = false;
};
