/*
 * Clicks a real button wired to a ControlCommand and lets the test decide when and how the
 * operation behind it ends. HeldOperation counts its starts and suspends on a Completion; the test
 * and the command's lambda share it, and the test later calls resolve() or fail(). The result is
 * read from the button's enabled state, the finished signal and the notices gathered by a
 * callback. The last case destroys the button while the operation is still suspended.
 */
#include "l10n/s.h"
#include "protocol/bench_refused_exception.h"
#include "transport/completion.h"
#include "transport/transport_exception.h"
#include "ui/commands/control_command.h"

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// An operation that ends when the test says so.
struct HeldOperation {
    Completion<> done;
    int started = 0;

    // Counts before suspending, so started includes a run that is still waiting. The coroutine
    // reaches done through this, so the object must outlive it; the shared_ptr held by each test
    // covers that.
    QCoro::Task<void> start()
    {
        ++started;
        co_await done;
    }
};

AckMessage refusal(const QString& message)
{
    AckMessage answer;
    answer.command = QStringLiteral("arm");
    answer.result = AckResult::error;
    answer.message = message;
    return answer;
}

} // namespace

// addColumn and QFETCH pass the exception through Qt's meta-type system, which has to know the
// type.
Q_DECLARE_METATYPE(std::exception_ptr)

class TestControlCommand : public QObject {
    Q_OBJECT

private slots:
    void triggerWaitsForTheOperation();
    void failureBecomesANoticeInTheChosenLanguage_data();
    void failureBecomesANoticeInTheChosenLanguage();
    void triggerMayGoWhileTheOperationRuns();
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
    // Must exist before the click, since a spy records only what is emitted after it connects.
    QSignalSpy finished(command, &ControlCommand::finished);

    button.click();
    QVERIFY(!button.isEnabled());
    QVERIFY(command->isRunning());
    // A second click cannot reach a disabled button, and a direct run is ignored as well.
    command->run();
    QCOMPARE(operation->started, 1);

    // No event loop turn follows, so the command has to finish inside resolve() for the next
    // checks to hold.
    operation->done.resolve();
    QVERIFY(button.isEnabled());
    QVERIFY(!command->isRunning());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.front().front().toBool(), true);
    QVERIFY(notices.isEmpty());

    button.click();
    QCOMPARE(operation->started, 2);
}

// Fixed texts follow the chosen language, while detail carried by the exception passes through
// unchanged: "write failed" stays English behind the Russian prefix.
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
    // The operation is still suspended here and the test's shared_ptr keeps it alive, so fail()
    // can still end it. The counter then shows that no notice follows once the button is gone.
    button.reset();
    operation->done.fail(NotConnectedException());
    QCOMPARE(notices, 0);
}

QTEST_MAIN(TestControlCommand)
#include "test_control_command.moc"
