#pragma once

#include "platform/clock.h"

#include <optional>

#include <QObject>
#include <QPointer>
#include <qcoro/qcorotask.h>

namespace corvane {

class AppState;

// Puts the bench down before the application ends: a running program is stopped and its
// report kept, the throttle goes back to idle, the motor is disarmed and the bench's answer
// awaited, and only then may the application go. A motor that still reads armed at the end
// of it holds the exit: disarmUnconfirmed() says so, and the next request() asks the operator
// (AppState::askLeaving) whether to try the disarm again, leave as it is, or stay. Nothing
// here shows anything: standingDown() and disarmUnconfirmed() are the window's cues.
class SafeExit : public QObject {
    Q_OBJECT

public:
    // Longest the stand-down may hold the exit. On a silent bench every command waits out
    // its answer deadline in turn; the cap keeps the window from hanging on that, and is past
    // one deadline, so that a disarm queued behind one unanswered command has been written.
    static constexpr qint64 capMs = 6'000;

    SafeExit(AppState& state, Clock& clock, QObject* parent = nullptr);
    ~SafeExit() override;

    // mayExit() is emitted directly, before request() returns, when nothing needs putting
    // down (no bench connected, or the motor disarmed and nothing recording) and when a
    // stand-down is already under way (the operator insists). A window that closes itself
    // from mayExit() inside its own close event should connect with Qt::QueuedConnection,
    // or the nested close is ignored.
    void request();
    bool isStandingDown() const { return m_standingDown; }

signals:
    // The bench is being put down; mayExit() or disarmUnconfirmed() follows.
    void standingDown();
    // The stand-down ended with the motor still reading armed: the application stays.
    void disarmUnconfirmed();
    // The application may end now. Once per request().
    void mayExit();

private:
    void beginStandDown();
    QCoro::Task<void> standDown();
    // After a disarm the bench did not confirm: retries it, lets go, or stays, as asked.
    QCoro::Task<void> askAgain();
    // `insisted`: the operator asked again while the bench was being put down.
    void finish(bool insisted = false);

    AppState& m_state;
    Clock& m_clock;
    QPointer<AppState> m_statePointer;
    bool m_standingDown = false;
    bool m_unconfirmed = false;
    Timer m_cap;
    // Held while it runs; it checks that this object is still there after every wait.
    std::optional<QCoro::Task<void>> m_task;
    // The question after an unconfirmed disarm, held while it is open.
    std::optional<QCoro::Task<void>> m_question;
};

} // namespace corvane
