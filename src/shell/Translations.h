#pragma once

#include <QLocale>

// Installs the translation of one interface language (1 Portuguese ... 6
// Italian) for the whole program; Portuguese is the texts' own language.
namespace Translations {

// Installs the language's texts and makes its locale the program's default,
// so amounts, numbers and dates read as the language writes them.
void apply(int language);

// The locale of an interface language: the system's own when it speaks that
// language (its regional conventions kept), otherwise the language's home
// country in the euro area. An invalid language gives Portuguese.
QLocale localeFor(int language, const QLocale &system = QLocale::system());

// Where Qt's own translations (qt_pt_PT.qm, qt_fr.qm, ...) are installed.
QString qtTranslationsFolder();

} // namespace Translations
