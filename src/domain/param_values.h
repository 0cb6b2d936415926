#pragma once

#include "wire_number.h"

#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace corvane {

// A program's parameter values: key to number, in parameter order. Whole-number parameters
// hold integers and the others reals, so a value prints as it was stored (5 vs 5.0).
class ParamValues {
public:
    using Entry = std::pair<QString, WireNumber>;

    // Replaces the value of an existing key in place, or appends a new key.
    void set(const QString& key, WireNumber value);
    std::optional<WireNumber> value(const QString& key) const;
    std::optional<double> real(const QString& key) const;

    const std::vector<Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

    bool operator==(const ParamValues&) const = default;

private:
    std::vector<Entry> m_entries;
};

} // namespace corvane
