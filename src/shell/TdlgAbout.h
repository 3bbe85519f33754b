#pragma once

#include <QVersionNumber>
#include <QWidget>

class QLabel;
class QTabWidget;
class QVBoxLayout;
class QTextBrowser;
class QFormLayout;

// The about window: banner, title, five pages (general, read-me, history,
// acknowledgements, system) and the terms of use at the bottom.
class TdlgAbout : public QWidget
{
    Q_OBJECT
public:
    TdlgAbout(int language, QWidget *parent = nullptr);

    // "Versão 4.1.2, build 1009": the word, the version's three parts and the build.
    static QString versionLine(const QString &word, const QVersionNumber &version, int build);
    // This program's version line in the active language.
    static QString programVersionLine();

    QTabWidget *pages() const { return m_pages; }
    QLabel *version() const { return m_version; }

private:
    void buildHeading(QVBoxLayout *column);
    QWidget *buildGeneralPage();
    QWidget *buildThanksPage();
    QWidget *buildSystemPage();

    void FormShow();
    void LMDPageControlChange(int page);

    int m_language;
    QTabWidget *m_pages;
    QLabel *m_version;
    QTextBrowser *m_readme;
    QTextBrowser *m_history;
    QTextBrowser *m_warning;
    QFormLayout *m_system;
};
