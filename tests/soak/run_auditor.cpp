/*
 * Compares what each ended run stored with the samples noted from the device while it recorded.
 * Telemetry enters the ledger under the run's id; at the end of the run those samples are held
 * against the report file or, after a failed save, against the journal. Runs that only their
 * journal holds wait in m_pending with their own copy of the samples until checkRecoveries() looks
 * for them after a start. A difference becomes a breach in the log and the audit goes on, so one
 * bad run does not hide the next.
 */
#include "run_auditor.h"

#include "device/device_client.h"
#include "domain/analysis_run.h"
#include "platform/clock.h"
#include "soak_rig.h"
#include "state/app_state.h"
#include "state/run_journal.h"

#include <algorithm>

#include <QDir>
#include <QFile>

namespace corvane::soak {

RunAuditor::RunAuditor(SoakRig& rig, const Clock& clock, InvariantLog& log, SoakStats& stats)
    : m_rig(rig), m_clock(clock), m_log(log), m_stats(stats)
{
}

LedgerSample RunAuditor::stamped(const AnalysisRun& run, const TelemetryData& sample,
                                 const Clock& clock)
{
    // The difference is taken in whole microseconds and only then turned into seconds: a start at
    // 2,000,000 and a now of 3,500,000 give 1.5.
    const qint64 sinceStartMicros = AnalysisRun::microsOf(clock.now()) - run.startMicros();
    return LedgerSample{double(sinceStartMicros) / 1e6, sample};
}

void RunAuditor::subscribe()
{
    // The device is also the context object, so the connection goes when the device is destroyed.
    DeviceClient& device = m_rig.device();
    // Connected after the state's own slot: when this runs, the state has handled the
    // sample, and a run still recording has taken it.
    QObject::connect(&device, &DeviceClient::telemetryReceived, &device,
                     [this](const TelemetryData& sample) {
                         const AppState& state = m_rig.state();
                         const std::shared_ptr<const AnalysisRun> run = state.currentRun();
                         // A sample that ended the run finds recording() already false and is not
                         // noted. It is the one extra sample a stored run may hold beyond the
                         // ledger.
                         if (!state.recording() || !run)
                             return;
                         m_ledger.note(run->id(), stamped(*run, sample, m_clock));
                         ++m_stats.samples;
                     });
}

void RunAuditor::auditEndedRun(const QString& runId, const QString& kind, bool journalMayHaveFailed)
{
    AppState& state = m_rig.state();
    // A limit stop wins over the task's own status, so a run ended by a limit is not counted as
    // finished or stopped too. Without either, the outcome stays unknown.
    QString outcome = QStringLiteral("unknown");
    if (state.limitStop())
        outcome = QStringLiteral("limit");
    else if (const std::optional<RunTask> task = state.runTask())
        outcome = task->status() == RunTaskStatus::finished ? QStringLiteral("finished")
                                                            : QStringLiteral("stopped");
    m_stats.countRun(kind, outcome);
    // A run without any save result goes to checkStored() as well, where a missing report is a
    // breach if samples were received.
    const std::optional<ReportSave> save = state.taskSave();
    if (save && !save->saved())
        auditUnsaved(runId, *save, m_ledger.samplesOf(runId), journalMayHaveFailed);
    else
        checkStored(runId, m_ledger.samplesOf(runId), std::nullopt);
    // Both checks work on a reference into the ledger, so the entry may go only after them. The
    // task is dismissed last because its outcome and save result are read from the state above.
    m_ledger.forget(runId);
    state.dismissRunTask();
}

void RunAuditor::auditUnsaved(const QString& runId, const ReportSave& save,
                              const std::vector<LedgerSample>& expected, bool journalMayHaveFailed)
{
    AppState& state = m_rig.state();
    if (!save.failure)
        m_log.breach(QStringLiteral("save"),
                     QStringLiteral("run %1 was not saved and no cause was given").arg(runId));
    if (save.journalPath) {
        ++m_stats.unsavedInJournal;
        std::optional<AnalysisRun> kept;
        try {
            // A journal that throws leaves `kept` empty and is reported below as unreadable, so
            // the soak does not end on it.
            kept = RunJournal::recover(*save.journalPath, m_clock.now()).run;
        } catch (const CorvaneException&) {
        }
        if (!kept)
            m_log.breach(QStringLiteral("sample lost"),
                         QStringLiteral("run %1: its journal %2 does not read as the run")
                             .arg(runId, *save.journalPath));
        else if (const std::optional<QString> difference =
                     SampleLedger::mismatch(expected, kept->samples()))
            m_log.breach(QStringLiteral("sample lost"),
                         QStringLiteral("run %1, kept in its journal: %2").arg(runId, *difference));
        // Queued even after a breach, so the next start is still checked. The samples are copied
        // because the caller forgets the ledger entry right after this call.
        m_pending.push_back({runId, *save.journalPath, expected});
    } else if (!journalMayHaveFailed) {
        m_log.breach(QStringLiteral("sample lost"),
                     QStringLiteral("run %1: not saved, and no journal holds it although the disk "
                                    "took journals")
                         .arg(runId));
    } else {
        ++m_stats.unsavedNowhere;
    }
    // Out of the list in memory; what it left on disk is the next start's to recover.
    for (const ListedReport& run : state.runs())
        if (run->id() == runId) {
            // Deleting changes the list being walked, so the loop must end here.
            state.deleteReport(*run);
            break;
        }
}

void RunAuditor::checkRecoveries()
{
    // Taking the whole list out first lets the loop push runs back into m_pending without
    // disturbing its own iteration. Of three runs, one listed, one with its journal still on disk
    // and one with neither, the first is checked, the second waits again and the third is a
    // breach.
    std::vector<PendingRecovery> pending = std::exchange(m_pending, {});
    for (PendingRecovery& run : pending) {
        const bool listed =
            std::any_of(m_rig.state().runs().begin(), m_rig.state().runs().end(),
                        [&](const ListedReport& stored) { return stored->id() == run.runId; });
        if (listed) {
            ++m_stats.unsavedRecovered;
            // A run recovered from its journal must also be marked interrupted, hence the true.
            checkStored(run.runId, run.samples, true);
        } else if (QFile::exists(run.journalPath)) {
            // The disk still refuses the recovered report: the journal waits for a later start.
            m_pending.push_back(std::move(run));
        } else {
            m_log.breach(QStringLiteral("sample lost"),
                         QStringLiteral("run %1: neither recovered nor in its journal any more")
                             .arg(run.runId));
        }
    }
}

void RunAuditor::failPendingRecoveries()
{
    for (const PendingRecovery& run : m_pending)
        m_log.breach(
            QStringLiteral("recovery"),
            QStringLiteral("run %1 was never recovered from %2").arg(run.runId, run.journalPath));
    m_pending.clear();
}

void RunAuditor::auditRecoveredRun(const QString& runId, const QString& kind,
                                   const std::vector<LedgerSample>& received, bool interrupted)
{
    m_stats.countRun(kind, interrupted ? QStringLiteral("interrupted") : QStringLiteral("ended"));
    // These samples come from the caller and not through the ledger, so they are added to the
    // count here.
    m_stats.samples += qint64(received.size());
    checkStored(runId, received, interrupted);
}

// Without a value for `interrupted` the mark is not compared. The checks on the report form one
// chain, so a run gets at most one breach from them, the first that applies.
void RunAuditor::checkStored(const QString& runId, const std::vector<LedgerSample>& expected,
                             std::optional<bool> interrupted)
{
    AppState& state = m_rig.state();
    ListedReport listed;
    for (const ListedReport& run : state.runs())
        if (run->id() == runId)
            listed = run;
    if (!listed) {
        // A run that received nothing may lack a report; a single expected sample makes the
        // absence a breach.
        if (!expected.empty())
            m_log.breach(QStringLiteral("sample lost"),
                         QStringLiteral("run %1: %2 samples received while recording, no report")
                             .arg(runId)
                             .arg(expected.size()));
        return;
    }
    const QString base = QDir(m_rig.reportsFolder()).filePath(state.reportFileBase(*listed));
    QFile file(base + QStringLiteral(".json"));
    std::optional<AnalysisRun> stored;
    try {
        // A file that does not open and a text that does not parse both leave `stored` empty and
        // give the same breach.
        if (file.open(QIODevice::ReadOnly))
            stored = AnalysisRun::fromJsonText(file.readAll().toStdString());
    } catch (const CorvaneException&) {
    }
    if (!stored) {
        m_log.breach(QStringLiteral("sample lost"),
                     QStringLiteral("run %1: its report %2 does not read as a run")
                         .arg(runId, file.fileName()));
    } else if (const std::optional<QString> difference =
                   SampleLedger::mismatch(expected, stored->samples())) {
        m_log.breach(QStringLiteral("sample lost"),
                     QStringLiteral("run %1: %2").arg(runId, *difference));
    } else if (interrupted && stored->interrupted() != *interrupted) {
        m_log.breach(QStringLiteral("recovery"),
                     QStringLiteral("run %1 reads as %2interrupted")
                         .arg(runId, stored->interrupted() ? QString() : QStringLiteral("not ")));
    }
    // Checked whatever the report looked like: a base of x must leave x.json and no x.jsonl.
    if (QFile::exists(base + QStringLiteral(".jsonl")))
        m_log.breach(
            QStringLiteral("recovery"),
            QStringLiteral("run %1: its journal is still there beside its report").arg(runId));
    // Comes last because the files are read above, and happens after a breach too, so the list
    // stays short.
    state.deleteReport(*listed);
}

} // namespace corvane::soak
