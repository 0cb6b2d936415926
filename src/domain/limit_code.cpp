/*
 * Translates limit codes to their stored names and to the series they watch. Reading a name back
 * runs limitCodeName over allLimitCodes, so the two directions cannot disagree, but a code left
 * out of that array would never be found.
 */
#include "limit_code.h"

namespace corvane {

QString limitCodeName(LimitCode code)
{
    switch (code) {
    case LimitCode::current:
        return QStringLiteral("current");
    case LimitCode::rpm:
        return QStringLiteral("rpm");
    case LimitCode::thrust:
        return QStringLiteral("thrust");
    case LimitCode::escTemp:
        return QStringLiteral("esc_temp");
    case LimitCode::motorTemp:
        return QStringLiteral("motor_temp");
    case LimitCode::voltage:
        return QStringLiteral("voltage");
    }
    // Reached only by a value outside the enumeration, which is undefined behaviour, so a new code
    // needs its case in both switches.
    Q_UNREACHABLE();
}

std::optional<LimitCode> limitCodeByName(const QString& name)
{
    for (const LimitCode code : allLimitCodes) {
        if (limitCodeName(code) == name)
            return code;
    }
    return std::nullopt;
}

MetricSeries limitSeries(LimitCode code)
{
    switch (code) {
    case LimitCode::current:
        return MetricSeries::current;
    case LimitCode::rpm:
        return MetricSeries::rpm;
    case LimitCode::thrust:
        return MetricSeries::thrust;
    case LimitCode::escTemp:
        return MetricSeries::escTemp;
    case LimitCode::motorTemp:
        return MetricSeries::motorTemp;
    case LimitCode::voltage:
        return MetricSeries::voltage;
    }
    Q_UNREACHABLE();
}

} // namespace corvane
