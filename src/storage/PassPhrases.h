#pragma once

#include <QString>

// The two pass phrases of the stored files. Each can be set through the
// environment (SORTEIRA_SETTINGS_PASSPHRASE, SORTEIRA_DB_PASSPHRASE); files
// written with one value cannot be read with another. Never log or show them.
QString SettingsPassPhrase();
QString DatabasePassPhrase();
