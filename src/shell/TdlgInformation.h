#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

// The information window: the game's logo and the INFO_ document of the
// active language.
class TdlgInformation : public QWidget
{
    Q_OBJECT
public:
    TdlgInformation(int language, QWidget *parent = nullptr);

    QLabel *logo() const { return m_logo; }
    QTextBrowser *text() const { return m_text; }

private:
    void FormShow();

    int m_language;
    QLabel *m_logo;
    QTextBrowser *m_text;
};
