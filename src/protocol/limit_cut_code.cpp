#include "limit_cut_code.h"

#include "analizer_status.h"

#include <array>

namespace corvane {

std::optional<QString> limitCodeOfBenchCut(quint32 analizerWord)
{
    struct BitCode {
        quint32 bit;
        const char* code;
    };
    static constexpr std::array<BitCode, 5> codes{{
        {AnalizerStatus::WarnEscOverheat, "esc_temp"},
        {AnalizerStatus::WarnMotorOverheat, "motor_temp"},
        {AnalizerStatus::WarnOverCurrent, "current"},
        {AnalizerStatus::WarnOverRpm, "rpm"},
        {AnalizerStatus::WarnOverThrust, "thrust"},
    }};
    for (const BitCode& entry : codes) {
        if (analizerWord & entry.bit)
            return QString::fromLatin1(entry.code);
    }
    return std::nullopt;
}

} // namespace corvane
