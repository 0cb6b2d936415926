/*
 * Chooses the user-visible texts for the bench's warning bits and for the reason its settings are
 * locked. Both functions pick an English source text marked for Qt's translation tools and pass it
 * to the given S, which supplies the wording at call time. They keep no state and answer nullopt
 * when there is nothing to say.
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
        // Compares for equality and does not test a mask, so a value with two warning bits set
        // matches nothing; a status word has to be passed one bit at a time.
        if (label.bit == bit)
            return s.text(label.entry);
    }
    return std::nullopt;
}

std::optional<QString> benchLockReason(const S& s, bool armed, bool escPassthrough, bool recording,
                                       bool otaInProgress)
{
    // The first condition that holds wins. With recording and armed both true the user is told to
    // stop the run, and the armed text appears only when arming is the sole lock.
    if (otaInProgress)
        return s.text(QT_TRANSLATE_NOOP(
            "S", "The bench is writing its own firmware. Wait for the update to finish."));
    if (escPassthrough)
        return s.text(QT_TRANSLATE_NOOP(
            "S", "The ESC is bridged to the USB-C port. Turn the passthrough off first."));
    if (recording)
        return s.text(QT_TRANSLATE_NOOP(
            "S", "A run is recording. Stop it before changing what the bench holds."));
    if (armed)
        return s.text(QT_TRANSLATE_NOOP("S", "The motor is armed. Stand it down first."));
    return std::nullopt;
}

} // namespace corvane
