#pragma once

#include "domain/load_cell_check.h"

#include <optional>

#include <QString>

namespace corvane {

class Preferences;

// The last load-cell check of each bench, kept under "loadCellChecks" as one JSON object by
// bench name: every bench has a cell of its own. A check stored unreadable reads as none.
class LoadCellMemory {
public:
    explicit LoadCellMemory(Preferences& preferences) : m_preferences(preferences) {}

    std::optional<LoadCellCheckResult> lastCheckOf(const QString& bench) const;
    void remember(const QString& bench, const LoadCellCheckResult& check);

private:
    Preferences& m_preferences;
};

} // namespace corvane
