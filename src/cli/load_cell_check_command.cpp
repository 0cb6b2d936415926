/*
 * Runs the load-cell check from the command line. execute() reaches the bench, check() starts the
 * state's check and waits for its end, report() prints the result as text or JSON, and the link is
 * dropped last on success and failure alike. Prompts go to the notes stream, errors to err and the
 * result to out, so the streams can be read apart. An interrupt sets a flag and wakes the wait
 * through m_recheck; the waiting coroutine then does the cancelling.
 */
#include "load_cell_check_command.h"

#include "bench_connection.h"
#include "device/device_client.h"
#include "domain/iso_time.h"
#include "domain/json.h"
#include "l10n/cli_texts.h"
#include "l10n/load_cell_texts.h"
#include "protocol/bench_refused_exception.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/load_cell_check.h"
#include "transport/completion.h"

#include <exception>

namespace corvane::cli {

namespace {

ExitCode exitCodeOf(BenchReachFailure failure)
{
    switch (failure) {
    case BenchReachFailure::interrupted:
        return ExitCode::interrupted;
    case BenchReachFailure::linkFailed:
        return ExitCode::linkFailed;
    case BenchReachFailure::severalBenches:
        return ExitCode::badUsage;
    }
    Q_UNREACHABLE();
}

// A lost link has its own exit code. The other three causes share benchRefused, so a script that
// must tell them apart needs the message as well as the code.
ExitCode exitCodeOf(LoadCellCheckFailure failure)
{
    switch (failure) {
    case LoadCellCheckFailure::linkLost:
        return ExitCode::linkFailed;
    case LoadCellCheckFailure::massNeverCame:
    case LoadCellCheckFailure::noReadings:
    case LoadCellCheckFailure::motorArmed:
        return ExitCode::benchRefused;
    }
    Q_UNREACHABLE();
}

} // namespace

LoadCellCheckCommand::LoadCellCheckCommand(AppComposition& app, BleCentral& central, Clock& clock,
                                           LoadCellCheckOptions options, const ReportOutput& output,
                                           QTextStream& notes)
    : m_app(app), m_check(app.loadCellCheck()), m_central(central), m_clock(clock),
      m_options(std::move(options)), m_output(output), m_notes(notes)
{
}

void LoadCellCheckCommand::interrupt()
{
    if (m_interrupted)
        return;
    m_interrupted = true;
    // Empty outside checkEnded(). The copy keeps the function alive if it resumes checkEnded() at
    // once, which clears the member while the call is still running.
    if (const std::function<void()> recheck = m_recheck)
        recheck();
}

void LoadCellCheckCommand::note(const QString& text)
{
    // The check may signal several changes within one stage. Only a repeat of the last line is
    // dropped: A, A, B, A prints as A, B, A.
    if (text.isEmpty() || text == m_lastNote)
        return;
    m_lastNote = text;
    m_notes << text << '\n';
    m_notes.flush();
}

void LoadCellCheckCommand::fail(const QString& message)
{
    m_output.err << QStringLiteral("corvane: ") << message << '\n';
    m_output.err.flush();
}

QCoro::Task<ExitCode> LoadCellCheckCommand::execute()
{
    const BenchConnection connection{
        m_central,
        m_clock,
        m_app.device(),
        m_output.s,
        [this](const QString& text) { note(text); },
        [this](const QString& message) { fail(message); },
        [this] { return m_interrupted; },
    };
    const BenchReach reach = co_await connection.reach(m_options.bench);
    const ExitCode code = reach.failure ? exitCodeOf(*reach.failure) : co_await check();
    co_await disconnect();
    co_return code;
}

QCoro::Task<ExitCode> LoadCellCheckCommand::check()
{
    const S& s = m_output.s;
    // Connected before the start, so that a stage reached during start() is announced too. The
    // check is held by reference and the lambda holds this, so the connection is cut by hand
    // below.
    const QMetaObject::Connection steps =
        QObject::connect(&m_check, &LoadCellCheck::changed, &m_check, [this] {
            note(loadCellStageText(m_output.s, m_check.stage(), m_check.massGrams()));
        });
    // Kept instead of returning from the handlers, so that both failures also pass the disconnect
    // below. The mass must be set by now: it is dereferenced unchecked.
    std::optional<ExitCode> refused;
    try {
        co_await m_check.start(*m_options.massGrams);
    } catch (const BenchRefusedException& refusal) {
        fail(cliBenchRefused(s, refusal.message()));
        refused = ExitCode::benchRefused;
    } catch (const std::exception& error) {
        fail(cliConnectFailed(s, QString::fromUtf8(error.what())));
        refused = ExitCode::linkFailed;
    }
    if (!refused)
        co_await checkEnded();
    QObject::disconnect(steps);
    if (refused)
        co_return *refused;
    // Looked at before the result: an interrupt that comes as the check ends still cancels it and
    // reports no reading.
    if (m_interrupted) {
        m_check.cancel();
        note(cliText(s, CliText::interrupted));
        co_return ExitCode::interrupted;
    }
    co_return report();
}

QCoro::Task<void> LoadCellCheckCommand::checkEnded()
{
    const Completion<bool> done;
    const auto recheck = [this, done] {
        if (m_interrupted || !m_check.active())
            done.resolve(true);
    };
    done.watch(QObject::connect(&m_check, &LoadCellCheck::changed, &m_check, recheck));
    m_recheck = recheck;
    // The check may have ended, or the interrupt come, during start(); no later signal would then
    // end the wait.
    recheck();
    co_await done;
    m_recheck = nullptr;
}

ExitCode LoadCellCheckCommand::report()
{
    const S& s = m_output.s;
    if (m_check.stage() == LoadCellCheckStage::failed && m_check.failure()) {
        fail(loadCellFailureText(s, *m_check.failure()));
        return exitCodeOf(*m_check.failure());
    }
    const LoadCellStanding standing = m_check.standing();
    // The done stage alone is not enough: without a stored check there is nothing to print.
    if (m_check.stage() != LoadCellCheckStage::done || !standing.check) {
        fail(cliText(s, CliText::nothingMeasured));
        return ExitCode::benchRefused;
    }
    const LoadCellCheckResult& result = *standing.check;
    const QStringList warnings = loadCellWarningTexts(s, standing);
    if (m_output.json) {
        Json warningList = Json::array();
        for (const QString& warning : warnings)
            warningList.push_back(toStdString(warning));
        Json object = result.toJson();
        object["errorPercent"] = result.errorPercent();
        object["warnings"] = std::move(warningList);
        m_output.out << toQString(object.dump(2)) << '\n';
    } else {
        m_output.out << loadCellResultText(s, result, m_output.units) << '\n';
        for (const QString& warning : warnings)
            m_output.out << warning << '\n';
        m_output.out << loadCellNothingCorrected(s) << '\n';
    }
    m_output.out.flush();
    return ExitCode::done;
}

QCoro::Task<void> LoadCellCheckCommand::disconnect()
{
    DeviceClient& device = m_app.device();
    if (!device.isConnected())
        co_return;
    try {
        co_await device.disconnect();
    } catch (const std::exception&) {
        // The process ends next; the link goes with it.
    }
}

} // namespace corvane::cli
