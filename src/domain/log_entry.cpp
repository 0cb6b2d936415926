/*
 * Gives each log level its stored name and its listing tag through two parallel switches, so a new
 * level needs a case in both.
 */
#include "log_entry.h"

namespace corvane {

QString logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::info:
        return QStringLiteral("info");
    case LogLevel::warning:
        return QStringLiteral("warning");
    case LogLevel::error:
        return QStringLiteral("error");
    case LogLevel::rx:
        return QStringLiteral("rx");
    case LogLevel::tx:
        return QStringLiteral("tx");
    }
    // Reached only by a value without a case, which is then stored as "info".
    return QStringLiteral("info");
}

QString logLevelTag(LogLevel level)
{
    switch (level) {
    case LogLevel::info:
        return QStringLiteral("INFO");
    case LogLevel::warning:
        return QStringLiteral("WARN");
    case LogLevel::error:
        return QStringLiteral("ERR");
    case LogLevel::rx:
        return QStringLiteral("RX");
    case LogLevel::tx:
        return QStringLiteral("TX");
    }
    // The same fallback as in logLevelName, so name and tag agree.
    return QStringLiteral("INFO");
}

} // namespace corvane
