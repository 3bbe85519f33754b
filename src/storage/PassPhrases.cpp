/*
 * Supplies the two pass phrases of the stored files, each taken from its environment variable when
 * that is set, otherwise from the text built into the program.
 */
#include "PassPhrases.h"

#include <QtGlobal>

// An empty variable counts as unset, so setting it to nothing still gives the fallback.
static QString fromEnvironment(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QString SettingsPassPhrase()
{
    // 50 printable ASCII characters.
    return fromEnvironment("SORTEIRA_SETTINGS_PASSPHRASE",
                           QStringLiteral("Sorteira:Definicoes#2026!Chave-de-Protecao*Local;7"));
}

QString DatabasePassPhrase()
{
    // 43 printable characters; the 42nd is not ASCII.
    return fromEnvironment("SORTEIRA_DB_PASSPHRASE",
                           QStringLiteral("Sorteira|BaseDeDados#Chaves&Boletins!2026\u00E75"));
}
