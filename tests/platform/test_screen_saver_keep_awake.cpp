// The keep-awake on a private session bus (dbus-daemon), against a screen saver service of the
// test's own that records what it is asked; and with no service and no bus at all.

#include "platform/screen_saver_keep_awake.h"

#include <memory>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

// The longest wait, in milliseconds, for the daemon to start, speak or stop and for a D-Bus effect
// to show. The checks poll and go on as soon as the condition holds, so a passing run rarely waits
// this long.
constexpr int answerDeadlineMs = 5'000;

// A private bus that lets anyone own and call anything. Plain literals: moc reads this file.
const char busConfig[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

// The two texts handed to each keep-awake; the first test compares them with what arrives at the
// service, which also catches the arguments being swapped.
const QString application = QStringLiteral("Bench under test");
const QString reason = QStringLiteral("A motor is armed");

} // namespace

// What the desktop's service would be: hands out cookies and notes every call.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // One received call with the cookie handed out for it, so that a test can match a later
    // UnInhibit to its Inhibit.
    struct InhibitCall {
        QString application;
        QString reason;
        uint cookie;
    };

    QList<InhibitCall> inhibits;
    QList<uint> uninhibits;

public slots:
    // The slot name is the D-Bus method name, so its spelling is part of the interface. The cookie
    // comes from the number of earlier calls: the first call gets 7000, the second 7001, so a
    // cookie given back shows which call it belongs to.
    uint Inhibit(const QString& application, const QString& reason)
    {
        const uint cookie = 7000 + uint(inhibits.size());
        inhibits.append({application, reason, cookie});
        return cookie;
    }

    void UnInhibit(uint cookie) { uninhibits.append(cookie); }
};

// Each test makes its own keep-awake on a connection with its own name, while the fake service
// sits on the connection called "service". Both ends live in this process, so the service's slots
// run only while the event loop does; hence the polling checks after each hold() or release().
// Tests that need a service call offerService() first, and cleanup() takes it away again, so the
// tests for an absent service find none.
class TestScreenSaverKeepAwake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void holdInhibitsOnceAndReleaseGivesTheCookieBack();
    void releaseBeforeTheAnswerGivesTheCookieBackWhenItComes();
    void goingAwayGivesBackWhatIsHeld();
    void absentServiceHoldsNothingAndSaysSoOnce();
    void absentBusHoldsNothingAndSaysSoOnce();

private:
    // Static because Qt takes a plain function pointer as message handler; the counter and the
    // previous handler are static for the same reason.
    static void countLines(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void offerService();

    // Holds the bus configuration and the bus socket. Declared before the daemon, so it is
    // destroyed after it.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    // What the daemon printed at its start; every connection to the private bus is opened with it.
    QString m_address;
    // Null unless the running test has called offerService(), which is how cleanup() knows whether
    // there is anything to take down.
    std::unique_ptr<FakeScreenSaver> m_service;
    static inline int s_unavailableLines = 0;
    static inline QtMessageHandler s_previousHandler = nullptr;
};

void TestScreenSaverKeepAwake::initTestCase()
{
    // Skipping here, in initTestCase(), skips all the tests of the class.
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed (scripts/setup installs it)");
    QVERIFY(m_dir.isValid());
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Puts the temporary directory in place of %1, so the bus creates its socket there, apart from
    // the user's session bus.
    QVERIFY(config.write(QString::fromLatin1(busConfig).arg(m_dir.path()).toUtf8()) > 0);
    // Closing flushes the file; the daemon must find it complete when it starts.
    config.close();
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // Staying in the foreground keeps the daemon a direct child that terminate() can stop. The
    // address goes to descriptor 1, standard output, where it is read below.
    m_daemon.setArguments({QStringLiteral("--config-file=") + configPath,
                           QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
    m_daemon.start();
    QVERIFY(m_daemon.waitForStarted(answerDeadlineMs));
    // Started does not mean listening yet. The printed line is the sign that the address is known,
    // so nothing may connect before it has come.
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), answerDeadlineMs);
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    QVERIFY(!m_address.isEmpty());
    // Installed last, once the bus is up; cleanupTestCase() puts the previous handler back.
    s_previousHandler = qInstallMessageHandler(&TestScreenSaverKeepAwake::countLines);
}

void TestScreenSaverKeepAwake::cleanupTestCase()
{
    qInstallMessageHandler(s_previousHandler);
    // There may be no daemon to stop, as when the tests were skipped or it failed to start.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(answerDeadlineMs);
    }
}

void TestScreenSaverKeepAwake::countLines(QtMsgType type, const QMessageLogContext& context,
                                          const QString& text)
{
    // Comparing through QByteArray compares the characters, not the pointers. The whole category
    // is counted, whatever the severity or the text.
    if (QByteArray(context.category) == "corvane.platform.keepawake")
        ++s_unavailableLines;
    // Passes each line on, counted or not, so that the test log still shows it.
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}

void TestScreenSaverKeepAwake::init()
{
    // The counter is static and would otherwise carry the lines of one test into the next.
    s_unavailableLines = 0;
}

void TestScreenSaverKeepAwake::cleanup()
{
    if (!m_service)
        return;
    // Asking for a name already in use gives the existing connection, the one that owns the
    // service name and so can release it.
    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
    service.unregisterObject(QString::fromLatin1(ScreenSaverKeepAwake::objectPath));
    service.unregisterService(QString::fromLatin1(ScreenSaverKeepAwake::serviceName));
    // Destroyed only after the object has been taken off the bus, so no call can be routed to it
    // any more.
    m_service.reset();
}

