#pragma once

#include <QString>

// The built-in documents INFO_, README_, HISTORY_ and WARNING_ of a language
// (1 Portuguese ... 6 Italian), as rich text. A language without its own copy
// of a document gets the English one.
namespace Documents {

QString resourceName(const QString &prefix, int language); // ":/docs/INFO_ENGLISH.html"
QString load(const QString &prefix, int language);

} // namespace Documents
