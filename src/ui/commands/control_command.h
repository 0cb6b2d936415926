#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

class QAbstractButton;

namespace corvane {

class S;

// Runs the application state's operations for a control or a screen, its owner: keeps each
// run's task until it ends, catches its failure and hands it on as the operator's text in the
// language chosen when it came, and on success calls what follows. Runs go one at a time (a run
// asked for while one is under way does not start) unless they may overlap, as throttle
// commands do. The command is its owner's child and goes with it: a run still under way then
// finishes on its own and touches neither, and so does one that ends while the owner is being
// taken down.
class ControlCommand : public QObject {
    Q_OBJECT

public:
    // Calls the state's operation and hands back its task. Not a coroutine lambda with
    // captures: those die with the call while its task runs on.
    using Operation = std::function<QCoro::Task<void>()>;
    template <typename Result> using Producing = std::function<QCoro::Task<Result>()>;
    // The catalogue of the language chosen when the failure comes.
    using Language = std::function<const S&()>;
    // Tells the operator what failed, given the failure's text. None says nothing: the state
    // has logged it and shows what the bench refused.
    using Failed = std::function<void(const QString& error)>;
    using Done = std::function<void()>;

    enum class Runs { oneAtATime, overlapping };

    ControlCommand(QObject& owner, Language language, Runs runs = Runs::oneAtATime);
    // Bound to a trigger, its owner: each click runs `operation` one at a time, and the
    // trigger is disabled while it runs.
    ControlCommand(QAbstractButton& trigger, Operation operation, Language language, Failed failed);
    ~ControlCommand() override;

    // Starts `operation`, then `done` once it has succeeded; whether it started.
    bool run(Operation operation, Failed failed, Done done = {});
    // As above, handing `done` what the operation produced.
    template <typename Result>
    bool run(Producing<Result> operation, Failed failed, std::function<void(Result)> done = {});
    // Runs the trigger's operation, as a click does.
    void run();
    bool isRunning() const { return m_running > 0; }

signals:
    // A run has ended, after its own failure or success was handed on.
    void finished(bool succeeded);

private:
    template <typename Result>
    static QCoro::Task<void> keep(Producing<Result> operation,
                                  std::shared_ptr<std::optional<Result>> result)
    {
        QCoro::Task<Result> running = operation();
        *result = co_await running;
    }

    QCoro::Task<void> execute(Operation operation, Failed failed, Done done);

    QPointer<QObject> m_owner;
    QPointer<QAbstractButton> m_trigger;
    Operation m_triggered;
    Failed m_triggerFailed;
    Language m_language;
    Runs m_runs;
    int m_running = 0;
    std::vector<QCoro::Task<void>> m_tasks;
};

template <typename Result>
bool ControlCommand::run(Producing<Result> operation, Failed failed,
                         std::function<void(Result)> done)
{
    auto result = std::make_shared<std::optional<Result>>();
    return run([operation = std::move(operation), result] { return keep(operation, result); },
               std::move(failed),
               [done = std::move(done), result] {
                   if (done)
                       done(std::move(**result));
               });
}

} // namespace corvane
