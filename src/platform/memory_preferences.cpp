/*
 * Keeps preferences in a hash in memory; a key that was never stored or has been removed reads as
 * nullopt, not as an empty text.
 */
#include "memory_preferences.h"

namespace corvane {

std::optional<QString> MemoryPreferences::value(const QString& key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

void MemoryPreferences::setValue(const QString& key, const QString& value)
{
    m_values.insert(key, value);
}

void MemoryPreferences::remove(const QString& key)
{
    m_values.remove(key);
}

} // namespace corvane
