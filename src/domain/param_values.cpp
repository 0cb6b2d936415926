/*
 * Keeps a program's values as a flat list of key and number pairs, searched from the front. A key
 * is stored once, because set() looks for it before appending.
 */
#include "param_values.h"

#include <algorithm>

namespace corvane {

void ParamValues::set(const QString& key, WireNumber value)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.first == key; });
    // Overwriting in place keeps the entry's position, and equality compares entries in order.
    // Setting a, b and then a again still lists a first.
    if (found != m_entries.end())
        found->second = value;
    else
        m_entries.emplace_back(key, value);
}

std::optional<WireNumber> ParamValues::value(const QString& key) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.first == key; });
    if (found == m_entries.end())
        return std::nullopt;
    return found->second;
}

std::optional<double> ParamValues::real(const QString& key) const
{
    const std::optional<WireNumber> number = value(key);
    // An absent key stays absent rather than becoming 0, so callers can supply their own fallback.
    if (!number)
        return std::nullopt;
    return number->toDouble();
}

} // namespace corvane
