/*
 * Ties a button to an asynchronous operation. run blocks further starts and keeps the task;
 * execute awaits the operation, then frees the button, reports a failure and emits finished,
 * provided the command still exists.
 */
#include "control_command.h"

#include "l10n/s.h"
#include "l10n/session_texts.h"
#include "state/operator_error_of.h"
#include "ui/export/report_pdf_exception.h"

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

ControlCommand::ControlCommand(QAbstractButton& trigger, Operation operation, Language language,
                               Notice failed)
    : QObject(&trigger), m_trigger(&trigger), m_operation(std::move(operation)),
      m_language(std::move(language)), m_failed(std::move(failed))
{
    connect(&trigger, &QAbstractButton::clicked, this, &ControlCommand::run);
}

ControlCommand::~ControlCommand() = default;

void ControlCommand::run()
{
    if (m_running)
        return;
    // Set before execute is called, because an operation that ends without suspending resets it
    // before emplace returns.
    m_running = true;
    if (m_trigger)
        m_trigger->setEnabled(false);
    m_task.emplace(execute());
}

QCoro::Task<void> ControlCommand::execute()
{
    // The trigger and this command may go while the operation runs; the operation itself
    // holds on to the state, which outlives every control.
    const QPointer<ControlCommand> self(this);
    std::exception_ptr failure;
    try {
        co_await m_operation();
    } catch (...) {
        failure = std::current_exception();
    }
    // `this` may be deleted by now, so no member may be touched before this check.
    if (!self)
        co_return;
    m_running = false;
    if (m_trigger)
        m_trigger->setEnabled(true);
    if (failure)
        m_failed(operatorErrorText(m_language(), errorOf(failure)));
    emit finished(!failure);
}

} // namespace corvane
