/*
 * Tests an analyzer status word against a fixed table of six warning bits and returns the code of
 * the first one set.
 */
#include "limit_cut_code.h"

#include "analizer_status.h"

#include <array>

namespace corvane {

std::optional<LimitCode> limitCodeOfBenchCut(quint32 analizerWord)
{
    struct BitCode {
        quint32 bit;
        LimitCode code;
    };
    // The table's order is the priority: a word with both WarnOverCurrent and WarnBatteryLow set
    // gives current.
    static constexpr std::array<BitCode, 6> codes{{
        {AnalizerStatus::WarnEscOverheat, LimitCode::escTemp},
        {AnalizerStatus::WarnMotorOverheat, LimitCode::motorTemp},
        {AnalizerStatus::WarnOverCurrent, LimitCode::current},
        {AnalizerStatus::WarnOverRpm, LimitCode::rpm},
        {AnalizerStatus::WarnOverThrust, LimitCode::thrust},
        {AnalizerStatus::WarnBatteryLow, LimitCode::voltage},
    }};
    for (const BitCode& entry : codes) {
        if (analizerWord & entry.bit)
            return entry.code;
    }
    return std::nullopt;
}

} // namespace corvane
