// The whole product path on real Bluetooth code: QtBleCentral → BleTransport → DeviceClient →
// the application state, against the BlueZ stand-in relaying corvane-virtual-bench. Real time
// on QtClock, with short programs.

#include "bluez_rig.h"
#include "device/device_client.h"
#include "device/ota_uploader.h"
#include "domain/analysis_run.h"
#include "domain/procedure_spec.h"
#include "platform/memory_preferences.h"
#include "platform/qt_clock.h"
#include "protocol/device_command.h"
#include "protocol/protocol_codec.h"
#include "sim/virtual_bench_config.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "support/task_probe.h"
#include "transport/qt_ble_central.h"

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// This is an upper bound, not a pause: the waits return as soon as their condition holds, so a
// passing test does not spend it.
constexpr int eventDeadlineMs = 30'000;

// The application as the product builds it, on QtBleCentral and the real clock.
class AppOnBluez {
public:
    explicit AppOnBluez(const BluezRig& rig) : m_rig(rig)
    {
        // Made in the body, when the clock, the central, the preferences and the folder it is
        // given are all constructed.
        m_app = std::make_unique<AppComposition>(clock, m_central, m_preferences, m_folder.path());
        // Connected before any link exists, so the first sample is already counted. The client is
        // sender and context at once, so the lambda and its captured `this` go away with the
        // client.
        QObject::connect(&device(), &DeviceClient::telemetryReceived, &device(),
                         [this](const TelemetryData& sample) {
                             if (sample.benchMillis)
                                 receivedStamps.append(*sample.benchMillis);
                         });
    }
    ~AppOnBluez()
    {
        // The close is awaited with the event loop running, so the link is down before the
        // application is taken apart. A close that misses the deadline only warns, and the
        // teardown goes on.
        TaskProbe closing(device().disconnect());
        if (!QTest::qWaitFor([&] { return closing.finished(); }, eventDeadlineMs))
            qWarning("the link did not close");
        m_app.reset();
    }

    AppState& state() const { return m_app->appState(); }
    DeviceClient& device() const { return m_app->device(); }

    // Connects and waits until the state has the bench's version, status and profiles.
    bool connect()
    {
        TaskProbe connecting(
            device().connectToDevice(BleDevice{m_rig.benchAddress(), m_rig.benchName(), -60, {}}));
        if (!QTest::qWaitFor([&] { return connecting.finished(); }, eventDeadlineMs)) {
            qWarning("the connection did not finish");
            return false;
        }
        // A finished task may still have failed, so the two are asked separately and the error
        // text reaches the log.
        if (!connecting.succeeded()) {
            qWarning("the connection failed: %s", qPrintable(connecting.error()));
            return false;
        }
        // A connected link does not yet mean the bench's answers are in. All four facts must be
        // there before a test compares them or starts a program.
        return QTest::qWaitFor(
            [&] {
                return device().firmwareVersion() && device().statusSeen() &&
                       !state().profiles().isEmpty() && state().activeProfileName();
            },
            eventDeadlineMs);
    }

    bool arm()
    {
        // Both the end of the task and the armed state are waited for. On a timeout the `&&`
        // answers false without asking whether the task succeeded.
        TaskProbe arming(state().arm());
        return QTest::qWaitFor([&] { return arming.finished() && state().armed(); },
                               eventDeadlineMs) &&
               arming.succeeded();
    }

    // A sweep of three one-second steps.
    void startShortSweep()
    {
        // Needs an armed bench: both callers call arm() first. The call does not wait for the
        // sweep, so the tests follow it through the state.
        state().setMode(AnalyzeMode::sweep);
        state().setParam(QStringLiteral("step"), WireNumber(50.0));
        state().setParam(QStringLiteral("dwellTime"), WireNumber(1.0));
        state().startCurrentProcedure();
    }

    QString reportPath(const RunSummary& run) const
    {
        // The path lies in this object's temporary folder, which is deleted with it, so a report
        // has to be read while the AppOnBluez lives.
        return QDir(m_folder.path())
            .filePath(state().reportFileBase(run) + QStringLiteral(".json"));
    }

    QtClock clock;
    QList<qint64> receivedStamps;

private:
    const BluezRig& m_rig;
    // Initialised from `clock`, so `clock` must stay declared above it.
    QtBleCentral m_central{clock};
    MemoryPreferences m_preferences;
    QTemporaryDir m_folder;
    std::unique_ptr<AppComposition> m_app;
};

std::optional<AnalysisRun> storedRun(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives nullopt, which the callers turn into a failed check.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return AnalysisRun::fromJsonText(file.readAll().toStdString());
}

