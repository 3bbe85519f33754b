#include "BulkArray.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace bulk {

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

// A block smaller than a quarter of a huge page comes from the heap like any
// other (a larger one is given a whole huge page: at most 2 MB of memory for
// one fault instead of 128 and more); so does every block in a build that
// checks memory (AddressSanitizer sees only the heap).
bool fromHeap(std::size_t bytes)
{
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(bytes);
    return true;
#else
    return bytes < HugePage / 4;
#endif
}

std::size_t mapped(std::size_t bytes)
{
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

void *allocate(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    if (fromHeap(bytes)) {
        void *memory = std::malloc(bytes);
        if (!memory)
            throw std::bad_alloc();
        return memory;
    }
    // A huge page more than needed, then what lies outside the aligned
    // block is given back.
    const std::size_t size = mapped(bytes);
    void *map =
        mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        throw std::bad_alloc();
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
    if (aligned > start)
        munmap(map, aligned - start);
    if (const std::uintptr_t end = start + size + HugePage; end > aligned + size)
        munmap(reinterpret_cast<void *>(aligned + size), end - aligned - size);
    // Only advice: where huge pages are not to be had, the block is paged as
    // usual.
    madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(aligned);
}

void release(void *memory, std::size_t bytes)
{
    if (!memory)
        return;
    if (fromHeap(bytes))
        std::free(memory);
    else
        munmap(memory, mapped(bytes));
}

} // namespace bulk
