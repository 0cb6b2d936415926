#include "archive_location.h"

#include "domain/invalid_argument_exception.h"

#include <QUrl>
#include <QUrlQuery>

namespace corvane {

namespace {

const QString sqlitePrefix = QStringLiteral("sqlite:");
const QString postgresqlScheme = QStringLiteral("postgresql");
const QString tlsMode = QStringLiteral("require");

// Being noreturn lets parse() end in a call to this without a return value.
[[noreturn]] void refuseLocation(const QString& message)
{
    throw InvalidArgumentException(QStringLiteral("archive"), message);
}

ArchiveLocation postgresqlAt(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != postgresqlScheme || url.host().isEmpty())
        refuseLocation(QStringLiteral("%1 is not postgresql://USER@HOST:PORT/DB").arg(text));
    if (!url.password().isEmpty())
        refuseLocation(
            QStringLiteral("a password has no place in the archive's address: the server's "
                           "password file or service file supplies it"));
    // The defaults of the struct count here: an address without a port keeps 5432, and one without
    // a query keeps requireTls false.
    ArchiveLocation where;
    where.kind = ArchiveLocation::Kind::postgresql;
    where.host = url.host();
    where.port = url.port(where.port);
    where.user = url.userName();
    where.database = url.path().mid(1);
    // The path has lost its leading slash: /runs gives runs, a bare / gives nothing, and /a/b
    // gives a/b, which is refused.
    if (where.database.isEmpty() || where.database.contains(QLatin1Char('/')))
        refuseLocation(
            QStringLiteral("%1 names no database (postgresql://USER@HOST:PORT/DB)").arg(text));
    const QUrlQuery query(url);
    // An unknown option is refused rather than ignored, so sslmode=disable throws instead of
    // quietly connecting some other way.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key != QStringLiteral("sslmode") || value != tlsMode)
            refuseLocation(
                QStringLiteral("%1=%2: the only option is sslmode=require").arg(key, value));
        where.requireTls = true;
    }
    return where;
}

} // namespace

ArchiveLocation ArchiveLocation::parse(const QString& text)
{
    if (text.startsWith(sqlitePrefix)) {
        ArchiveLocation where;
        where.sqlitePath = text.mid(sqlitePrefix.size());
        if (where.sqlitePath.isEmpty())
            refuseLocation(QStringLiteral("sqlite: needs the path of the archive's file"));
        return where;
    }
    if (text.startsWith(postgresqlScheme + QStringLiteral("://")))
        return postgresqlAt(text);
    refuseLocation(
        QStringLiteral("%1 is neither sqlite:PATH nor postgresql://USER@HOST:PORT/DB").arg(text));
}

QString ArchiveLocation::text() const
{
    if (kind == Kind::sqlite)
        return sqlitePrefix + sqlitePath;
    QUrl url;
    url.setScheme(postgresqlScheme);
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(QLatin1Char('/') + database);
    if (requireTls)
        url.setQuery(QStringLiteral("sslmode=") + tlsMode);
    // Full encoding keeps the text parseable: an @ inside the user name is written as %40 and does
    // not end the user part early.
    return url.toString(QUrl::FullyEncoded);
}

} // namespace corvane
