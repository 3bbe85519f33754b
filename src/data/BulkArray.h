#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace bulk {

// Memory of its own for a large array, aligned so that the kernel may back it
// with huge pages: a register of 100 000 draws then costs two page faults
// instead of eight hundred, and on a virtual machine each fault is dear.
// Throws std::bad_alloc when no memory can be had.
void *allocate(std::size_t bytes);
void release(void *memory, std::size_t bytes);

} // namespace bulk

// An array of plain values read in bulk (the draws of the register, their
// keys): appended to, sorted, read, never shrunk. Grows by copying into a
// larger block; reserve() sets the room ahead.
template <class T> class BulkArray
{
    static_assert(std::is_trivially_copyable_v<T>, "values copied as bytes");

public:
    BulkArray() = default;
    ~BulkArray() { bulk::release(m_data, m_capacity * sizeof(T)); }
    BulkArray(const BulkArray &) = delete;
    BulkArray &operator=(const BulkArray &) = delete;
    BulkArray(BulkArray &&other) noexcept { swap(other); }
    BulkArray &operator=(BulkArray &&other) noexcept
    {
        BulkArray(std::move(other)).swap(*this);
        return *this;
    }
    void swap(BulkArray &other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

    void reserve(qsizetype capacity)
    {
        if (capacity <= m_capacity)
            return;
        T *larger = static_cast<T *>(bulk::allocate(std::size_t(capacity) * sizeof(T)));
        if (m_size > 0)
            std::memcpy(static_cast<void *>(larger), m_data, std::size_t(m_size) * sizeof(T));
        bulk::release(m_data, std::size_t(m_capacity) * sizeof(T));
        m_data = larger;
        m_capacity = capacity;
    }
    void append(const T &value)
    {
        if (m_size == m_capacity)
            reserve(qMax<qsizetype>(1024, m_capacity * 2));
        m_data[m_size++] = value;
    }
    // The values [at, at + count) of `from` at the end.
    void append(const T *from, qsizetype count)
    {
        if (m_size + count > m_capacity)
            reserve(qMax(m_size + count, m_capacity * 2));
        if (count > 0)
            std::memcpy(static_cast<void *>(m_data + m_size), from, std::size_t(count) * sizeof(T));
        m_size += count;
    }

    qsizetype size() const { return m_size; }
    qsizetype capacity() const { return m_capacity; }
    const T *constData() const { return m_data; }
    const T &at(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < m_size);
        return m_data[i];
    }
    T *begin() { return m_data; }
    T *end() { return m_data + m_size; }
    const T *begin() const { return m_data; }
    const T *end() const { return m_data + m_size; }
    const T *cbegin() const { return m_data; }
    const T *cend() const { return m_data + m_size; }

private:
    T *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};
