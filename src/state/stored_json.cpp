/*
 * Reads a preference and parses it as JSON, turning a parse exception into a logged warning and an
 * empty result.
 */
#include "stored_json.h"

#include "platform/preferences.h"
#include "state_logging.h"

#include <QtDebug>

namespace corvane {

std::optional<Json> storedJson(const Preferences& preferences, const QString& key,
                               const QString& what)
{
    const std::optional<QString> stored = preferences.value(key);
    if (!stored)
        return std::nullopt;
    try {
        return Json::parse(toStdString(*stored));
    } catch (const Json::exception& error) {
        // Only a failed parse is logged; an absent key has already returned without a line.
        qCWarning(lcState).noquote()
            << QStringLiteral("%1 unreadable — %2").arg(what, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace corvane
