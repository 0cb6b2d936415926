/*
 * Checks that a watcher turns the first SIGINT or SIGTERM into a callback run by the event loop,
 * and that a second signal ends the process with the status given to the constructor. The second
 * case runs in a forked child.
 */
#include "platform/signal_watcher.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTest>

using namespace corvane;

class TestSignalWatcher : public QObject {
    Q_OBJECT

private slots:
    void firstSignalComesAsAnEventOnTheLoop_data();
    void firstSignalComesAsAnEventOnTheLoop();
    void secondSignalEndsTheProcessWithTheGivenStatus();
};

void TestSignalWatcher::firstSignalComesAsAnEventOnTheLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

void TestSignalWatcher::firstSignalComesAsAnEventOnTheLoop()
{
    QFETCH(int, signal);
    int calls = 0;
    {
        const SignalWatcher watcher(3, [&calls] { ++calls; });
        QCOMPARE(std::raise(signal), 0);
        // raise() returns only after the handler has run, so a callback made inside the handler
        // would already be counted.
        QCOMPARE(calls, 0); // never from inside the handler
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
        // A second pass finds nothing left: one signal gives one call.
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
    }
    // A fresh watcher counts from one again.
    const SignalWatcher again(3, [&calls] { ++calls; });
    QCOMPARE(std::raise(signal), 0);
    QCoreApplication::processEvents();
    // One call from each watcher. Had the count of signals carried over, the second raise() would
    // have ended the test with status 3.
    QCOMPARE(calls, 2);
}

void TestSignalWatcher::secondSignalEndsTheProcessWithTheGivenStatus()
{
    // The second signal ends the process, so it has to be a child; the parent reads the outcome
    // from its status.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const SignalWatcher watcher(7, [] {});
        // Two different signals, with no event loop between them: they share one count, and the
        // second acts from within the handler.
        std::raise(SIGINT);
        std::raise(SIGTERM);
        _exit(0); // only when the second signal did not end it
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A normal exit is required, not death by the signal; 7 also differs from the 0 of the
    // fallback in the child.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 7);
}

QTEST_GUILESS_MAIN(TestSignalWatcher)
#include "test_signal_watcher.moc"
