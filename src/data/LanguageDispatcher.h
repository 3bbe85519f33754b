#pragma once

#include <QObject>
#include <QString>

// The interface languages, numbered 1 to 6, and which one is active.
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    enum Language
    {
        Portuguese = 1,
        English,
        French,
        Spanish,
        German,
        Italian
    };
    static constexpr int First = Portuguese;
    static constexpr int Last = Italian;

    explicit LanguageDispatcher(QObject *parent = nullptr) : QObject(parent) {}

    int activeLanguage() const { return m_active; }
    // Numbers outside 1 to 6 leave the active language unchanged.
    void setActiveLanguage(int language);

    static bool isValid(int language) { return language >= First && language <= Last; }
    // "PORTUGUESE", "ENGLISH", ...
    static QString languageName(int language);
    // "pt", "en", ... as used by the translation files.
    static QString languageCode(int language);
    // `text` as a question in the installed translation: "text?", or
    // "text\u202f?" in French and "¿text?" in Spanish.
    static QString question(const QString &text);

Q_SIGNALS:
    void activeLanguageChanged(int language);

private:
    int m_active = Portuguese;
};
