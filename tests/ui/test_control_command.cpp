/*
 * Starts operations through ControlCommand and settles them by hand, so that each stage of a run
 * can be checked without a timer or a bench. HeldOperation and HeldQuestion suspend on a
 * Completion; the test resolves or fails it, the waiting coroutine goes on, and the command
 * reports through its callbacks and finished(). Settling has to resume the waiter within the call,
 * since the checks follow with no event loop pass between. The operations are held by shared_ptr
 * because some tests destroy the button or the owner while a run is still going.
 */
#include "l10n/s.h"
#include "protocol/bench_refused_exception.h"
#include "transport/completion.h"
#include "transport/transport_exception.h"
#include "ui/commands/control_command.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// An operation that ends when the test says so.
struct HeldOperation {
    Completion<> done;
    // Counts calls of start(), before the wait begins. A run that was turned away leaves it
    // unchanged.
    int started = 0;

    QCoro::Task<void> start()
    {
        ++started;
        co_await done;
    }
};

// An operation that produces a value when the test gives it one.
struct HeldQuestion {
    Completion<bool> answer;

    QCoro::Task<bool> ask() { co_return co_await answer; }
};

// Settles an operation as it goes, as a question dialog does that its owner takes down.
class SettlesAsItGoes : public QObject {
public:
    SettlesAsItGoes(QObject& parent, std::shared_ptr<HeldOperation> operation)
        : QObject(&parent), m_operation(std::move(operation))
    {
    }
    // Runs while the parent is deleting its children, so the waiting run resumes with its owner
    // half destroyed.
    ~SettlesAsItGoes() override { m_operation->done.resolve(); }

private:
    std::shared_ptr<HeldOperation> m_operation;
};

const S& english()
{
    return S::english();
}

// A bench answer that rejects a command. Its message is what the notice quotes: "No profile"
// becomes "The bench refused: No profile".
AckMessage refusal(const QString& message)
{
    AckMessage answer;
    answer.command = QStringLiteral("arm");
    answer.result = AckResult::error;
    answer.message = message;
    return answer;
}

} // namespace

// Test data columns keep their values in a QVariant, which needs these types known to the
// meta-type system. The macro specialises a Qt template, so it stands outside the anonymous
// namespace.
Q_DECLARE_METATYPE(std::exception_ptr)
Q_DECLARE_METATYPE(ControlCommand::Runs)

class TestControlCommand : public QObject {
    Q_OBJECT

private slots:
    void triggerWaitsForTheOperation();
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row given there.
    void failureBecomesANoticeInTheChosenLanguage_data();
    void failureBecomesANoticeInTheChosenLanguage();
    void triggerMayGoWhileTheOperationRuns();
    void runsGoOneAtATimeUnlessTheyMayOverlap_data();
    void runsGoOneAtATimeUnlessTheyMayOverlap();
    void doneFollowsOnlyASuccess_data();
    void doneFollowsOnlyASuccess();
    void aFailureWithNothingToSayIsQuiet();
    void doneIsHandedWhatTheOperationProduced_data();
    void doneIsHandedWhatTheOperationProduced();
    void aRunEndingAsItsOwnerGoesTouchesNothing();
    void whatFollowsMayTakeTheOwnerDown();
};

void TestControlCommand::triggerWaitsForTheOperation()
{
    QPushButton button;
    auto operation = std::make_shared<HeldOperation>();
    QStringList notices;
    auto* command = new ControlCommand(
        button, [operation] { return operation->start(); },
        []() -> const S& { return S::english(); },
        [&](const QString& text) { notices.append(text); });
    QSignalSpy finished(command, &ControlCommand::finished);

    // click() calls the operation directly and comes back once it is suspended on done, so the
    // running state can be checked at once.
    button.click();
    QVERIFY(!button.isEnabled());
    QVERIFY(command->isRunning());
    // A second click cannot reach a disabled button, and a direct run is ignored as well.
    command->run();
    QCOMPARE(operation->started, 1);

    operation->done.resolve();
    QVERIFY(button.isEnabled());
    QVERIFY(!command->isRunning());
    QCOMPARE(finished.size(), 1);
    // The signal's argument tells whether the run succeeded.
    QCOMPARE(finished.front().front().toBool(), true);
    QVERIFY(notices.isEmpty());

    // The same operation is started again with done already resolved, so what counts here is that
    // the click got through: started goes from 1 to 2.
    button.click();
    QCOMPARE(operation->started, 2);
}

