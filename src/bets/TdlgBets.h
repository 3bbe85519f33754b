/*
 * Declares the bets window, a QWidget that also implements EditingWindow so that the main window's
 * close question can save or discard the bet being edited. The constructor builds the window's
 * regions through the private build functions. The slip being edited lives in m_slip, and its last
 * evaluation lives in m_evaluation. Both are readable through const accessors, and the pick
 * buttons, selectors and labels are exposed through getters. Private handlers named after each
 * public QAction carry out the actions.
 */
#pragma once

#include "EditingWindow.h"
#include "SlipModel.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QDateEdit;
class QLabel;
class QRadioButton;
class PickButton;
class TdlgDM1;

// The register of bets: the player chooses a draw and one of its slips,
// marks numbers and stars in the slip's five columns, saves, deletes and
// generates random bets.
class TdlgBets : public QWidget, public EditingWindow
{
    Q_OBJECT
public:
    // Keeps `dm` as a reference in m_dm, so the TdlgDM1 object must outlive the window.
    explicit TdlgBets(TdlgDM1 &dm, QWidget *parent = nullptr);

    QAction *ActNewBol;
    QAction *ActSaveBet;
    QAction *ActCancelBet;
    QAction *ActDeleteBol;
    QAction *ActPrintBet;
    QAction *ActPrintAllBets;
    QAction *ActPriorDraw;
    QAction *ActNextDraw;
    QAction *ActGerarBets;
    QAction *ActCleanBets;
    QAction *ActWheel;

    // Both accessors return references into the window itself, so they stay valid only while the
    // window exists.
    const SlipModel &slip() const { return m_slip; }
    const SlipModel::Evaluation &evaluation() const { return m_evaluation; }
    bool isEditing() const;
    void updateActions();
    void ActLoad();

    // EditingWindow: the main window's close question.
    void saveEdits() override { ActSaveBetExecute(); }
    void discardEdits() override { ActCancelBetExecute(); }

    // Looks up a button in the per-column tables, which m_numbers indexes as [column][value - 1].
    PickButton *numberButton(int column, int n) const;
    PickButton *starButton(int column, int n) const;
    QComboBox *drawSelector() const { return m_draws; }
    QComboBox *slipSelector() const { return m_slips; }
    QComboBox *simpleChoice() const { return m_simpleChoice; }
    QComboBox *multipleChoice() const { return m_multipleChoice; }
    QLabel *costLabel() const { return m_cost; }
    QLabel *simpleCount() const { return m_apSimple; }
    QLabel *multipleCount() const { return m_apMultip; }

    // Choosing a draw or a slip, as the player does in the selectors.
    void chooseDraw(int index);
    void chooseSlip(int index);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    // The regions of the window, built in this order by the constructor.
    void createActions();
    QHBoxLayout *buildDrawBar();
    QHBoxLayout *buildSlipBar();
    QHBoxLayout *buildColumns();
    QGroupBox *buildBetTypePanel();
    QGroupBox *buildRandomPanel();

    void Click(PickButton *button, int column);
    void EvaluateSlip();
    void ResetBetType();
    void ClearSlipColumns();
    void showSlip();
    void AskSaveChanges();
    void ShowDrawSlips();
    void fillDrawSelector();
    void fillSlipSelector();
    void message(BetsText entry, int sound);
    bool drawClosed() const;
    bool slipChosen() const;
    QDate drawDate() const;
    QString drawKey() const;
    void ActNewBolExecute();
    void ActPrintBetExecute();
    void ActPrintAllBetsExecute();
    void ActSaveBetExecute();
    void ActCancelBetExecute();
    void ActDeleteBolExecute();
    void ActPriorDrawExecute();
    void ActNextDrawExecute();
    void ActGerarBetsExecute();
    void ActCleanBetsExecute();
    void ActWheelExecute();

    // A reference member, so the window cannot be copy-assigned and never reseats to another data
    // module.
    TdlgDM1 &m_dm;
    SlipModel m_slip;
    SlipModel::Evaluation m_evaluation;
    QVector<QVector<PickButton *>> m_numbers; // [column][value - 1]
    QVector<QVector<PickButton *>> m_stars;
    QVector<PickButton *> m_panelNumbers; // MN_5 ... MN_11
    QVector<PickButton *> m_panelStars;   // MS_2 ... MS_12
    QComboBox *m_draws;
    QComboBox *m_slips;
    QDateEdit *m_date;
    QLabel *m_cost;
    QRadioButton *m_rbMult;
    QRadioButton *m_rbSimple;
    QLabel *m_apMultip;
    QLabel *m_valorMult;
    QLabel *m_apSimple;
    QLabel *m_valorSimple;
    QRadioButton *m_randomSimple;
    QRadioButton *m_randomMultiple;
    QComboBox *m_simpleChoice;
    QComboBox *m_multipleChoice;
    bool m_loading = false;
    bool m_asking = false;
};
