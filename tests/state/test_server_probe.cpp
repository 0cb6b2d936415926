#include "platform/manual_clock.h"
#include "state/server_probe.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

ArchiveLocation serverAt(const QString& host, int port)
{
    ArchiveLocation where;
    where.kind = ArchiveLocation::Kind::postgresql;
    where.host = host;
    where.port = port;
    where.database = QStringLiteral("runs");
    where.user = QStringLiteral("lab");
    return where;
}

// A loopback port nothing listens on: taken, then given back.
int closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestServerProbe : public QObject {
    Q_OBJECT

private slots:
    void answersWhetherTheAddressTakesAConnection_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("a port that listens") << true;
        QTest::newRow("a port that refuses") << false;
    }

    void answersWhetherTheAddressTakesAConnection()
    {
        QFETCH(bool, listening);
        QTcpServer server;
        const int port = listening ? (server.listen(QHostAddress::LocalHost), server.serverPort())
                                   : closedPort();
        ManualClock clock;
        ServerProbe probe(clock);
        QSignalSpy answered(&probe, &ServerProbe::answered);

        probe.start(serverAt(QStringLiteral("127.0.0.1"), port));

        // A loopback answer may come before start() returns, or on the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10'000);
        QCOMPARE(answered.front().front().toBool(), listening);
    }

    // A host given as a folder is the server's unix socket in it, named by the port.
    void aFolderIsTheServersSocket()
    {
        QTemporaryDir folder;
        QLocalServer server;
        server.setSocketOptions(QLocalServer::WorldAccessOption);
        QVERIFY(server.listen(folder.filePath(QStringLiteral(".s.PGSQL.5433"))));
        ManualClock clock;
        ServerProbe probe(clock);
        QSignalSpy answered(&probe, &ServerProbe::answered);

        probe.start(serverAt(folder.path(), 5433));

        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10'000);
        QCOMPARE(answered.front().front().toBool(), true);
    }

    // An address that does not answer in time counts as down, once.
    void noAnswerInTimeIsDown()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        ManualClock clock;
        ServerProbe probe(clock);
        QSignalSpy answered(&probe, &ServerProbe::answered);

        probe.start(serverAt(QStringLiteral("127.0.0.1"), server.serverPort()));
        // Before the event loop has seen the connection.
        clock.advance(ServerProbe::timeoutMs);

        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.front().front().toBool(), false);
        QTest::qWait(50);
        QCOMPARE(answered.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestServerProbe)
#include "test_server_probe.moc"
