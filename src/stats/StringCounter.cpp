/*
 * Wraps a shared library that counts how often one UTF-16 string occurs in another. instance()
 * keeps one counter for the whole program, load() tries the library once and resolves its
 * function, and count() calls that function or returns 0 when it is absent.
 */
#include "StringCounter.h"

#include "ComponentFolder.h"

StringCounter &StringCounter::instance()
{
    static StringCounter counter(Components::libraryPath(QStringLiteral("Brenvik")));
    return counter;
}

StringCounter::StringCounter(const QString &libraryPath) : m_library(libraryPath) {}

bool StringCounter::load()
{
    // Later calls never retry a failed load; they only report what the first attempt found.
    if (m_loaded)
        return isPresent();
    m_loaded = true;
    if (!m_library.load())
        return false;
    m_count = reinterpret_cast<CountFunction>(m_library.resolve("CountOccurences"));
    return isPresent();
}

int StringCounter::count(const QString &what, const QString &text) const
{
    if (!m_count)
        return 0;
    // QString keeps its UTF-16 text zero-terminated.
    return int(m_count(reinterpret_cast<const char16_t *>(what.utf16()),
                       reinterpret_cast<const char16_t *>(text.utf16())));
}
