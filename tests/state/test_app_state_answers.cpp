// The rules by which the application state reads the bench's answers and messages, with a
// link the test drives frame by frame: the precedence of answers and status words for the
// armed state, the bench's own end of a program, and a refused passthrough stop.

#include "device/device_client.h"
#include "device/fake_transport.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "protocol/bench_refused_exception.h"
#include "protocol/device_command.h"
#include "sim/sim_radio.h"
#include "state/app_state.h"
#include "state/archive_keeper.h"
#include "state/report_store.h"
#include "support/task_probe.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::FakeTransport;
using corvane::testing::TaskProbe;

namespace {

class TestableClient : public DeviceClient {
public:
    using DeviceClient::DeviceClient;
    using DeviceClient::openSession;
};

// Analyzer tasks running; with the armed bit; a healthy manager.
constexpr int analizerRunning = 0xE0;
constexpr int analizerArmed = 0xE0 | 0x100;
constexpr int managerHealthy = 0x1FF;

// The state on a client in session with a fake link.
class Session {
public:
    Session()
        : radio(clock), client(radio, clock),
          store(
              folder.path(), [] { return ReportNaming(); }, clock),
          archive(preferences, clock), state(client, store, archive, preferences, clock)
    {
        TaskProbe<void>(client.openSession(
            link, BleDevice{QStringLiteral("AA:01"), QStringLiteral("Bench 7"), -60, {}}));
        // The profile list and current profile the state asks for on connecting.
        answerAll();
    }

    ~Session()
    {
        state.dispose();
        client.dispose();
    }

    void bench(const QString& frame) { link->deliver(frame); }
    void sample(int analizer)
    {
        bench(QStringLiteral(R"({"type":"data","thrust":0.1,"aSts":%1,"mSts":%2})")
                  .arg(analizer)
                  .arg(managerHealthy));
    }
    // Answers every command written so far that has not been answered.
    void answerAll(const QString& result = QStringLiteral("ok"))
    {
        for (; m_answered < link->writes.size(); ++m_answered) {
            const Json& frame = link->writes[m_answered];
            bench(QStringLiteral(R"({"type":"ack","command":"%1","id":%2,"result":"%3"})")
                      .arg(toQString(frame.at("cmd").get<std::string>()))
                      .arg(frame.at("id").get<qint64>())
                      .arg(result));
            clock.advance(CommandQueue::defaultSpacingMs);
        }
    }
    QList<Json> throttleWrites() const
    {
        QList<Json> writes;
        for (const Json& frame : link->writes)
            if (frame.at("cmd") == "set_throttle")
                writes.append(frame);
        return writes;
    }

    ManualClock clock;
    SimRadio radio;
    TestableClient client;
    std::shared_ptr<FakeTransport> link = std::make_shared<FakeTransport>();
    QTemporaryDir folder;
    MemoryPreferences preferences;
    ReportStore store;
    // The store keeps no archive here: the state only needs one to hand on.
    ArchiveKeeper archive;
    AppState state;

private:
    qsizetype m_answered = 0;
};

} // namespace

class TestAppStateAnswers : public QObject {
    Q_OBJECT

private slots:
    void armAnswerDecidesBeforeAnyStatusWord();
    void disarmAnswerWaitsForTheBenchWhileTheAnalyzerRuns();
    void benchProgramDoneEndsTheRunAtIdle_data();
    void benchProgramDoneEndsTheRunAtIdle();
    void refusedPassthroughStopStillClearsTheFlag();
};

void TestAppStateAnswers::armAnswerDecidesBeforeAnyStatusWord()
{
    Session s;
    TaskProbe<void> arming(s.state.arm());
    s.answerAll();
    QVERIFY(arming.succeeded());
    QVERIFY(s.state.armed());
}

void TestAppStateAnswers::disarmAnswerWaitsForTheBenchWhileTheAnalyzerRuns()
{
    Session s;
    s.sample(analizerArmed);
    QVERIFY(s.state.armed());

    TaskProbe<void> disarming(s.state.disarm());
    s.answerAll();
    QVERIFY(disarming.succeeded());
    QVERIFY(s.state.armed()); // the bench's own bit still says armed
    QCOMPARE(s.state.throttlePercent(), 0.0);

    s.sample(analizerRunning);
    QVERIFY(!s.state.armed());
}

void TestAppStateAnswers::benchProgramDoneEndsTheRunAtIdle_data()
{
    QTest::addColumn<QString>("done");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("completed");

    QTest::newRow("completed") << R"({"type":"analysis_done","mode":"sweep","completed":true})"
                               << true << true;
    QTest::newRow("ended early") << R"({"type":"analysis_done","mode":"sweep","completed":false})"
                                 << true << false;
    QTest::newRow("naming no kind") << R"({"type":"analysis_done"})" << true << true;
    QTest::newRow("of another kind") << R"({"type":"analysis_done","mode":"kv"})" << false << false;
}

void TestAppStateAnswers::benchProgramDoneEndsTheRunAtIdle()
{
    QFETCH(QString, done);
    QFETCH(bool, ends);
    QFETCH(bool, completed);

    Session s;
    s.sample(analizerArmed);
    s.state.startCurrentProcedure();
    for (int i = 0; i < 80; ++i) { // into the sweep's third point, at 10 %
        s.clock.advance(100);
        s.sample(analizerArmed);
        s.answerAll();
    }
    QCOMPARE(s.state.throttlePercent(), 10.0);
    const qsizetype throttlesBefore = s.throttleWrites().size();

    s.bench(done);
    QCOMPARE(!s.state.analyzing(), ends);
    if (!ends)
        return;
    // Back to idle before the run closes, as at every other end of a program.
    QCOMPARE(s.throttleWrites().size(), throttlesBefore + 1);
    QCOMPARE(s.throttleWrites().back().at("value").get<int>(), SetThrottleCommand::rawMin);
    QCOMPARE(s.state.throttlePercent(), 0.0);
    QVERIFY(s.state.armed());
    QCOMPARE(s.state.runs().back()->completed(), completed);
    QCOMPARE(s.state.runTask()->status(),
             completed ? RunTaskStatus::finished : RunTaskStatus::stopped);
}

void TestAppStateAnswers::refusedPassthroughStopStillClearsTheFlag()
{
    Session s;
    TaskProbe<void> starting(s.state.startEscPassthrough());
    s.answerAll();
    QVERIFY(starting.succeeded());
    QVERIFY(s.state.escPassthrough());

    TaskProbe<void> stopping(s.state.stopEscPassthrough());
    s.answerAll(QStringLiteral("error"));
    QVERIFY(stopping.failedWith<BenchRefusedException>());
    QVERIFY(!s.state.escPassthrough());
    QCOMPARE(s.state.lastRefusal()->command, EscPassthroughFinishCommand().wireName());
}

QTEST_GUILESS_MAIN(TestAppStateAnswers)
#include "test_app_state_answers.moc"
