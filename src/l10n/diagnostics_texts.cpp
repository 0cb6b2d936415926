/*
 * Puts the bench's self-test into words: a name for each known status bit, verdicts on its health,
 * and the texts of the diagnostics page. The two bit functions look a single bit up in fixed
 * tables through find, and the analyzer one falls back to the warning labels it shares with the
 * limit messages. The other functions resolve one text each, some with counts or hexadecimal words
 * filled in. Deciding which bits are good or bad, and which verdict applies, is left to the
 * caller.
 */
#include "diagnostics_texts.h"

#include "bench_texts.h"
#include "protocol/analizer_status.h"
#include "protocol/manager_status.h"

#include <array>

namespace corvane {

namespace {

// Pairs one status bit with its untranslated text and translator comment. Only source text is
// stored, so one static table serves any language, and the translation happens at lookup.
struct Label {
    quint32 bit;
    S::Entry entry;
};

// Searches a table from the top and translates the first row whose bit matches. The template takes
// the array's size from its argument, so tables of different lengths share this code.
template <size_t N> QString find(const S& s, const std::array<Label, N>& labels, quint32 bit)
{
    for (const Label& label : labels) {
        // Compares for equality rather than masking, so callers pass one bit at a time; a status
        // word with several bits set is not split into its parts.
        if (label.bit == bit)
            return s.text(label.entry);
    }
    // An empty string means that the bit is not in the table; analizerBitLabel relies on this to
    // try its second source.
    return {};
}

// Writes a word in uppercase hexadecimal without prefix or padding: 42 gives "2A" and 0 gives "0".
QString hex(quint32 word)
{
    return QString::number(word, 16).toUpper();
}

} // namespace

// Names a bit of the manager status word, or returns an empty string for a bit that has no row.
QString managerBitLabel(const S& s, quint32 bit)
{
    // The array size has to match the rows. Too many rows do not compile, while too few would
    // leave trailing entries with bit 0, which a lookup of 0 would then match.
    static constexpr std::array<Label, 9> labels{{
        {ManagerStatus::InitOk, QT_TRANSLATE_NOOP3("S", "Manager init", "bench subsystem")},
        {ManagerStatus::BleServerOk, QT_TRANSLATE_NOOP3("S", "BLE server", "bench subsystem")},
        {ManagerStatus::BleServiceOk, QT_TRANSLATE_NOOP3("S", "BLE service", "bench subsystem")},
        {ManagerStatus::BleTxQueueOk, QT_TRANSLATE_NOOP3("S", "TX queue", "bench subsystem")},
        {ManagerStatus::BleRxQueueOk, QT_TRANSLATE_NOOP3("S", "RX queue", "bench subsystem")},
        {ManagerStatus::BleClientConnected,
         QT_TRANSLATE_NOOP3("S", "Client link", "bench subsystem")},
        {ManagerStatus::AnalizerActive, QT_TRANSLATE_NOOP3("S", "Analyzer", "bench subsystem")},
        {ManagerStatus::BleRxTaskOk, QT_TRANSLATE_NOOP3("S", "RX task", "bench subsystem")},
        {ManagerStatus::BleTxTaskOk, QT_TRANSLATE_NOOP3("S", "TX task", "bench subsystem")},
    }};
    return find(s, labels, bit);
}

// Names a bit of the analyzer status word. Warning bits have no row here and are resolved by
// benchWarningLabel; a bit unknown to both gives an empty string.
QString analizerBitLabel(const S& s, quint32 bit)
{
    // Labels name the part or operation and not its state, even where the constant ends in Error
    // or Ok. DshotError reads "DShot output", so whoever shows the label has to add whether that
    // is good or bad.
    static constexpr std::array<Label, 13> labels{{
        {AnalizerStatus::DshotError, QT_TRANSLATE_NOOP3("S", "DShot output", "bench subsystem")},
        {AnalizerStatus::KissTelemError,
         QT_TRANSLATE_NOOP3("S", "KISS telemetry", "bench subsystem")},
        {AnalizerStatus::Hx711Error, QT_TRANSLATE_NOOP3("S", "Load cell", "bench subsystem")},
        {AnalizerStatus::Gy906SensorError,
         QT_TRANSLATE_NOOP3("S", "Temperature probe", "bench subsystem")},
        {AnalizerStatus::DshotTaskRunning,
         QT_TRANSLATE_NOOP3("S", "DShot task", "bench subsystem")},
        {AnalizerStatus::KissTelemTaskRunning,
         QT_TRANSLATE_NOOP3("S", "Telemetry task", "bench subsystem")},
        {AnalizerStatus::SensorTaskRunning,
         QT_TRANSLATE_NOOP3("S", "Sensor task", "bench subsystem")},
        {AnalizerStatus::DshotSendOk, QT_TRANSLATE_NOOP3("S", "DShot sending", "bench operation")},
        {AnalizerStatus::KissTelemReadOk,
         QT_TRANSLATE_NOOP3("S", "Telemetry reads", "bench operation")},
        {AnalizerStatus::Hx711TareOk, QT_TRANSLATE_NOOP3("S", "Load cell tare", "bench operation")},
        {AnalizerStatus::Hx711ReadOk,
         QT_TRANSLATE_NOOP3("S", "Load cell reads", "bench operation")},
        {AnalizerStatus::Gy906SensorReadOk,
         QT_TRANSLATE_NOOP3("S", "Temperature reads", "bench operation")},
        {AnalizerStatus::ProfileError,
         QT_TRANSLATE_NOOP3("S", "Profile load", "bench start-up step")},
    }};
    // The table is asked first, so a bit listed there never reaches the warning labels.
    const QString label = find(s, labels, bit);
    // The warnings share their labels with the limit messages.
    return label.isEmpty() ? benchWarningLabel(s, bit).value_or(QString()) : label;
}

QString benchHealthUnknown(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Bench health unknown"));
}

QString benchReportingFault(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Bench reporting a fault"));
}

QString benchRaisingWarning(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Bench raising a warning"));
}

QString benchHealthy(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Bench healthy"));
}

QString benchNotReporting(const S& s, int count)
{
    // No noun follows the number, so the same wording reads correctly for 1 and for 5.
    return s.text(QT_TRANSLATE_NOOP("S", "%1 not reporting")).arg(count);
}

QString benchAllReporting(const S& s, int count)
{
    // The count is the total number of subsystems, not the number of failures that
    // benchNotReporting takes.
    return s.text(QT_TRANSLATE_NOOP("S", "All %1 subsystems reporting")).arg(count);
}

QString diagnosticsButton(const S& s)
{
    // The button and the page title share the word "Diagnostics" but carry different comments, so
    // each can have its own translation.
    return s.text(QT_TRANSLATE_NOOP3("S", "Diagnostics", "button opening the diagnostics page"));
}

QString diagnosticsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Diagnostics", "page title"));
}