void TestControlCommand::failureBecomesANoticeInTheChosenLanguage_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<std::exception_ptr>("failure");
    QTest::addColumn<QString>("notice");

    QTest::newRow("not connected")
        << false << std::make_exception_ptr(NotConnectedException()) << "Not connected";
    QTest::newRow("not connected, Russian")
        << true << std::make_exception_ptr(NotConnectedException()) << "Стенд не подключён";
    QTest::newRow("dropped while waiting, Russian")
        << true << std::make_exception_ptr(DisconnectedException()) << "Связь со стендом прервана";
    // The bench's own words follow the translated lead-in unchanged. The link error below does the
    // same, keeping "write failed" in English within a Russian notice.
    QTest::newRow("refused") << false
                             << std::make_exception_ptr(
                                    BenchRefusedException(refusal(QStringLiteral("No profile"))))
                             << "The bench refused: No profile";
    QTest::newRow("link error, Russian")
        << true << std::make_exception_ptr(TransportException(QStringLiteral("write failed")))
        << "Ошибка связи: write failed";
}

void TestControlCommand::failureBecomesANoticeInTheChosenLanguage()
{
    QFETCH(bool, russian);
    QFETCH(std::exception_ptr, failure);
    QFETCH(QString, notice);

    QPushButton button;
    auto operation = std::make_shared<HeldOperation>();
    QStringList notices;
    auto* command = new ControlCommand(
        button, [operation] { return operation->start(); },
        [russian]() -> const S& { return russian ? S::russian() : S::english(); },
        [&](const QString& text) { notices.append(text); });
    QSignalSpy finished(command, &ControlCommand::finished);

    button.click();
    operation->done.fail(failure);
    // Comparing the whole list also catches a failure that is announced twice.
    QCOMPARE(notices, QStringList{notice});
    QVERIFY(button.isEnabled());
    QCOMPARE(finished.front().front().toBool(), false);
}

void TestControlCommand::triggerMayGoWhileTheOperationRuns()
{
    auto button = std::make_unique<QPushButton>();
    auto operation = std::make_shared<HeldOperation>();
    int notices = 0;
    new ControlCommand(
        *button, [operation] { return operation->start(); },
        []() -> const S& { return S::english(); }, [&](const QString&) { ++notices; });
    button->click();
    // The button goes while the operation is suspended. The operation and the counter live on in
    // the test, so the late failure can still be delivered and counted.
    button.reset();
    operation->done.fail(NotConnectedException());
    QCOMPARE(notices, 0);
}

void TestControlCommand::runsGoOneAtATimeUnlessTheyMayOverlap_data()
{
    QTest::addColumn<ControlCommand::Runs>("runs");
    QTest::addColumn<int>("startedWhileRunning");

    QTest::newRow("one at a time: the second waits its turn")
        << ControlCommand::Runs::oneAtATime << 1;
    QTest::newRow("overlapping: every throttle step goes out")
        << ControlCommand::Runs::overlapping << 3;
}

void TestControlCommand::runsGoOneAtATimeUnlessTheyMayOverlap()
{
    QFETCH(ControlCommand::Runs, runs);
    QFETCH(int, startedWhileRunning);

    QObject owner;
    std::vector<std::shared_ptr<HeldOperation>> operations;
    auto* command = new ControlCommand(owner, &english, runs);
    QSignalSpy finished(command, &ControlCommand::finished);
    int done = 0;
    for (int i = 0; i < 3; ++i) {
        // Every run has its own operation, which shows afterwards which of them were started.
        auto operation = std::make_shared<HeldOperation>();
        operations.push_back(operation);
        command->run([operation] { return operation->start(); }, {}, [&done] { ++done; });
    }
    // A started count of 0 reads as false. One at a time the counts are 1, 0, 0 and begun is 1;
    // overlapping they are 1, 1, 1 and begun is 3.
    const int begun = int(std::count_if(operations.cbegin(), operations.cend(),
                                        [](const auto& operation) { return operation->started; }));
    QCOMPARE(begun, startedWhileRunning);
    QVERIFY(command->isRunning());

    // Operations that were not started are resolved too. Nothing waits on them, so they add
    // nothing to done.
    for (const auto& operation : operations)
        operation->done.resolve();
    // One at a time this stays at 1 after the first run has ended: the two runs asked for
    // meanwhile were dropped, not queued.
    QCOMPARE(done, startedWhileRunning);
    QCOMPARE(finished.size(), startedWhileRunning);
    QVERIFY(!command->isRunning());
    // Once it has ended a run starts again.
    auto again = std::make_shared<HeldOperation>();
    // run() returns true when it has started the operation. Both callbacks may be left out.
    QVERIFY(command->run([again] { return again->start(); }, {}));
    QCOMPARE(again->started, 1);
    again->done.resolve();
}

