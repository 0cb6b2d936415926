#pragma once

#include "memory_prefault.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace corvane {

// A column of optional readings stored as plain values plus one presence bit each, so an
// hour of samples costs a little over eight bytes per reading instead of the sixteen an
// std::optional<double> takes.
template <typename T> class OptionalColumn {
public:
    OptionalColumn() = default;
    OptionalColumn(std::initializer_list<std::optional<T>> values)
    {
        reserve(values.size());
        for (const std::optional<T>& value : values)
            push_back(value);
    }

    void push_back(const std::optional<T>& value)
    {
        m_values.push_back(value.value_or(T{}));
        m_present.push_back(value.has_value());
    }
    void reserve(size_t count)
    {
        m_values.reserve(count);
        m_present.reserve(count);
        prefaultForWriting(m_values.data() + m_values.size(),
                           (m_values.capacity() - m_values.size()) * sizeof(T));
    }

    size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    // Absent past the end too: columns read from a file may be shorter than the run.
    std::optional<T> at(size_t index) const
    {
        if (index >= m_values.size() || !m_present[index])
            return std::nullopt;
        return m_values[index];
    }

    size_t memoryBytes() const
    {
        return m_values.capacity() * sizeof(T) + (m_present.capacity() + 7) / 8;
    }
    // What `count` readings take once reserved.
    static size_t bytesFor(size_t count) { return count * sizeof(T) + (count + 7) / 8; }

    bool operator==(const OptionalColumn&) const = default;

private:
    std::vector<T> m_values;
    std::vector<bool> m_present;
};

} // namespace corvane
