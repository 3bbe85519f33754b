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

// The settings held as plain values, for code that has no window to govern.
class SettingsRecord : public SettingsTarget
{
public:
    int language = 1;
    QPoint position{0, 0};
    bool tips = false;
    int activeLanguage() const override { return language; }
    void setActiveLanguage(int l) override { language = l; }
    QPoint windowPosition() const override { return position; }
    void setWindowPosition(const QPoint &p) override { position = p; }
    bool showTipsAtStartup() const override { return tips; }
    void setShowTipsAtStartup(bool s) override { tips = s; }
};

// True when `data` reads as a settings file: UTF-8 text without control
// characters, at least one [section], every other line a key=value, a comment
// or blank. What another pass phrase or a damaged file decrypts to is not.
bool IsSettingsText(const QByteArray &data);

// Reads sets.dat into the target; a missing file gives the defaults, written
// at once. Throws FileError when the file cannot be written.
void LoadSettings(const QString &setsDat, SettingsTarget &target);
// Portuguese, window at (100, 100), tips shown.
void DefaultSettings(SettingsTarget &target);
// Writes Lang, Left, Top and TipDay under [General], in that order.
void SaveSettings(const QString &setsDat, const SettingsTarget &target);

// Where the program looks for a newer version: [Update] Manifest, the address
// of the maker's signed manifest (empty: the one built into the program). The
// key releases are checked with is the program's own and never a setting's.
// The program reads the section and never writes it, so it outlives every
// save.
struct UpdateSettings
{
    QString manifest;
};
UpdateSettings ReadUpdateSettings(const QString &setsDat);

// Where the program fetches the official results: [Results] Source, the
// addresses of the operator's results archives, oldest first, separated by
// spaces or commas (empty: every archive of the operator's own), and
// CheckAtStart=1 to fetch them in the background at start-up when a draw has
// taken place since the newest one registered. Read, never written.
struct ResultsSettings
{
    QString source;
    bool checkAtStart = false;
};
ResultsSettings ReadResultsSettings(const QString &setsDat);

// The stored data files found sound before: [Checked] NAME=the SHA-256 (hex)
// of the stored file NAME ("eurok.dll") whose working copy last passed the
// check of its pages. Empty when none is kept. The start-up writes it; nothing
// else does.
QString SoundFileDigest(const QString &setsDat, const QString &storedName);
// Throws FileError when the file cannot be written.
void KeepSoundFileDigest(const QString &setsDat, const QString &storedName, const QString &digest);

// The settings text `restored` with its [Update] section (every section of
// that name, any letter case) replaced by that of `current`, or removed when
// `current` has none: a restored backup never decides where updates come
// from. The other sections stay as they are, line endings included.
QByteArray WithUpdateSectionOf(const QByteArray &restored, const QByteArray &current);
