#include "control_command.h"

#include "l10n/s.h"
#include "l10n/session_texts.h"
#include "state/operator_error_of.h"
#include "ui/export/report_pdf_exception.h"

#include <algorithm>
#include <exception>

#include <QAbstractButton>

namespace corvane {

namespace {

// Rethrows to find the type: a PDF report failure becomes a file error with its own message,
// anything else goes to the general mapping.
OperatorError errorOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ReportPdfException& error) {
        return {OperatorError::Kind::file, error.message()};
    } catch (...) {
        return operatorErrorOf(failure);
    }
}

} // namespace

ControlCommand::ControlCommand(QObject& owner, Language language, Runs runs)
    : QObject(&owner), m_owner(&owner), m_language(std::move(language)), m_runs(runs)
{
}

ControlCommand::ControlCommand(QAbstractButton& trigger, Operation operation, Language language,
                               Failed failed)
    : ControlCommand(trigger, std::move(language))
{
    m_trigger = &trigger;
    m_triggered = std::move(operation);
    m_triggerFailed = std::move(failed);
    connect(&trigger, &QAbstractButton::clicked, this, [this] { run(); });
}

ControlCommand::~ControlCommand() = default;

void ControlCommand::run()
{
    run(m_triggered, m_triggerFailed);
}

bool ControlCommand::run(Operation operation, Failed failed, Done done)
{
    if (m_runs == Runs::oneAtATime && isRunning())
        return false;
    std::erase_if(m_tasks, [](const QCoro::Task<void>& task) { return task.isReady(); });
    ++m_running;
    if (m_trigger)
        m_trigger->setEnabled(false);
    // What the run calls once it has ended may take this command down with its owner.
    const QPointer<ControlCommand> self(this);
    QCoro::Task<void> task = execute(std::move(operation), std::move(failed), std::move(done));
    if (self && !task.isReady())
        m_tasks.push_back(std::move(task));
    return true;
}

QCoro::Task<void> ControlCommand::execute(Operation operation, Failed failed, Done done)
{
    // The owner and this command may go while the operation runs; the operation itself
    // holds on to the state, which outlives every control.
    const QPointer<ControlCommand> self(this);
    std::exception_ptr failure;
    try {
        QCoro::Task<void> running = operation();
        co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    // An owner being taken down is no longer there, though this command still is.
    if (!self || !m_owner)
        co_return;
    --m_running;
    if (m_trigger && !isRunning())
        m_trigger->setEnabled(true);
    if (failure && failed)
        failed(operatorErrorText(m_language(), errorOf(failure)));
    else if (!failure && done)
        done();
    // What followed may have taken the owner down, and this command with it.
    if (self)
        emit finished(!failure);
}

} // namespace corvane
