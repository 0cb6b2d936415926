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
// awaited, and only then may the application go. Whoever wants to leave (the window's close,
// SIGINT/SIGTERM, the end of the desktop session) asks the operator first with
// AppState::mayQuit() and then calls request(). Nothing here shows anything: standingDown()
// is the window's cue to say so.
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
    // The bench is being put down; mayExit() follows.
    void standingDown();
    // The application may end now. Once per request().
    void mayExit();

private:
    QCoro::Task<void> standDown();
    void finish();

    AppState& m_state;
    Clock& m_clock;
    QPointer<AppState> m_statePointer;
    bool m_standingDown = false;
    Timer m_cap;
    // Held while it runs; it checks that this object is still there after every wait.
    std::optional<QCoro::Task<void>> m_task;
};

} // namespace corvane