// Every sample the stand-in relayed between the first and the last one the application
// received reached the application, once and in order.
void verifyNoSampleLost(const QList<qint64>& relayed, const QList<qint64>& received)
{
    QVERIFY(!received.isEmpty());
    const auto first = std::find(relayed.begin(), relayed.end(), received.first());
    QVERIFY2(first != relayed.end(), "the first sample received was never relayed");
    const qsizetype start = first - relayed.begin();
    QVERIFY2(relayed.size() - start >= received.size(), "more samples received than relayed");
    QCOMPARE(relayed.mid(start, received.size()), received);
}

} // namespace

class TestBluezApp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void connectingReadsVersionStatusAndProfiles();
    void aSweepIsRecordedWithEverySampleTheBenchSent();
    void aProfileOfTwoHundredFiftyEightBytesIsSaved();
    void aFirmwareImageIsWritten();
    void aLinkDroppedMidRunStopsTheProgramAndKeepsItsSamples();

private:
    std::unique_ptr<BluezRig> m_rig;
};

void TestBluezApp::initTestCase()
{
    // When this check fails QtTest runs none of the test functions, so they can use m_rig without
    // a null check.
    m_rig = std::make_unique<BluezRig>();
    QVERIFY2(m_rig->failure().isEmpty(), qPrintable(m_rig->failure()));
}

void TestBluezApp::init()
{
    QVERIFY2(m_rig->restore(), qPrintable(m_rig->logs()));
}

void TestBluezApp::cleanupTestCase()
{
    m_rig.reset();
}

void TestBluezApp::connectingReadsVersionStatusAndProfiles()
{
    AppOnBluez app(*m_rig);
    QVERIFY2(app.connect(), qPrintable(m_rig->logs()));
    // The rig was made without bench options, so a default config describes the bench that is
    // running.
    const VirtualBenchConfig bench;
    QCOMPARE(app.device().firmwareVersion().value_or(QString()),
             bench.firmwareVersion + QStringLiteral("v"));
    QCOMPARE(app.device().deviceName(), m_rig->benchName());
    QCOMPARE(app.state().activeProfileName(), std::optional(bench.activeProfile));
    QCOMPARE(app.state().activeProfile(), std::optional(VirtualBenchConfig::sensibleProfile()));
    // Frames fill the link the stack negotiated, not the 20 bytes of an unknown MTU.
    QCOMPARE(app.device().maxFrameBytes(), std::optional(244));
}

void TestBluezApp::aSweepIsRecordedWithEverySampleTheBenchSent()
{
    AppOnBluez app(*m_rig);
    QVERIFY2(app.connect(), qPrintable(m_rig->logs()));
    QVERIFY(app.arm());
    AppState& state = app.state();
    app.startShortSweep();
    // Checked without waiting: the run has to be under way by the time startShortSweep() returns.
    QVERIFY(state.analyzing());
    // runTask() can be null, so it is tested before its status is read.
    QTRY_VERIFY_WITH_TIMEOUT(
        state.runTask() && state.runTask()->status() == RunTaskStatus::finished, eventDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(state.reports().size(), size_t(1), eventDeadlineMs);

    const ListedReport run = state.reports().front();
    QVERIFY(run->completed());
    const std::optional<AnalysisRun> stored = storedRun(app.reportPath(*run));
    QVERIFY(stored);
    QCOMPARE(stored->mode(), AnalyzeMode::sweep);
    QCOMPARE(stored->samples().count(), run->sampleCount());
    // Three seconds at the profile's 50 ms period, less what the start and end leave out.
    QVERIFY2(stored->samples().count() >= 40,
             qPrintable(QString::number(stored->samples().count())));
    // The highest step must have been reached, not just enough samples taken. The count check
    // above also ensures that max_element has an element to point at.
    const std::vector<double>& throttle = stored->samples().throttle;
    QVERIFY(*std::max_element(throttle.begin(), throttle.end()) > 90);

    // No sample was lost on the way from the stack: the application got every sample the
    // stand-in relayed to it, in order.
    const QList<qint64> relayed = m_rig->relayedSampleStamps();
    verifyNoSampleLost(relayed, app.receivedStamps);
}

void TestBluezApp::aProfileOfTwoHundredFiftyEightBytesIsSaved()
{
    AppOnBluez app(*m_rig);
    QVERIFY2(app.connect(), qPrintable(m_rig->logs()));

    // A name long enough for the creation frame to be 258 bytes: longer than one write of
    // the link's MTU can carry without a long write.
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    // The id is encoded into the frame, so the number of its digits is part of the 258 bytes.
    const qint64 id = app.device().nextCommandId() + 1;
    profile.id = profile.name = QStringLiteral("L");
    const qsizetype base =
        ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(CreateProfileCommand(profile), id))
            .size();
    // Keeps the padding below positive. With a base of 200, for example, 58 letters are added to
    // the name and the frame comes to 258 bytes.
    QVERIFY(base < 258);
    profile.id = profile.name = QStringLiteral("L") + QString(258 - base, QLatin1Char('x'));
    QCOMPARE(
        ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(CreateProfileCommand(profile), id))
            .size(),
        qsizetype(258));

    TaskProbe saving(app.state().saveProfile(profile));
    QTRY_VERIFY_WITH_TIMEOUT(saving.finished(), eventDeadlineMs);
    QVERIFY2(saving.succeeded(), qPrintable(saving.error()));
    // The list shown is the bench's own, read back after the save.
    const QList<MotorProfile>& profiles = app.state().profiles();
    QVERIFY(std::any_of(profiles.begin(), profiles.end(),
                        [&](const MotorProfile& kept) { return kept == profile; }));
    const bool framed = std::any_of(
        app.state().logs().begin(), app.state().logs().end(), [](const LogEntry& entry) {
            return entry.message.contains(QStringLiteral("create_profile #"));
        });
    QVERIFY(framed);

    // The bench outlives this test and restore() does not deal with profiles, so the long one is
    // taken off again here.
    TaskProbe removing(app.state().removeProfile(profile));
    QTRY_VERIFY_WITH_TIMEOUT(removing.finished(), eventDeadlineMs);
    QVERIFY2(removing.succeeded(), qPrintable(removing.error()));
}

