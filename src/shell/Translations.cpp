/*
 * Switches the program's locale and translators to one interface language, numbered from 1.
 * localeFor picks the locale. apply() sets it as the default, then replaces Qt's own translators
 * and the program's translator. Static state in apply() remembers what it installed, so each call
 * removes the previous call's translators before adding new ones. Portuguese gets no program
 * translator, and English gets no Qt translator.
 */
#include "Translations.h"

#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QLocale localeFor(int language, const QLocale &system)
{
    // A language's home country, used when the system locale does not speak that language.
    struct Home
    {
        QLocale::Language language;
        QLocale::Territory territory;
    };
    static const Home homes[] = {
        {QLocale::Portuguese, QLocale::Portugal}, {QLocale::English, QLocale::Ireland},
        {QLocale::French, QLocale::France},       {QLocale::Spanish, QLocale::Spain},
        {QLocale::German, QLocale::Germany},      {QLocale::Italian, QLocale::Italy},
    };
    // Languages 1 to 6 index homes from 0, so language 3 gives French in France. Any invalid
    // number falls back to entry 0, Portuguese.
    const Home &home = homes[LanguageDispatcher::isValid(language) ? language - 1 : 0];
    // A system locale in the same language keeps its own territory and conventions, so French in
    // Canada stays as it is. A system with no territory, or another language, gets the home
    // locale: German in Germany with language 3 gives French in France.
    if (system.language() == home.language && system.territory() != QLocale::AnyTerritory)
        return system;
    return QLocale(home.language, home.territory);
}

void apply(int language)
{
    QLocale::setDefault(localeFor(language));
    // Qt's own texts (the file and print dialogs, "Cancel") in the same
    // language, Portuguese included, from the system's Qt translations.
    static QList<QTranslator *> qtInstalled;
    for (QTranslator *old : qAsConst(qtInstalled)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    qtInstalled.clear();
    // A translator whose file is not found is deleted at once and never installed.
    auto installQt = [](const QLocale &locale) {
        auto *qt = new QTranslator;
        if (qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtTranslationsFolder())) {
            QCoreApplication::installTranslator(qt);
            qtInstalled << qt;
        } else {
            delete qt;
        }
    };
    // Qt consults installed translators in reverse order of installation, so the European file
    // installed second is searched first and the Brazilian one only supplies the texts it lacks.
    if (language == LanguageDispatcher::Portuguese || !LanguageDispatcher::isValid(language)) {
        // Qt's European Portuguese file predates its newer dialogs: the
        // Brazilian one fills in beneath it.
        installQt(QLocale(QLocale::Portuguese, QLocale::Brazil));
        installQt(QLocale(QLocale::Portuguese, QLocale::Portugal));
    } else if (language != LanguageDispatcher::English) {
        installQt(localeFor(language));
    }

    // Holds the program translator installed by the previous call; it is removed before any new
    // one is loaded.
    static QTranslator *installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    // The interface texts are written in Portuguese, so Portuguese and invalid languages need no
    // program translator.
    if (language == LanguageDispatcher::Portuguese || !LanguageDispatcher::isValid(language))
        return;
    auto *translator = new QTranslator;
    const QString file =
        QStringLiteral(":/i18n/sorteira_") + LanguageDispatcher::languageCode(language);
    // If the resource is missing, the translator is deleted and the interface stays in Portuguese.
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

} // namespace Translations
