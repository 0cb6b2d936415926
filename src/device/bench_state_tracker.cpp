/*
 * Folds the status words of incoming frames into one current status and answers questions from it.
 * Until the first word arrives, the fault, armed and passthrough questions answer no, while ESC
 * readings count as usable. A separate flag remembers whether samples bring the analyzer word,
 * which decides if polling is needed. Log lines are written on changes, not for each frame.
 */
#include "bench_state_tracker.h"

#include "protocol/analizer_status.h"
#include "protocol/manager_status.h"

#include <QStringList>

namespace corvane {

namespace {

QString analizerSilence(const BenchStatus& status)
{
    // A firmware update is checked first, so its wording is used when the ESC is bridged as well.
    if (status.otaInProgress())
        return QStringLiteral("A firmware update has the bench, so the analyzer is off and its "
                              "own flags are not read at all.");
    if (status.escPassthrough())
        return QStringLiteral("The ESC is bridged to the USB port, so the analyzer is off and its "
                              "own flags are not read at all.");
    return QStringLiteral("The analyzer has not started, so its own flags are not read at all.");
}

} // namespace

BenchStateTracker::BenchStateTracker(SessionLog& log) : m_log(log) {}

bool BenchStateTracker::apply(const CarriedStatusWords& words)
{
    if (!words.any())
        return false;
    // Read before m_status is replaced below, as the old verdict is needed to see a flip.
    const bool wasFaulted = benchFaulted();
    const bool first = !m_seen;
    m_seen = true;
    m_status = words.appliedTo(m_status);
    // The first words are logged even without a fault. Compared by verdict alone, a healthy start
    // would go from false to false and leave no line.
    if (first || wasFaulted != benchFaulted())
        logFaultVerdict();
    return true;
}

void BenchStateTracker::noteSampleWords(bool carriesAnalizerWord)
{
    // The flag starts false, so only a first sample with the analyzer word, or a later change,
    // gets past this check.
    if (carriesAnalizerWord == m_samplesCarryAnalizerWord)
        return;
    m_samplesCarryAnalizerWord = carriesAnalizerWord;
    m_log.add(LogLevel::info,
              carriesAnalizerWord
                  ? QStringLiteral("The bench puts its analyzer word on every sample, so it is "
                                   "not asked for one.")
                  : QStringLiteral("The bench sends samples without an analyzer word, so it is "
                                   "asked for one while the motor is armed."));
}

bool BenchStateTracker::benchFaulted() const
{
    return m_seen && m_status.faulted();
}

bool BenchStateTracker::reportsArmedState() const
{
    return m_seen && m_status.analizerRunning();
}

bool BenchStateTracker::escPassthrough() const
{
    return m_seen && m_status.managerHas(ManagerStatus::EscPassthroughActive);
}

bool BenchStateTracker::escReadingsUsable() const
{
    // Without an analyzer word to judge by, the readings are kept: nothing seen yet, a bench busy
    // elsewhere, or a word of 0. Otherwise the telemetry flag decides.
    if (!m_seen || m_status.benchBusyElsewhere() || m_status.analizer() == 0)
        return true;
    return m_status.analizerHas(AnalizerStatus::KissTelemReadOk);
}

bool BenchStateTracker::armedPollingWanted() const
{
    return m_seen && !m_status.benchBusyElsewhere() && m_status.analizer() != 0 &&
           !m_samplesCarryAnalizerWord && m_status.analizerHas(AnalizerStatus::MotorArmed);
}

void BenchStateTracker::reset()
{
    // Back to the unseen state, so the first words of the next session log a verdict again.
    m_status = BenchStatus();
    m_seen = false;
    m_samplesCarryAnalizerWord = false;
}

QString BenchStateTracker::wordsText(const BenchStatus& status)
{
    return QStringLiteral("mSts 0x%1, aSts 0x%2")
        .arg(status.manager(), 0, 16)
        .arg(status.analizer(), 0, 16);
}

void BenchStateTracker::logFaultVerdict()
{
    const QString words = wordsText(m_status);
    if (!m_status.faulted()) {
        m_log.add(LogLevel::info, QStringLiteral("Bench reports no fault. ") + words);
        return;
    }
    // The analyzer's fault flags join the list only while it runs. Otherwise the line ends with
    // the reason for its silence.
    QStringList behind = ManagerStatus::missing(m_status.manager());
    if (m_status.analizerRunning())
        behind += AnalizerStatus::faultNames(m_status.analizer());
    QString line = QStringLiteral("Bench reports a fault, so everything that runs the motor is "
                                  "shut. ") +
                   words + QStringLiteral(". Behind it: ") + behind.join(QStringLiteral(", ")) +
                   QStringLiteral(".");
    if (!m_status.analizerRunning())
        line += QStringLiteral(" ") + analizerSilence(m_status);
    m_log.add(LogLevel::warning, line);
}

} // namespace corvane
