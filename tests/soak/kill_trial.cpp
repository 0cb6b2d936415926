/*
 * Plays out a crash between two processes that hand over through a side file. The parent forks;
 * the child starts a run, records what it receives and ends by SIGKILL, while the parent blocks in
 * waitpid. The parent then reads the side file, restarts its own copy of the application and
 * passes the recorded samples to the auditor. Another kind of death, or a side file that does not
 * parse, becomes a breach and ends the trial there.
 */
#include "kill_trial.h"

#include "device/device_client.h"
#include "domain/analysis_run.h"
#include "platform/manual_clock.h"
#include "short_programs.h"
#include "soak_rig.h"
#include "state/app_state.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace corvane::soak {

namespace {

// The kill can overshoot the announced moment by less than one such step.
constexpr qint64 childTickMs = 20;

void writeAll(int descriptor, const QByteArray& bytes)
{
    // One call per line: a line is either wholly in the kernel at the kill or not at all.
    if (::write(descriptor, bytes.constData(), size_t(bytes.size())) != bytes.size())
        ::_exit(3);
}

// What the child left in its side file.
struct SideRecord {
    QString runId;
    QString kind;
    qint64 untilMs = 0;
    bool ended = false;
    std::vector<LedgerSample> samples;
};

// One line of an unknown form rejects the whole file, so damage does not pass as a shorter list of
// samples. An empty file is valid and yields an empty run id, which means the child got no run
// going.
std::optional<SideRecord> readSide(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SideRecord record;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("run ")) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() != 3)
                return std::nullopt;
            record.runId = QString::fromUtf8(parts[1]);
            record.kind = QString::fromUtf8(parts[2]);
        } else if (line.startsWith("until ")) {
            record.untilMs = line.mid(6).trimmed().toLongLong();
        } else if (line.startsWith("ended")) {
            record.ended = true;
        } else if (const std::optional<LedgerSample> sample = LedgerSample::fromLine(line)) {
            record.samples.push_back(*sample);
        } else {
            return std::nullopt;
        }
    }
    return record;
}

} // namespace

KillTrial::KillTrial(ManualClock& clock, SoakRig& rig, RunAuditor& auditor, InvariantLog& log,
                     SoakStats& stats, QString sideFolder)
    : m_clock(clock), m_rig(rig), m_auditor(auditor), m_log(log), m_stats(stats),
      m_sideFolder(std::move(sideFolder))
{
}

void KillTrial::run(SoakRandom& random)
{
    const QString sidePath =
        QDir(m_sideFolder).filePath(QStringLiteral("kill-%1.samples").arg(++m_trials));
    // Drawn before the fork, so the parent's generator moves on by one draw here, whatever the
    // child does with its own.
    const quint64 childSeed = random.next();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        m_log.breach(QStringLiteral("kill"), QStringLiteral("fork failed: errno %1").arg(errno));
        return;
    }
    if (child == 0)
        runChild(childSeed, sidePath);

    int status = 0;
    // A signal can interrupt the wait while the child is still running, so wait again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit codes 2 and 3 from the child mean that the side file could not be opened or written.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        m_log.breach(QStringLiteral("crash"),
                     WIFSIGNALED(status)
                         ? QStringLiteral("the killed application died of signal %1 instead")
                               .arg(WTERMSIG(status))
                         : QStringLiteral("the killed application exited with %1 instead")
                               .arg(WEXITSTATUS(status)));
        return;
    }
    ++m_stats.kills;
    const std::optional<SideRecord> side = readSide(sidePath);
    QFile::remove(sidePath);
    if (!side) {
        m_log.breach(QStringLiteral("kill"),
                     QStringLiteral("the side file %1 does not read").arg(sidePath));
        return;
    }

    // This copy of the application never saw the run: it ends, time moves past the child's
    // last moment (so no later run takes the same start time), and it starts again.
    m_rig.stop();
    // With the parent at 60'000 ms and the child's end at 95'000, this advances 36'000. If the
    // parent is already past that moment, the max() keeps the step from going negative and 1'000
    // remains.
    m_clock.advance(std::max<qint64>(side->untilMs - m_clock.monotonicMs(), 0) + 1'000);
    m_rig.start();
    ++m_stats.restarts;
    if (side->runId.isEmpty())
        return; // the child could not start a run: nothing to recover
    m_auditor.auditRecoveredRun(side->runId, side->kind, side->samples, !side->ended);
    ++m_stats.recoveries;
}

void KillTrial::runChild(quint64 seed, const QString& sidePath)
{
    SoakRandom random(seed);
    const int side = ::open(QFile::encodeName(sidePath).constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (side < 0)
        ::_exit(2);
    AppState& state = m_rig.state();

    // Nothing awaits the task; moving the clock gives arming its time before the run is started.
    QCoro::Task<void> arming = state.arm();
    m_clock.advance(random.between(300, 1'500));
    const AnalyzeMode mode = allAnalyzeModes.at(size_t(random.between(0, 8)));
    const ParamValues params = ShortPrograms::draw(mode, random);
    if (mode == AnalyzeMode::manual) {
        state.setManualRecording(true);
        state.startManualRun();
    } else {
        state.startAnalysis(mode, params);
    }
    const std::shared_ptr<const AnalysisRun> run = state.currentRun();
    // Dies the expected way with an empty side file, so the parent counts a kill but audits
    // nothing.
    if (!state.recording() || !run)
        ::raise(SIGKILL);
    const QString runId = run->id();
    writeAll(side, QStringLiteral("run %1 %2\n").arg(runId, analyzeModeName(mode)).toUtf8());
    // The floor of 10'000 keeps the range below valid for short programs. It also lets a 4'000 ms
    // plan reach its end before the kill, so that case is exercised too.
    const qint64 plan = std::max<qint64>(ShortPrograms::planMs(mode, params), 10'000);
    const qint64 untilMs = m_clock.monotonicMs() + random.between(200, plan);
    writeAll(side, QStringLiteral("until %1\n").arg(untilMs).toUtf8());

    DeviceClient& device = m_rig.device();
    // Capturing locals by reference holds because this function never returns.
    QObject::connect(&device, &DeviceClient::telemetryReceived, &device,
                     [&](const TelemetryData& sample) {
                         const std::shared_ptr<const AnalysisRun> current = state.currentRun();
                         if (state.recording() && current && current->id() == runId)
                             writeAll(side, RunAuditor::stamped(*current, sample, m_clock).line());
                     });
    std::optional<QCoro::Task<void>> throttle;
    while (m_clock.monotonicMs() < untilMs && state.recording()) {
        if (mode == AnalyzeMode::manual && random.chance(0.05))
            throttle.emplace(state.setThrottle(random.real(0, 60)));
        m_clock.advance(childTickMs);
    }
    // Tells the parent to expect a completed run; without this line it expects one marked
    // interrupted.
    if (!state.recording())
        writeAll(side, QByteArrayLiteral("ended\n"));
    ::raise(SIGKILL);
    ::_exit(1); // not reached
}

} // namespace corvane::soak
