#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

class QAction;
class QHBoxLayout;
class QLabel;
class QTableView;
class PickButton;
class SearchList;
class TdlgDM1;

// The key search: the player marks five numbers and two stars and the window
// lists every draw in which that combination would have won a prize.
class TdlgSearch : public QDialog
{
    Q_OBJECT
public:
    TdlgSearch(TdlgDM1 &dm, QWidget *mainWindow);
    ~TdlgSearch() override;

    // The window's texts by name. The hits labels and prize captions of the
    // tiers come from the game's rules (and prizeCaption).
    enum class Text
    {
        Attention,
        Information,
        Searching,
        TitleNumber,
        TitleContest,
        TitleDate,
        TitleHits,
        TitlePrize,
        TitleValue,
    };
    // The text in the active language.
    static QString message(Text text);
    // The titles of the list's columns, NÚMERO to VALOR, in their order.
    static QStringList columnTitles();
    // "1. PRÉMIO" for the first tier, the tier's prize label for the others.
    static QString prizeCaption(int tier);

    QAction *ActionSearch;
    QStringList NumbersKey;
    QStringList StarsKey;

    PickButton *numberButton(int n) const { return m_numbers.value(n - 1); }
    PickButton *starButton(int n) const { return m_stars.value(n - 1); }
    QTableView *grid() const { return m_grid; }
    // The text of a cell of the list (row 0: the titles, once a search ran).
    QString cell(int row, int column) const;
    void updateActions();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    // The number and star buttons with the commands beside them.
    QHBoxLayout *buildPicks();
    // The list of prizes found; returns its caption.
    QLabel *buildGrid();

    void KN_Click(PickButton *button);
    void ActionSearchExecute();
    void clearGrid();

    TdlgDM1 &m_dm;
    QWidget *m_mainWindow;
    QVector<PickButton *> m_numbers;
    QVector<PickButton *> m_stars;
    QTableView *m_grid;
    SearchList *m_list;
    QPoint m_place;
};
