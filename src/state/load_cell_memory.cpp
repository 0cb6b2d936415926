#include "load_cell_memory.h"

#include "domain/json.h"
#include "platform/preferences.h"
#include "state_logging.h"

#include <QtDebug>

namespace corvane {

namespace {

const QString loadCellChecksKey = QStringLiteral("loadCellChecks");

Json storedChecks(const Preferences& preferences)
{
    const std::optional<QString> stored = preferences.value(loadCellChecksKey);
    if (!stored)
        return Json::object();
    try {
        Json value = Json::parse(toStdString(*stored));
        if (value.is_object())
            return value;
    } catch (const Json::exception& error) {
        qCWarning(lcState).noquote()
            << QStringLiteral("LoadCellMemory: stored checks unreadable — %1")
                   .arg(QString::fromUtf8(error.what()));
    }
    return Json::object();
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
    Json stored = storedChecks(m_preferences);
    stored[toStdString(bench)] = check.toJson();
    m_preferences.setValue(loadCellChecksKey, toQString(stored.dump()));
}

} // namespace corvane
