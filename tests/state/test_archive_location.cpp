/*
 * Checks the text form of an archive's location, which is either a SQLite path or a PostgreSQL
 * address. The first table reads a text, compares the result with a location built field by field
 * and writes it back; the second holds texts that must be refused, each with a part of the message
 * expected. Both work on values alone, without opening a file or reaching a server.
 */
#include "domain/invalid_argument_exception.h"
#include "state/archive_location.h"

#include <QTest>

using namespace corvane;

namespace {

// An empty user is allowed and means the system's own. Unless a row asks for TLS, it is not
// required.
ArchiveLocation server(QString user, QString host, int port, QString database, bool tls = false)
{
    ArchiveLocation where;
    where.kind = ArchiveLocation::Kind::postgresql;
    where.user = std::move(user);
    where.host = std::move(host);
    where.port = port;
    where.database = std::move(database);
    where.requireTls = tls;
    return where;
}

// The kind is left at its default, so comparing with a parsed "sqlite:" text also shows that the
// default kind is a file.
ArchiveLocation file(QString path)
{
    ArchiveLocation where;
    where.sqlitePath = std::move(path);
    return where;
}

} // namespace

Q_DECLARE_METATYPE(ArchiveLocation)

class TestArchiveLocation : public QObject {
    Q_OBJECT

private slots:
    void readsAndWritesBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ArchiveLocation>("location");
        // Differs from the text read where a default was filled in: an address without a port is
        // written back with 5432.
        QTest::addColumn<QString>("written");
        QTest::newRow("a file") << "sqlite:/home/lab/runs.sqlite" << file("/home/lab/runs.sqlite")
                                << "sqlite:/home/lab/runs.sqlite";
        // The first colon alone ends the scheme, and later ones belong to the path:
        // "sqlite:runs:old.sqlite" gives "runs:old.sqlite".
        QTest::newRow("a relative file with a colon")
            << "sqlite:runs:old.sqlite" << file("runs:old.sqlite") << "sqlite:runs:old.sqlite";
        QTest::newRow("a server") << "postgresql://lab@db.example.org:5433/runs"
                                  << server("lab", "db.example.org", 5433, "runs")
                                  << "postgresql://lab@db.example.org:5433/runs";
        QTest::newRow("the default port")
            << "postgresql://lab@10.0.0.7/runs" << server("lab", "10.0.0.7", 5432, "runs")
            << "postgresql://lab@10.0.0.7:5432/runs";
        QTest::newRow("no user: the system's")
            << "postgresql://db:5432/runs" << server("", "db", 5432, "runs")
            << "postgresql://db:5432/runs";
        QTest::newRow("TLS required") << "postgresql://lab@db:5432/runs?sslmode=require"
                                      << server("lab", "db", 5432, "runs", true)
                                      << "postgresql://lab@db:5432/runs?sslmode=require";
    }

    void readsAndWritesBack()
    {
        QFETCH(QString, text);
        QFETCH(ArchiveLocation, location);
        QFETCH(QString, written);

        const ArchiveLocation parsed = ArchiveLocation::parse(text);

        QVERIFY(parsed == location);
        QCOMPARE(parsed.text(), written);
        // The written form must read back as the same location, as it is the form kept in the
        // preferences.
        QVERIFY(ArchiveLocation::parse(parsed.text()) == location);
    }

    void refusesWhatIsNoLocation_data()
    {
        QTest::addColumn<QString>("text");
        // A fragment is enough, so the rest of the message can be reworded without breaking the
        // row.
        QTest::addColumn<QString>("message");
        QTest::newRow("no scheme") << "/home/lab/runs.sqlite"
                                   << "neither sqlite:PATH nor";
        QTest::newRow("another database") << "mysql://lab@db/runs"
                                          << "neither sqlite:PATH nor";
        QTest::newRow("a file without a path") << "sqlite:"
                                               << "needs the path";
        QTest::newRow("a server without a database") << "postgresql://lab@db:5432/"
                                                     << "names no database";
        QTest::newRow("a server without a host") << "postgresql:///runs"
                                                 << "is not postgresql://";
        QTest::newRow("a password") << "postgresql://lab:secret@db:5432/runs"
                                    << "password has no place";
        // An option other than the one known is refused and not passed over, so a typing error
        // cannot quietly drop the demand for TLS.
        QTest::newRow("another option") << "postgresql://lab@db/runs?sslmode=disable"
                                        << "the only option is sslmode=require";
    }

    void refusesWhatIsNoLocation()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            ArchiveLocation::parse(text);
            // Reached when parse() accepts the text, which is the failure here.
            QFAIL("parsed");
        } catch (const InvalidArgumentException& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
            // Whatever the operator typed, the message never repeats a password.
            QVERIFY(!error.message().contains(QStringLiteral("secret")));
        }
    }
};

// The tests need no window, so a main without a GUI application will do.
QTEST_GUILESS_MAIN(TestArchiveLocation)
#include "test_archive_location.moc"
