/*
 * Keeps the active language as a 1-based number, announcing only real changes; names and codes
 * come from fixed tables.
 */
#include "LanguageDispatcher.h"

void LanguageDispatcher::setActiveLanguage(int language)
{
    // Invalid or unchanged values are ignored, so the signal fires only on a change.
    if (!isValid(language) || language == m_active)
        return;
    m_active = language;
    Q_EMIT activeLanguageChanged(language);
}

QString LanguageDispatcher::languageName(int language)
{
    static const char *names[] = {"PORTUGUESE", "ENGLISH", "FRENCH",
                                  "SPANISH",    "GERMAN",  "ITALIAN"};
    // Tables are indexed by language minus one: 1 gives "PORTUGUESE".
    return isValid(language) ? QString::fromLatin1(names[language - 1]) : QString();
}

QString LanguageDispatcher::languageCode(int language)
{
    static const char *codes[] = {"pt", "en", "fr", "es", "de", "it"};
    return isValid(language) ? QString::fromLatin1(codes[language - 1]) : QString();
}

QString LanguageDispatcher::question(const QString &text)
{
    //: The question mark and its spacing; %1 is the question's text.
    return tr("%1?").arg(text);
}
