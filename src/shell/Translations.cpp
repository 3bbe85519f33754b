#include "Translations.h"

#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Translations {

void apply(int language)
{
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
