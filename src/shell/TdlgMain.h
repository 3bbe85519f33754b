#pragma once

#include "ProgramPaths.h"
#include "Settings.h"

#include <QMainWindow>

class QAction;
class TdlgDM1;

// The program's main window. Creating it reads the settings; FormDestroy
// writes them back as the first step of the exit sequence.
class TdlgMain : public QMainWindow, public SettingsTarget
{
    Q_OBJECT
public:
    TdlgMain(TdlgDM1 &dm, const ProgramPaths &paths, QWidget *parent = nullptr);

    void FormDestroy();

    TdlgDM1 &dm() const { return m_dm; }
    QAction *ActionClose;

    // SettingsTarget
    int activeLanguage() const override;
    void setActiveLanguage(int language) override;
    QPoint windowPosition() const override;
    void setWindowPosition(const QPoint &position) override;
    bool showTipsAtStartup() const override { return m_showTips; }
    void setShowTipsAtStartup(bool show) override { m_showTips = show; }

private:
    void FormCreate();
    void ActionCloseExecute();

    TdlgDM1 &m_dm;
    ProgramPaths m_paths;
    bool m_showTips = true;
};
