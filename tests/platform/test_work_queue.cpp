/*
 * Checks that a WorkQueue runs its jobs in the order they were posted and reports completions on
 * the posting thread, whether it works at once or on a thread of its own. The last test destroys a
 * queue with jobs still waiting: the jobs must finish, but their completions must not run.
 */
#include "platform/work_queue.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(corvane::WorkQueue::Where)

class TestWorkQueue : public QObject {
    Q_OBJECT

private slots:
    void jobsRunInOrderAndCompleteOnTheEventLoop_data();
    void jobsRunInOrderAndCompleteOnTheEventLoop();
    void atOnceIsDoneBeforePostReturns();
    void goingAwayFinishesTheJobsAndDropsTheirCompletions();
};

void TestWorkQueue::jobsRunInOrderAndCompleteOnTheEventLoop_data()
{
    QTest::addColumn<WorkQueue::Where>("where");
    QTest::newRow("at once") << WorkQueue::Where::atOnce;
    QTest::newRow("on its thread") << WorkQueue::Where::onItsThread;
}

void TestWorkQueue::jobsRunInOrderAndCompleteOnTheEventLoop()
{
    QFETCH(WorkQueue::Where, where);
    WorkQueue queue(where);
    std::vector<int> ran;
    std::vector<int> completed;
    std::vector<bool> completedHere;
    // The thread that posts; the completions have to run on it in both modes.
    const std::thread::id here = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i)
        queue.post([&ran, i] { ran.push_back(i); },
                   [&, i] {
                       completed.push_back(i);
                       completedHere.push_back(std::this_thread::get_id() == here);
                   });
    // The lists are read only after this call. With a separate thread the jobs fill one of them
    // from there without a lock, so the call must not return before they are done.
    queue.finishPending();
    std::vector<int> order(20);
    for (int i = 0; i < 20; ++i)
        order[size_t(i)] = i;
    QCOMPARE(ran, order);
    QCOMPARE(completed, order);
    QCOMPARE(completedHere, std::vector<bool>(20, true));
}

void TestWorkQueue::atOnceIsDoneBeforePostReturns()
{
    WorkQueue queue(WorkQueue::Where::atOnce);
    bool done = false;
    // No event loop turns between this and the check, so the completion must have run inside post.
    queue.post([] {}, [&done] { done = true; });
    QVERIFY(done);
}

void TestWorkQueue::goingAwayFinishesTheJobsAndDropsTheirCompletions()
{
    // The jobs share ownership of this counter, which is atomic because another thread raises it.
    // A plain int does for the completions, which would run on this thread.
    auto finished = std::make_shared<std::atomic<int>>(0);
    int completed = 0;
    {
        // The queue ends with this block. Five jobs of at least 2 ms each make 10 ms of work, so
        // its destructor has to wait for them to reach 5.
        WorkQueue queue(WorkQueue::Where::onItsThread);
        for (int i = 0; i < 5; ++i)
            queue.post(
                [finished] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    ++*finished;
                },
                [&completed] { ++completed; });
    }
    QCOMPARE(finished->load(), 5);
    // What the queue posted went with it: the event loop finds nothing to run.
    QCoreApplication::processEvents();
    QCOMPARE(completed, 0);
}

QTEST_GUILESS_MAIN(TestWorkQueue)
#include "test_work_queue.moc"
