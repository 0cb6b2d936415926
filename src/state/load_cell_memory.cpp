/*
 * Reads the whole JSON object from the preferences on each call and keeps no copy, so a lookup
 * sees what was stored last.
 */
#include "load_cell_memory.h"

#include "domain/json.h"
#include "platform/preferences.h"
#include "stored_json.h"

namespace corvane {

namespace {

const QString loadCellChecksKey = QStringLiteral("loadCellChecks");

Json storedChecks(const Preferences& preferences)
{
    std::optional<Json> stored =
        storedJson(preferences, loadCellChecksKey, QStringLiteral("LoadCellMemory: stored checks"));
    // Anything but an object becomes an empty one, so lookups find nothing and the next remember()
    // overwrites the bad text.
    return stored && stored->is_object() ? std::move(*stored) : Json::object();
}

} // namespace

std::optional<LoadCellCheckResult> LoadCellMemory::lastCheckOf(const QString& bench) const
{
    const Json stored = storedChecks(m_preferences);
    const auto found = stored.find(toStdString(bench));
    return found == stored.end() ? std::nullopt : LoadCellCheckResult::fromJson(*found);
}

void LoadCellMemory::remember(const QString& bench, const LoadCellCheckResult& check)
{
    // The other benches' entries are read first and written back with this one; an earlier check
    // of the same bench is replaced.
    Json stored = storedChecks(m_preferences);
    stored[toStdString(bench)] = check.toJson();
    m_preferences.setValue(loadCellChecksKey, toQString(stored.dump()));
}

} // namespace corvane
