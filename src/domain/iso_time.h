#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

namespace corvane {

// Local time at microsecond resolution in ISO-8601 extended form without a zone:
// "2025-03-07T09:05:03.120" and, when the microseconds are not zero, "…03.120456".
QString formatLocalIsoMicros(qint64 microsSinceEpoch);

// An ISO-8601 date-time ("2025-03-07T09:05:03.120456", a blank instead of the T, with or
// without seconds, fraction and zone; a date alone is its midnight). Without a zone it is
// local time. Digits past the microsecond are dropped. None when it does not parse.
std::optional<qint64> parseIsoMicros(const QString& text);

} // namespace corvane
