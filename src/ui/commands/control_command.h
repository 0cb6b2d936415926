#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

class QAbstractButton;

namespace corvane {

class S;

// Runs an operation of the application state from a control: each click of the trigger
// starts it unless it still runs, the trigger is disabled meanwhile, the task is kept until
// it ends, and a failure becomes a notice in the operator's language. The command is the
// trigger's child and goes with it; an operation still running then finishes on its own
// and touches neither.
class ControlCommand : public QObject {
    Q_OBJECT

public:
    // Calls the state's operation and hands back its task. Not a coroutine lambda with
    // captures: those die with the call while its task runs on.
    using Operation = std::function<QCoro::Task<void>()>;
    // The catalogue of the language chosen when the failure comes.
    using Language = std::function<const S&()>;
    using Notice = std::function<void(const QString&)>;

    ControlCommand(QAbstractButton& trigger, Operation operation, Language language, Notice failed);
    ~ControlCommand() override;

    // Starts the operation as a click does; does nothing while it runs.
    void run();
    bool isRunning() const { return m_running; }

signals:
    void finished(bool succeeded);

private:
    QCoro::Task<void> execute();

    QPointer<QAbstractButton> m_trigger;
    Operation m_operation;
    Language m_language;
    Notice m_failed;
    bool m_running = false;
    std::optional<QCoro::Task<void>> m_task;
};

} // namespace corvane