void TestBluezApp::aFirmwareImageIsWritten()
{
    AppOnBluez app(*m_rig);
    QVERIFY2(app.connect(), qPrintable(m_rig->logs()));

    QByteArray image(6'000, '\0');
    // 31 is odd, so the pattern runs through all 256 byte values before it repeats: 7, 38, 69 and
    // so on. A block that is lost or swapped therefore changes the image, unless it is displaced
    // by a multiple of 256.
    for (qsizetype at = 0; at < image.size(); ++at)
        image[at] = char((at * 31 + 7) & 0xff);
    TaskProbe<bool> upload(app.state().ota().upload(image, QStringLiteral("bench-1.4.3.bin")));
    QTRY_VERIFY_WITH_TIMEOUT(upload.finished(), 60'000);
    QVERIFY2(upload.succeeded(), qPrintable(upload.error()));
    // The task can end without an error and still answer false, so the value is checked as well.
    QCOMPARE(upload.value(), std::optional(true));
    QVERIFY(!app.state().otaBusy());
    // The bench restarts on its new image and ends the link: until it has, the next test's
    // connection could be the one its restart ends.
    QTRY_VERIFY_WITH_TIMEOUT(!app.device().isConnected(), eventDeadlineMs);
}

void TestBluezApp::aLinkDroppedMidRunStopsTheProgramAndKeepsItsSamples()
{
    AppOnBluez app(*m_rig);
    QVERIFY2(app.connect(), qPrintable(m_rig->logs()));
    QVERIFY(app.arm());
    AppState& state = app.state();
    app.startShortSweep();
    // Ten samples at 50 ms take about half a second, so the link is dropped well inside the
    // three-second sweep with something already recorded.
    QTRY_VERIFY_WITH_TIMEOUT(state.runTask() && state.runTask()->sampleCount() > 10,
                             eventDeadlineMs);

    QVERIFY(m_rig->dropLink());
    QTRY_VERIFY_WITH_TIMEOUT(!app.device().isConnected(), eventDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(!state.analyzing(), eventDeadlineMs);
    // The task must say stopped, not finished, and the report below must be listed as not
    // completed while still holding its samples.
    QCOMPARE(state.runTask()->status(), RunTaskStatus::stopped);
    QTRY_COMPARE_WITH_TIMEOUT(state.reports().size(), size_t(1), eventDeadlineMs);
    const ListedReport run = state.reports().front();
    QVERIFY(!run->completed());
    QVERIFY(run->sampleCount() > 10);
    const std::optional<AnalysisRun> stored = storedRun(app.reportPath(*run));
    QVERIFY(stored);
    QCOMPARE(stored->samples().count(), run->sampleCount());
    verifyNoSampleLost(m_rig->relayedSampleStamps(), app.receivedStamps);
}

QTEST_GUILESS_MAIN(TestBluezApp)
#include "test_bluez_app.moc"
