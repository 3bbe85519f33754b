#pragma once

#include <QPoint>
#include <QString>

// What the settings govern. The values live in these objects (the active
// language, the main window's position, the tips' show-at-start-up option);
// the settings file only carries them between runs.
class SettingsTarget
{
public:
    virtual ~SettingsTarget() = default;
    virtual int activeLanguage() const = 0;
    virtual void setActiveLanguage(int language) = 0;
    virtual QPoint windowPosition() const = 0;
    virtual void setWindowPosition(const QPoint &position) = 0;
    virtual bool showTipsAtStartup() const = 0;
    virtual void setShowTipsAtStartup(bool show) = 0;
};

// Reads sets.dat into the target; a missing file gives the defaults, written
// at once. Throws FileError when the file cannot be written.
void LoadSettings(const QString &setsDat, SettingsTarget &target);
// Portuguese, window at (100, 100), tips shown.
void DefaultSettings(SettingsTarget &target);
// Writes Lang, Left, Top and TipDay under [General], in that order.
void SaveSettings(const QString &setsDat, const SettingsTarget &target);
