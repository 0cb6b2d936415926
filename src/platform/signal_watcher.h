#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace corvane {

// SIGINT and SIGTERM as an event on the event loop. The handler itself only writes a byte to
// a pipe (and, on the second signal, ends the process with `immediateExitStatus`); the
// pipe's notifier then calls `onSignal` where any code may run. One watcher per process.
class SignalWatcher : public QObject {
    Q_OBJECT

public:
    SignalWatcher(int immediateExitStatus, std::function<void()> onSignal,
                  QObject* parent = nullptr);
    // Puts the default handlers back.
    ~SignalWatcher() override;

private:
    void drain();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace corvane
