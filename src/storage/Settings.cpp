#include "Settings.h"

#include "IniFile.h"

#include <QFileInfo>

namespace {
const QString General = QStringLiteral("General");
const QString Lang = QStringLiteral("Lang");
const QString Left = QStringLiteral("Left");
const QString Top = QStringLiteral("Top");
const QString TipDay = QStringLiteral("TipDay");
} // namespace

void LoadSettings(const QString &setsDat, SettingsTarget &target)
{
    if (!QFileInfo(setsDat).isFile()) {
        DefaultSettings(target);
        SaveSettings(setsDat, target);
        return;
    }
    const IniFile ini(setsDat);
    const int language = ini.readInteger(General, Lang, target.activeLanguage());
    if (language >= 1 && language <= 6)
        target.setActiveLanguage(language);
    QPoint position = target.windowPosition();
    position.setX(ini.readInteger(General, Left, position.x()));
    target.setWindowPosition(position);
    position.setY(ini.readInteger(General, Top, position.y()));
    target.setWindowPosition(position);
    target.setShowTipsAtStartup(ini.readInteger(General, TipDay, 1) == 1);
}

void DefaultSettings(SettingsTarget &target)
{
    target.setActiveLanguage(1);
    target.setWindowPosition(QPoint(100, 100));
    target.setShowTipsAtStartup(true);
}

void SaveSettings(const QString &setsDat, const SettingsTarget &target)
{
    IniFile ini(setsDat);
    ini.writeInteger(General, Lang, target.activeLanguage());
    ini.writeInteger(General, Left, target.windowPosition().x());
    ini.writeInteger(General, Top, target.windowPosition().y());
    ini.writeInteger(General, TipDay, target.showTipsAtStartup() ? 1 : 0);
}