void TestScreenSaverKeepAwake::offerService()
{
    m_service = std::make_unique<FakeScreenSaver>();
    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
    QVERIFY(service.isConnected());
    // The object goes up before the service name is claimed, so whoever sees the name also finds
    // the object. Exporting all slots makes Inhibit and UnInhibit callable from the bus.
    QVERIFY(service.registerObject(QString::fromLatin1(ScreenSaverKeepAwake::objectPath),
                                   m_service.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QString::fromLatin1(ScreenSaverKeepAwake::serviceName)));
}

void TestScreenSaverKeepAwake::holdInhibitsOnceAndReleaseGivesTheCookieBack()
{
    offerService();
    ScreenSaverKeepAwake keepAwake(QDBusConnection::connectToBus(m_address, QStringLiteral("a")),
                                   application, reason);
    keepAwake.hold();
    // Repeated while the first request is still unanswered, and again below once it is held;
    // neither may send a second Inhibit.
    keepAwake.hold();
    QTRY_VERIFY_WITH_TIMEOUT(keepAwake.isHeld(), answerDeadlineMs);
    keepAwake.hold();
    QCOMPARE(m_service->inhibits.size(), 1);
    QCOMPARE(m_service->inhibits.front().application, application);
    QCOMPARE(m_service->inhibits.front().reason, reason);

    keepAwake.release();
    // The hold ends at once on this side, while the UnInhibit call still has to travel, so the
    // service's list is polled below.
    QVERIFY(!keepAwake.isHeld());
    QTRY_COMPARE_WITH_TIMEOUT(m_service->uninhibits.size(), 1, answerDeadlineMs);
    QCOMPARE(m_service->uninhibits.front(), m_service->inhibits.front().cookie);
    // Nothing is held here, so nothing may be sent. A stray UnInhibit would upset the later check
    // that exactly two came and that the last carries the second cookie, 7001.
    keepAwake.release();

    // A second arming asks again and gets a cookie of its own.
    keepAwake.hold();
    QTRY_VERIFY_WITH_TIMEOUT(keepAwake.isHeld(), answerDeadlineMs);
    QCOMPARE(m_service->inhibits.size(), 2);
    keepAwake.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_service->uninhibits.size(), 2, answerDeadlineMs);
    QCOMPARE(m_service->uninhibits.back(), m_service->inhibits.back().cookie);
    QCOMPARE(s_unavailableLines, 0);
}

void TestScreenSaverKeepAwake::releaseBeforeTheAnswerGivesTheCookieBackWhenItComes()
{
    offerService();
    ScreenSaverKeepAwake keepAwake(QDBusConnection::connectToBus(m_address, QStringLiteral("b")),
                                   application, reason);
    keepAwake.hold();
    keepAwake.release(); // the service has not answered yet
    // The cookie is unknown when release() is called, so it can be given back only after the
    // answer arrives. Waiting for the UnInhibit runs the event loop that lets both calls through.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->uninhibits.size(), 1, answerDeadlineMs);
    QCOMPARE(m_service->inhibits.size(), 1);
    QCOMPARE(m_service->uninhibits.front(), m_service->inhibits.front().cookie);
    // The late answer must not turn into a hold.
    QVERIFY(!keepAwake.isHeld());
}

void TestScreenSaverKeepAwake::goingAwayGivesBackWhatIsHeld()
{
    offerService();
    // On the heap so that it can be destroyed in the middle of the test, while the service is
    // still there to record the call.
    auto keepAwake = std::make_unique<ScreenSaverKeepAwake>(
        QDBusConnection::connectToBus(m_address, QStringLiteral("c")), application, reason);
    keepAwake->hold();
    QTRY_VERIFY_WITH_TIMEOUT(keepAwake->isHeld(), answerDeadlineMs);
    keepAwake.reset();
    QTRY_COMPARE_WITH_TIMEOUT(m_service->uninhibits.size(), 1, answerDeadlineMs);
    QCOMPARE(m_service->uninhibits.front(), m_service->inhibits.front().cookie);
}

void TestScreenSaverKeepAwake::absentServiceHoldsNothingAndSaysSoOnce()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("d"));
    // Guards the premise: the bus works but nobody owns the name. It relies on cleanup() having
    // released the name after the earlier tests.
    QVERIFY(!bus.interface()->isServiceRegistered(
        QString::fromLatin1(ScreenSaverKeepAwake::serviceName)));
    ScreenSaverKeepAwake keepAwake(bus, application, reason);
    for (int arming = 0; arming < 3; ++arming) {
        keepAwake.hold();
        // The failure comes back as an answer too, so the request stays open until the event loop
        // has delivered it.
        QTRY_VERIFY_WITH_TIMEOUT(!keepAwake.isAsking(), answerDeadlineMs);
        QVERIFY(!keepAwake.isHeld());
        keepAwake.release();
    }
    // Three failed attempts by one object leave a single log line.
    QCOMPARE(s_unavailableLines, 1);
}

void TestScreenSaverKeepAwake::absentBusHoldsNothingAndSaysSoOnce()
{
    // The path lies in the test's own directory and no socket exists there, so the connection
    // fails.
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-such-bus")),
        QStringLiteral("nowhere"));
    QVERIFY(!noBus.isConnected());
    ScreenSaverKeepAwake keepAwake(noBus, application, reason);
    keepAwake.hold();
    // Checked without running the event loop: with no bus there is no answer to wait for, so
    // hold() must have given up before it returns.
    QVERIFY(!keepAwake.isAsking());
    QVERIFY(!keepAwake.isHeld());
    keepAwake.release();
    keepAwake.hold();
    QVERIFY(!keepAwake.isHeld());
    QCOMPARE(s_unavailableLines, 1);
}

QTEST_GUILESS_MAIN(TestScreenSaverKeepAwake)
#include "test_screen_saver_keep_awake.moc"