QString diagnosticsNoBench(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No bench connected"));
}

QString diagnosticsBack(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Back", "leaves a page"));
}

QString diagnosticsVerdictSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Every subsystem the bench reports on, and the two status words behind them"));
}

QString diagnosticsManagerTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "BLE manager"));
}

QString diagnosticsManagerSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The link and the firmware's own tasks"));
}

QString diagnosticsAnalyzerTitle(const S& s)
{
    // Separate from the "Analyzer" row in managerBitLabel, whose comment marks it as a bench
    // subsystem and not a card.
    return s.text(QT_TRANSLATE_NOOP3("S", "Analyzer", "diagnostics card"));
}

QString diagnosticsAnalyzerSubtitle(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "The hardware on the bench, and what it last managed to do"));
}

QString diagnosticsWarningsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Warnings", "diagnostics card"));
}

QString diagnosticsStatusWordsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Status words"));
}

QString diagnosticsNotReported(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "This bench does not report a self-test. Its readings "
                                         "still arrive; there is simply nothing to check them "
                                         "against."));
}

QString diagnosticsFirmwareUpdate(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "A firmware update is being written. Leave the bench alone until it reboots."));
}

QString diagnosticsPassthrough(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "The ESC is bridged to the bench's USB-C port, so the analyzer is off on purpose."));
}

QString diagnosticsAnalyzerNotStarted(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "The analyzer has not started, so the bench reports nothing about the motor yet."));
}

QString diagnosticsProfileGroup(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Profile", "diagnostics group"));
}

QString diagnosticsProfileText(const S& s)
{
    // Keeps a missing profile apart from a fault while still saying that it blocks arming.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Whether the bench has a profile selected. None is a bench waiting to be given "
             "one, not a fault — but nothing can be armed until it has one."));
}

QString diagnosticsProfileSelected(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Profile selected"));
}

QString diagnosticsNoProfileSelected(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No profile selected"));
}

QString diagnosticsStartupGroup(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Start-up", "diagnostics group"));
}

QString diagnosticsStartupText(const S& s)
{
    // The number five is written into the sentence, so a change in the count of start-up blocks
    // means changing this text and its translations.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Start-up runs in order, and the first block that refuses stops it — so what is "
             "shown is where it stopped, not five separate verdicts."));
}

QString diagnosticsStartupComplete(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Start-up complete"));
}

QString diagnosticsTasksGroup(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Tasks", "diagnostics group"));
}

QString diagnosticsOperationsGroup(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Last operations", "diagnostics group"));
}

QString diagnosticsOperationsText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Whether the last read, send or tare went through. These come and go in normal "
             "use — an untared bench is not a broken one."));
}

QString diagnosticsStartupStopped(const S& s)
{
    // Refers to steps "above" and "below", so it only makes sense beside a list shown in start-up
    // order, at the step that refused.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Start-up stopped here. The steps above it went through; the ones below were "
             "never attempted, and neither were the tasks and readings that follow them."));
}

QString diagnosticsNoWarnings(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The bench is raising none."));
}

QString diagnosticsStatusWords(const S& s, quint32 manager, quint32 analizer)
{
    // The "0x" prefixes sit in the message because hex uppercases its whole result. Passing both
    // words to one arg call fills the markers together: 26 and 255 give "Manager 0x1A · Analyzer
    // 0xFF".
    return s.text(QT_TRANSLATE_NOOP("S", "Manager 0x%1 · Analyzer 0x%2"))
        .arg(hex(manager), hex(analizer));
}

} // namespace corvane