void TestControlCommand::doneFollowsOnlyASuccess_data()
{
    QTest::addColumn<bool>("fails");

    QTest::newRow("succeeds") << false;
    QTest::newRow("fails") << true;
}

void TestControlCommand::doneFollowsOnlyASuccess()
{
    QFETCH(bool, fails);

    QObject owner;
    auto operation = std::make_shared<HeldOperation>();
    auto* command = new ControlCommand(owner, &english);
    QSignalSpy finished(command, &ControlCommand::finished);
    QStringList told;
    int done = 0;
    // The second argument takes the error text, the third is called after a success. One run must
    // reach exactly one of them.
    command->run([operation] { return operation->start(); },
                 [&](const QString& error) { told.append(error); }, [&done] { ++done; });
    QVERIFY(finished.isEmpty());
    if (fails)
        operation->done.fail(DisconnectedException());
    else
        operation->done.resolve();
    QCOMPARE(done, fails ? 0 : 1);
    QCOMPARE(told, fails ? QStringList{QStringLiteral("Disconnected")} : QStringList{});
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.front().front().toBool(), !fails);
}

void TestControlCommand::aFailureWithNothingToSayIsQuiet()
{
    QObject owner;
    auto* command = new ControlCommand(owner, &english);
    QSignalSpy finished(command, &ControlCommand::finished);
    int done = 0;
    // It fails before it ever waits.
    QVERIFY(command->run([]() -> QCoro::Task<void> { throw NotConnectedException(); }, {},
                         [&done] { ++done; }));
    // The lambda has no co_await or co_return, so it is no coroutine: the exception leaves the
    // call itself, before there is a Task. The command must treat that as an ordinary failed run,
    // with finished(false) and no run left open, even without an error callback.
    QCOMPARE(done, 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.front().front().toBool(), false);
    QVERIFY(!command->isRunning());
}

void TestControlCommand::doneIsHandedWhatTheOperationProduced_data()
{
    QTest::addColumn<bool>("answer");

    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestControlCommand::doneIsHandedWhatTheOperationProduced()
{
    QFETCH(bool, answer);

    QObject owner;
    auto question = std::make_shared<HeldQuestion>();
    auto* command = new ControlCommand(owner, &english);
    // Empty until done is called, which keeps "not called yet" apart from being handed false in
    // the "no" row.
    std::optional<bool> handed;
    command->run<bool>([question] { return question->ask(); }, {},
                       [&handed](bool value) { handed = value; });
    QVERIFY(!handed);
    question->answer.resolve(answer);
    QCOMPARE(handed, std::optional<bool>(answer));
}

void TestControlCommand::aRunEndingAsItsOwnerGoesTouchesNothing()
{
    auto owner = std::make_unique<QObject>();
    auto operation = std::make_shared<HeldOperation>();
    // Made before the command, so it goes first when the owner takes its children down.
    new SettlesAsItGoes(*owner, operation);
    auto* command = new ControlCommand(*owner, &english);
    // One counter for both callbacks, since neither a success nor an error may be reported here.
    int told = 0;
    command->run([operation] { return operation->start(); }, [&told](const QString&) { ++told; },
                 [&told] { ++told; });
    owner.reset();
    // Proves that the run was settled during the teardown. Without this the zero below could mean
    // that nothing had happened.
    QVERIFY(operation->done.isSettled());
    QCOMPARE(told, 0);
}

void TestControlCommand::whatFollowsMayTakeTheOwnerDown()
{
    // A plain pointer, because the done callback deletes the owner. The QPointer turns null when
    // that happens.
    auto* owner = new QObject;
    QPointer<QObject> watched(owner);
    auto operation = std::make_shared<HeldOperation>();
    auto* command = new ControlCommand(*owner, &english);
    QSignalSpy finished(command, &ControlCommand::finished);
    // Deleting the owner takes the command with it, while the command is still in the middle of
    // calling this callback. It must not touch its own members afterwards.
    command->run([operation] { return operation->start(); }, {}, [owner] { delete owner; });
    operation->done.resolve();
    QVERIFY(!watched);
    // finished() comes after the done callback, so a command destroyed in that callback does not
    // emit it.
    QVERIFY(finished.isEmpty());
}

QTEST_MAIN(TestControlCommand)
#include "test_control_command.moc"
