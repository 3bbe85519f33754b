// The string counter. CountOccurences(what, text) returns how many times the
// zero-terminated UTF-16 text `what` occurs in `text`, comparing code units
// exactly (so letter case and accents count) and resuming the search after
// each occurrence, so occurrences never overlap. An empty or null `what`, or
// a null `text`, occurs 0 times.

#include <cstddef>
#include <cstdint>

namespace {

std::size_t lengthOf(const char16_t *s)
{
    std::size_t n = 0;
    while (s[n] != 0)
        ++n;
    return n;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t CountOccurences(const char16_t *what,
                                                                               const char16_t *text)
{
    if (!what || !text || what[0] == 0)
        return 0;
    const std::size_t n = lengthOf(what);
    std::int32_t count = 0;
    const char16_t *p = text;
    while (*p != 0) {
        std::size_t i = 0;
        while (i < n && p[i] == what[i])
            ++i;
        if (i == n) {
            if (count == INT32_MAX)
                return count;
            ++count;
            p += n;
        } else {
            ++p;
        }
    }
    return count;
}
