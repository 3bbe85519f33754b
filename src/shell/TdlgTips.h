#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// The tips of the day: eighteen tips, starting at a random one.
class TdlgTips : public QDialog
{
    Q_OBJECT
public:
    TdlgTips(bool showAtStartup, QWidget *parent = nullptr, int firstTip = -1);

    static int tipCount();
    static QString tip(int index); // in the active language
    int currentTip() const { return m_current; }
    bool showAtStartup() const;

    QCheckBox *showBox() const { return m_show; }

public Q_SLOTS:
    void nextTip();

private:
    int m_current = 0;
    QLabel *m_text;
    QCheckBox *m_show;
};
