#pragma once

#include "domain/analysis_run.h"
#include "state/archive_location.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QVersionNumber>

// The backends the archive's tests run against: a SQLite file in a folder of the test's own,
// and a PostgreSQL cluster of its own, made with initdb in a temporary folder and listening
// on a socket there and on a free port of 127.0.0.1, stopped when the tests end. No system
// service is used.
namespace corvane::testing {

// A private PostgreSQL cluster, or why there is none (then every PostgreSQL test fails with
// that reason: the machine is set up to have one).
class PostgresCluster {
public:
    PostgresCluster()
    {
        m_bin = serverBinaries();
        if (m_bin.isEmpty()) {
            m_error = QStringLiteral("no PostgreSQL server binaries (initdb, pg_ctl) under "
                                     "/usr/lib/postgresql/*/bin: scripts/setup installs them");
            return;
        }
        m_port = freePort();
        if (m_port == 0) {
            m_error = QStringLiteral("no free port on 127.0.0.1 for the server");
            return;
        }
        if (!m_folder.isValid() || !handToServerUser(m_folder.path())) {
            m_error = QStringLiteral("cannot prepare %1 for the server").arg(m_folder.path());
            return;
        }
        if (!asServer(QStringLiteral("initdb"),
                      {QStringLiteral("-D"), dataFolder(), QStringLiteral("-U"), superuser,
                       QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"),
                       QStringLiteral("-E"), QStringLiteral("UTF8"),
                       QStringLiteral("--locale=C.UTF-8")}))
            return;
        start();
    }

    ~PostgresCluster()
    {
        if (m_running)
            stop();
    }

    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool running() const { return m_running; }
    const QString& error() const { return m_error; }

    bool start()
    {
        m_running = asServer(
            QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), dataFolder(), QStringLiteral("-w"), QStringLiteral("-l"),
             QDir(m_folder.path()).filePath(QStringLiteral("server.log")), QStringLiteral("-o"),
             QStringLiteral("-c listen_addresses='127.0.0.1' -c port=%1 "
                            "-c unix_socket_directories='%2' -c fsync=off")
                 .arg(m_port)
                 .arg(m_folder.path()),
             QStringLiteral("start")});
        return m_running;
    }

    bool stop()
    {
        const bool stopped =
            asServer(QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), dataFolder(), QStringLiteral("-m"),
                      QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
        m_running = !stopped;
        return stopped;
    }

    // Runs SQL as the superuser in `database`; false, with error() saying why, when it failed.
    bool sql(const QString& statement, const QString& database = QStringLiteral("postgres"))
    {
        QProcess psql;
        psql.start(QDir(m_bin).filePath(QStringLiteral("psql")),
                   {QStringLiteral("-h"), m_folder.path(), QStringLiteral("-p"),
                    QString::number(m_port), QStringLiteral("-U"), superuser, QStringLiteral("-d"),
                    database, QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                    QStringLiteral("-q"), QStringLiteral("-c"), statement});
        return finished(psql, QStringLiteral("psql"));
    }

    // A new, empty database and where the archive in it is, reached as `user`.
    std::optional<ArchiveLocation> freshDatabase(const QString& user = superuser)
    {
        const QString name = QStringLiteral("archive_%1").arg(++m_databases);
        if (!sql(QStringLiteral("CREATE DATABASE %1").arg(name)))
            return std::nullopt;
        return locationOf(name, user);
    }

    ArchiveLocation locationOf(const QString& database, const QString& user = superuser) const
    {
        ArchiveLocation where;
        where.kind = ArchiveLocation::Kind::postgresql;
        // A folder for a host is where libpq looks for the server's socket.
        where.host = m_folder.path();
        where.port = m_port;
        where.database = database;
        where.user = user;
        return where;
    }

    // The same database over TCP, for what takes the archive's address as text.
    ArchiveLocation tcpLocationOf(const QString& database, const QString& user = superuser) const
    {
        ArchiveLocation where = locationOf(database, user);
        where.host = QStringLiteral("127.0.0.1");
        return where;
    }

    static inline const QString superuser = QStringLiteral("postgres");

private:
    // A port no one listens on now; 0 when none could be had.
    static int freePort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool bound =
            probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (probe >= 0)
            ::close(probe);
        return bound ? ntohs(address.sin_port) : 0;
    }

    // The newest installed server's binaries.
    static QString serverBinaries()
    {
        const QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        found.removeIf([&](const QString& version) {
            return !QFile::exists(versions.filePath(version + QStringLiteral("/bin/initdb")));
        });
        if (found.isEmpty())
            return {};
        const auto newest = std::max_element(found.begin(), found.end(), [](auto& a, auto& b) {
            return QVersionNumber::fromString(a) < QVersionNumber::fromString(b);
        });
        return versions.filePath(*newest + QStringLiteral("/bin"));
    }

    // The server refuses to run as root: as root, the cluster belongs to the Debian
    // package's own user.
    static bool runningAsRoot() { return ::geteuid() == 0; }

    bool handToServerUser(const QString& folder)
    {
        if (!runningAsRoot())
            return true;
        const passwd* user = ::getpwnam(superuser.toUtf8().constData());
        if (!user) {
            m_error = QStringLiteral("running as root, and there is no user %1 to run the server "
                                     "as: scripts/setup installs postgresql, which makes it")
                          .arg(superuser);
            return false;
        }
        return ::chown(QFile::encodeName(folder).constData(), user->pw_uid, user->pw_gid) == 0;
    }

    bool asServer(const QString& tool, QStringList arguments)
    {
        QProcess process;
        QString program = QDir(m_bin).filePath(tool);
        if (runningAsRoot()) {
            arguments.prepend(program);
            arguments.prepend(QStringLiteral("--"));
            arguments.prepend(superuser);
            arguments.prepend(QStringLiteral("-u"));
            program = QStringLiteral("runuser");
        }
        process.start(program, arguments);
        return finished(process, tool);
    }

    bool finished(QProcess& process, const QString& tool)
    {
        if (process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0)
            return true;
        m_error = QStringLiteral("%1 failed: %2 %3")
                      .arg(tool, process.errorString(),
                           QString::fromUtf8(process.readAllStandardError()));
        return false;
    }

    QString dataFolder() const { return QDir(m_folder.path()).filePath(QStringLiteral("data")); }

    QTemporaryDir m_folder;
    QString m_bin;
    QString m_error;
    bool m_running = false;
    int m_port = 0;
    int m_databases = 0;
};

} // namespace corvane::testing
