/*
 * Chooses the operator's wording for the bench's warnings and for the blocks that stop an action.
 * Warnings are found by searching a table, blocks by a switch, and both give none where there is
 * nothing to say.
 */
#include "bench_texts.h"

#include "protocol/analizer_status.h"

#include <array>

namespace corvane {

std::optional<QString> benchWarningLabel(const S& s, quint32 bit)
{
    struct Label {
        quint32 bit;
        S::Entry entry;
    };
    // The size is written out: an eighth entry fails to compile until it is raised, while a size
    // above the number of entries would add zeroed ones.
    static constexpr std::array<Label, 7> labels{{
        {AnalizerStatus::WarnBatteryLow, QT_TRANSLATE_NOOP3("S", "Battery low", "bench warning")},
        {AnalizerStatus::WarnEscOverheat, QT_TRANSLATE_NOOP3("S", "ESC overheat", "bench warning")},
        {AnalizerStatus::WarnMotorOverheat,
         QT_TRANSLATE_NOOP3("S", "Motor overheat", "bench warning")},
        {AnalizerStatus::WarnOverCurrent, QT_TRANSLATE_NOOP3("S", "Over current", "bench warning")},
        {AnalizerStatus::WarnOverRpm, QT_TRANSLATE_NOOP3("S", "Over RPM", "bench warning")},
        {AnalizerStatus::WarnOverThrust, QT_TRANSLATE_NOOP3("S", "Over thrust", "bench warning")},
        {AnalizerStatus::WarnFullUsrCfgPrfls,
         QT_TRANSLATE_NOOP3("S", "Profile slots full", "bench warning")},
    }};
    for (const Label& label : labels) {
        // This compares for equality and does not mask, so a value with two warning bits set
        // matches no entry. Callers have to pass the bits one at a time.
        if (label.bit == bit)
            return s.text(label.entry);
    }
    return std::nullopt;
}

std::optional<QString> benchLockText(const S& s, const std::optional<BenchBlock>& block)
{
    // No block is treated as notConnected, which returns none below, so an unlocked bench needs no
    // branch of its own.
    switch (block.value_or(BenchBlock::notConnected)) {
    case BenchBlock::firmwareUpdate:
        return s.text(QT_TRANSLATE_NOOP(
            "S", "The bench is writing its own firmware. Wait for the update to finish."));
    case BenchBlock::escPassthrough:
        return s.text(QT_TRANSLATE_NOOP(
            "S", "The ESC is bridged to the USB-C port. Turn the passthrough off first."));
    case BenchBlock::recording:
        return s.text(QT_TRANSLATE_NOOP(
            "S", "A run is recording. Stop it before changing what the bench holds."));
    case BenchBlock::motorArmed:
        return s.text(QT_TRANSLATE_NOOP("S", "The motor is armed. Stand it down first."));
    // These are listed instead of left to a default, so a compiler that checks enum switches can
    // report a new kind of block.
    case BenchBlock::notConnected:
    case BenchBlock::benchFault:
    case BenchBlock::noActiveProfile:
    case BenchBlock::programIssues:
        // Not what locks the settings: each screen says it in its own place.
        break;
    }
    return std::nullopt;
}

QString benchFaultBlockText(const S& s)
{
    // benchLockText returns none for benchFault, so a screen that starts the motor takes its
    // explanation from here.
    return s.text(QT_TRANSLATE_NOOP("S",
                                    "The bench reports a fault, so nothing that runs the "
                                    "motor can start. Its diagnostics say what is behind it."));
}

} // namespace corvane
