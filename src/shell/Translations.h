#pragma once

// Installs the translation of one interface language (1 Portuguese ... 6
// Italian) for the whole program; Portuguese is the texts' own language.
namespace Translations {
void apply(int language);
}
