#pragma once

#include <QLibrary>
#include <QString>

#include <cstdint>

// The string-counting component (Brenvik), beside the executable or in the
// installed library folder. Loaded once; it stays loaded until the program
// ends.
class StringCounter
{
public:
    using CountFunction = std::int32_t (*)(const char16_t *what, const char16_t *text);

    // The component of this program.
    static StringCounter &instance();
    explicit StringCounter(const QString &libraryPath);

    // Loads the library and finds its function; false when it is absent.
    bool load();
    bool isPresent() const { return m_count != nullptr; }
    // How many times `what` occurs in `text`; 0 without the component.
    int count(const QString &what, const QString &text) const;

private:
    QLibrary m_library;
    bool m_loaded = false;
    CountFunction m_count = nullptr;
};
