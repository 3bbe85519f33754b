/*
 * Loads a built-in HTML document from the Qt resources by prefix and language name. It tries the
 * requested language and then English, and returns empty text when neither resource opens.
 */
#include "Documents.h"

#include "LanguageDispatcher.h"

#include <QFile>

namespace Documents {

QString resourceName(const QString &prefix, int language)
{
    return QStringLiteral(":/docs/") + prefix + QLatin1Char('_') +
           LanguageDispatcher::languageName(language) + QStringLiteral(".html");
}

QString load(const QString &prefix, int language)
{
    if (!LanguageDispatcher::isValid(language))
        return QString();
    // When the language is English, the same file is simply tried twice.
    for (int candidate : {language, int(LanguageDispatcher::English)}) {
        QFile file(resourceName(prefix, candidate));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return QString();
}

} // namespace Documents
