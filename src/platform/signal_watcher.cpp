/*
 * Carries SIGINT and SIGTERM from a signal handler, where little may be called, to ordinary code
 * through a non-blocking pipe. The handler writes one byte, the notifier wakes on the event loop,
 * and drain() empties the pipe and runs the callback once for whatever had gathered.
 */
#include "signal_watcher.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace corvane {

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalsSeen = 0;
volatile std::sig_atomic_t exitStatusOnSecond = 1;

// Only async-signal-safe calls here: write(2) and _exit(2).
extern "C" void onTerminatingSignal(int)
{
    const int savedErrno = errno;
    signalsSeen = signalsSeen + 1;
    // drain() does not reset the count, so a second signal exits at once even after the first was
    // handled.
    if (signalsSeen > 1)
        _exit(exitStatusOnSecond);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

SignalWatcher::SignalWatcher(int immediateExitStatus, std::function<void()> onSignal,
                             QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no watcher: the signals keep their default effect
    exitStatusOnSecond = immediateExitStatus;
    signalsSeen = 0;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::drain);
    // Installed last, because the handler needs the pipe, the count and the exit status in place.
    setHandler(&onTerminatingSignal);
}

SignalWatcher::~SignalWatcher()
{
    if (!m_notifier)
        return;
    // Restored before the pipe closes, so that a later signal does not write to a closed
    // descriptor.
    setHandler(SIG_DFL);
    delete m_notifier;
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SignalWatcher::drain()
{
    char bytes[16];
    bool any = false;
    while (read(signalPipe[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any && m_onSignal)
        m_onSignal();
}

} // namespace corvane
