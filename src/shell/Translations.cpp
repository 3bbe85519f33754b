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
    const Home &home = homes[LanguageDispatcher::isValid(language) ? language - 1 : 0];
    if (system.language() == home.language && system.territory() != QLocale::AnyTerritory)
        return system;
    return QLocale(home.language, home.territory);
}

void apply(int language)
{
    QLocale::setDefault(localeFor(language));
    // Qt's own texts (the file and print dialogs, "Cancel") in the same
    // language, Portuguese included, from the system's Qt translations.
    static QTranslator *qtInstalled = nullptr;
    if (qtInstalled) {
        QCoreApplication::removeTranslator(qtInstalled);
        delete qtInstalled;
        qtInstalled = nullptr;
    }
    if (language != LanguageDispatcher::English) {
        auto *qt = new QTranslator;
        if (qt->load(localeFor(language), QStringLiteral("qt"), QStringLiteral("_"),
                     qtTranslationsFolder())) {
            QCoreApplication::installTranslator(qt);
            qtInstalled = qt;
        } else {
            delete qt;
        }
    }

    static QTranslator *installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (language == LanguageDispatcher::Portuguese || !LanguageDispatcher::isValid(language))
        return;
    auto *translator = new QTranslator;
    const QString file =
        QStringLiteral(":/i18n/sorteira_") + LanguageDispatcher::languageCode(language);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

} // namespace Translations
