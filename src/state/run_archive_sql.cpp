/*
 * Keeps reports in an SQLite or PostgreSQL database through Qt's SQL module, with one body of code
 * for both: the dialect supplies the statements that differ. Opening connects, then creates the
 * schema or checks its version inside one transaction. Writing parses the reports, prepares two
 * INSERTs and runs them for each entry before a single COMMIT. Reading turns the query into WHERE
 * conditions with bound values and maps the rows found by column position. Failed statements
 * become ArchiveUnavailableException in one place, except for the rollback and the probe of the
 * connection, whose errors are not thrown.
 */
#include "run_archive_sql.h"

#include "archive_entry.h"
#include "archive_unavailable_exception.h"

#include <atomic>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

namespace corvane {

namespace {

// How long a writer waits for another one to finish before it gives up.
constexpr int sqliteBusyMs = 10000;
// In seconds, unlike the wait above. It bounds connecting only, not a statement that runs long
// once connected.
constexpr int postgresqlConnectSeconds = 5;

// rowOf() reads these by position, 0 for id to 16 for duration_seconds, so a column added or moved
// here has to be added or moved there too.
const QString rowColumns = QStringLiteral(
    "id, program, start_micros, test_name, device, kv, propeller_diameter_inch,"
    " propeller_pitch_inch, blades, cells, bench, headline_key, headline_value, completed,"
    " end_reason, sample_count, duration_seconds");

// Qt keeps connections in a registry shared by the whole process, and adding one under a name in
// use replaces the first. The counter gives two archives open at once different names, ending in 0
// and 1.
QString newConnectionName()
{
    // Atomic, so that archives opened on two threads at the same moment still get different
    // numbers.
    static std::atomic<int> next{0};
    return QStringLiteral("corvane-archive-%1").arg(next++);
}

// An absent value becomes a null variant that keeps T's type and binds as SQL's NULL; optionalOf()
// is the way back.
template <typename T> QVariant nullable(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant(QMetaType::fromType<T>());
}

// Qt binds a null text as SQL's NULL; an empty one is still text.
QVariant textOf(const QString& value)
{
    // This matters for bench and device: SQL by default counts NULLs in a unique key as different
    // from each other, so two copies of one run would not meet in ON CONFLICT.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

template <typename T> std::optional<T> optionalOf(const QVariant& value)
{
    // Asked first because converting a null variant gives 0, which would pass an unknown kv off as
    // a measured one.
    if (value.isNull())
        return std::nullopt;
    return value.value<T>();
}

qint64 microsAtStartOf(const QDate& day)
{
    // Midnight in the computer's local time zone, so the same day filter covers different instants
    // in different zones. Milliseconds times 1000 match the unit of start_micros.
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch() * 1000;
}

// Whole milliseconds only: 1999 microseconds become 1 ms. The result serves for showing a start,
// not for finding a run again by its exact start_micros.
QDateTime startOf(qint64 micros)
{
    return QDateTime::fromMSecsSinceEpoch(micros / 1000);
}

// The words of a search, as both backends' text indexes cut text: runs of letters and digits.
QStringList searchWords(const QString& search)
{
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    // "bench-2, 5.1" gives bench, 2, 5 and 1. Text of nothing but punctuation gives no words, and
    // the search then filters nothing.
    return search.split(separators, Qt::SkipEmptyParts);
}

// The condition and the values of its placeholders that a query's filters make.
struct Filter {
    // Placeholders are bound by position, so the two lists grow together: a condition and its
    // value are appended in the same step.
    QStringList conditions;
    QVariantList values;

    Filter(const ArchiveQuery& query, const ArchiveDialect& dialect)
    {
        // An empty value means no filter on that column. The column name goes into the SQL text,
        // as a placeholder cannot stand for one, and comes from the literals below; the value
        // itself is bound.
        const auto equal = [this](const char* column, const QString& value) {
            if (value.isEmpty())
                return;
            conditions << QStringLiteral("%1 = ?").arg(QLatin1String(column));
            values << value;
        };
        equal("program", query.program);
        equal("device", query.device);
        equal("bench", query.bench);
        if (query.since) {
            conditions << QStringLiteral("start_micros >= ?");
            values << microsAtStartOf(*query.since);
        }
        if (query.until) {
            conditions << QStringLiteral("start_micros < ?");
            // The last day counts in full: with since and until both 5 May, runs match from 5 May
            // 00:00 up to, but not including, 6 May 00:00. Adding a calendar day also holds when a
            // clock change makes that day 23 or 25 hours long.
            values << microsAtStartOf(query.until->addDays(1));
        }
        if (const QStringList words = searchWords(query.search); !words.isEmpty()) {
            conditions << dialect.searchCondition;
            values << dialect.searchTerms(words);
        }
    }

    QString where() const
    {
        // The leading space is needed because callers append this directly to the table's name;
        // without conditions nothing is appended and every run matches.
        return conditions.isEmpty()
                   ? QString()
                   : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }

    // Call it before binding anything that stands later in the statement, as find() does with
    // LIMIT and OFFSET.
    void bindTo(QSqlQuery& statement) const
    {
        for (const QVariant& value : values)
            statement.addBindValue(value);
    }
};

// The statement must stand on a row and have selected rowColumns in that order.
ArchivedRun rowOf(const QSqlQuery& found)
{
    ArchivedRun row;
    row.id = found.value(0).toLongLong();
    row.program = found.value(1).toString();
    row.start = startOf(found.value(2).toLongLong());
    row.testName = found.value(3).toString();
    row.device = found.value(4).toString();
    row.kv = optionalOf<double>(found.value(5));
    row.propellerDiameterInch = optionalOf<double>(found.value(6));
    row.propellerPitchInch = optionalOf<double>(found.value(7));
    row.blades = optionalOf<int>(found.value(8));
    row.cells = optionalOf<int>(found.value(9));
    row.bench = found.value(10).toString();
    row.headlineKey = found.value(11).toString();
    row.headlineValue = optionalOf<double>(found.value(12));
    row.completed = found.value(13).toInt() != 0;
    row.endReason = found.value(14).toString();
    row.sampleCount = found.value(15).toLongLong();
    row.durationSeconds = found.value(16).toDouble();
    return row;
}

} // namespace

std::unique_ptr<RunArchive> RunArchive::open(const ArchiveLocation& where)
{
    return std::make_unique<SqlRunArchive>(where);
}

SqlRunArchive::SqlRunArchive(const ArchiveLocation& where)
    : m_where(where), m_dialect(ArchiveDialect::of(where.kind)), m_connection(newConnectionName())
{
    try {
        connect();
        prepareSchema();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the name is taken out of Qt's
        // registry here. connect()'s own handle is already gone by then, as removeDatabase()
        // needs.
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
}

SqlRunArchive::~SqlRunArchive()
{
    // The false keeps Qt from reopening a closed connection just to close it. The handle is a
    // temporary that ends with this statement, so none is left when the name is removed.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void SqlRunArchive::connect()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect.driver, m_connection);
    if (m_where.kind == ArchiveLocation::Kind::sqlite) {
        // SQLite creates a missing database file but not the folders above it.
        const QString folder = QFileInfo(m_where.sqlitePath).absolutePath();
        if (!QDir().mkpath(folder))
            throw ArchiveUnavailableException({ArchiveFailure::Kind::unreachable, m_where.text(),
                                               QStringLiteral("cannot create %1").arg(folder), 0});
        db.setDatabaseName(m_where.sqlitePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(sqliteBusyMs));
    } else {
        db.setHostName(m_where.host);
        db.setPort(m_where.port);
        db.setDatabaseName(m_where.database);
        db.setUserName(m_where.user);
        // Qt's PostgreSQL driver takes its options as one text, separated by semicolons. When TLS
        // is not required, no sslmode is set and libpq decides.
        QString options = QStringLiteral("connect_timeout=%1").arg(postgresqlConnectSeconds);
        if (m_where.requireTls)
            options += QStringLiteral(";sslmode=require");
        db.setConnectOptions(options);
    }
    // SQLite keeps its default journal: switching a file to another needs it to itself, and
    // fails, without waiting, while a second program opens it.
    if (!db.open())
        fail(ArchiveFailure::Kind::unreachable, db.lastError());
}

void SqlRunArchive::prepareSchema()
{
    // Looking for the table and creating the schema share one transaction, so a creation that
    // fails halfway leaves nothing behind for the next start to mistake for a whole schema.
    runAll(m_dialect.beginSchemaChange, ArchiveFailure::Kind::unreachable);
    try {
        const bool exists = QSqlDatabase::database(m_connection, false)
                                .tables()
                                .contains(QStringLiteral("archive_schema"));
        if (!exists) {
            runAll(m_dialect.createSchema, ArchiveFailure::Kind::refused);
        } else if (const int version = storedSchemaVersion();
                   version != ArchiveDialect::schemaVersion) {
            // No earlier version was ever released, so any other is either newer or a
            // table that only shares the name.
            if (version > ArchiveDialect::schemaVersion)
                throw ArchiveUnavailableException(
                    {ArchiveFailure::Kind::newerSchema, m_where.text(), {}, version});
            throw ArchiveUnavailableException({ArchiveFailure::Kind::unreachable, m_where.text(),
                                               QStringLiteral("archive_schema holds no version"),
                                               version});
        }
        // Needed when the schema was already there too, since it ends the transaction begun above.
        run(QStringLiteral("COMMIT"), ArchiveFailure::Kind::refused);
    } catch (...) {
        // Its own failure is ignored, so the error thrown on is the one that stopped the work.
        rollBack();
        throw;
    }
}

int SqlRunArchive::storedSchemaVersion() const
{
    QSqlQuery found = run(QStringLiteral("SELECT MAX(version) FROM archive_schema"),
                          ArchiveFailure::Kind::unreachable);
    // MAX gives exactly one row even for an empty table. Its value is then NULL, which toInt()
    // turns into 0.
    found.next();
    return found.value(0).toInt();
}

// Runs `write` between the dialect's begin and COMMIT and gives its result only once the commit
// went through. A failure to begin is thrown as it is, outside the try.
template <typename Write> auto SqlRunArchive::inTransaction(Write write)
{
    runAll(m_dialect.beginWrite, ArchiveFailure::Kind::unreachable);
    try {
        auto written = write();
        run(QStringLiteral("COMMIT"), ArchiveFailure::Kind::refused);
        return written;
    } catch (const ArchiveUnavailableException& error) {
        // Has to come before answers(): after a failed statement PostgreSQL refuses all others
        // until the rollback, so a live server would look gone.
        rollBack();
        // A server that went away fails a statement like any refusal: only a question it
        // cannot answer either tells the two apart.
        if (error.failure().kind == ArchiveFailure::Kind::refused && !answers()) {
            // Only the kind changes; the text of the first error stays, as it says more than the
            // failed probe.
            ArchiveFailure gone = error.failure();
            gone.kind = ArchiveFailure::Kind::unreachable;
            throw ArchiveUnavailableException(gone);
        }
        throw;
    }
}

bool SqlRunArchive::answers() const
{
    return QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("SELECT 1"));
}

ArchivePut SqlRunArchive::put(const QByteArray& reportJson)
{
    // putAll() gives one result for each report, so a batch of one has a front.
    return putAll({reportJson}).front();
}

std::vector<ArchivePut> SqlRunArchive::putAll(const std::vector<QByteArray>& reportsJson)
{
    // Every report is read before anything is written: a batch with one report that is not a
    // run changes nothing.
    std::vector<ArchiveEntry> entries;
    entries.reserve(reportsJson.size());
    for (const QByteArray& reportJson : reportsJson)
        entries.push_back(ArchiveEntry::of(reportJson));
    // Prepared once for the batch, and outside the transaction: PostgreSQL lets a prepared
    // statement go only while the transaction it failed in is no longer there.
    Insertion statements = insertion();
    // Results come in the order of the reports. An empty batch begins and commits a transaction
    // that writes nothing, and gives an empty list.
    return inTransaction([&] {
        std::vector<ArchivePut> puts;
        puts.reserve(entries.size());
        for (const ArchiveEntry& entry : entries)
            puts.push_back(insert(statements, entry));
        return puts;
    });
}

// The sixteen columns are rowColumns without id, which the database assigns. insert() binds its
// values in this same order.
SqlRunArchive::Insertion SqlRunArchive::insertion() const
{
    // A run already there gives no id back, and its report is left as it was.
    return {prepared(QStringLiteral("INSERT INTO runs (program, start_micros, test_name, device,"
                                    " kv, propeller_diameter_inch, propeller_pitch_inch, blades,"
                                    " cells, bench, headline_key, headline_value, completed,"
                                    " end_reason, sample_count, duration_seconds)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                    " ON CONFLICT (start_micros, bench, device) DO NOTHING"
                                    " RETURNING id"),
                     ArchiveFailure::Kind::unreachable),
            prepared(QStringLiteral("INSERT INTO run_reports (run_id, report) VALUES (?, ?)"),
                     ArchiveFailure::Kind::unreachable)};
}

// Runs inside the transaction of putAll(), reusing its statements. When a batch holds the same run
// twice, the second meets the first one's row and gives alreadyThere.
ArchivePut SqlRunArchive::insert(Insertion& statements, const ArchiveEntry& entry)
{
    QSqlQuery& statement = statements.run;
    const ArchivedRun& row = entry.row;
    int position = 0;
    // Every position is bound anew for each entry, absent values as NULL, so nothing of the
    // previous run remains in the reused statement.
    for (const QVariant& value :
         {textOf(row.program), QVariant(entry.startMicros), textOf(row.testName),
          textOf(row.device), nullable(row.kv), nullable(row.propellerDiameterInch),
          nullable(row.propellerPitchInch), nullable(row.blades), nullable(row.cells),
          textOf(row.bench), textOf(row.headlineKey), nullable(row.headlineValue),
          QVariant(row.completed ? 1 : 0), textOf(row.endReason), QVariant(row.sampleCount),
          QVariant(row.durationSeconds)})
        statement.bindValue(position++, value);
    run(statement, ArchiveFailure::Kind::refused);
    // Read before finish(), which discards the result.
    const std::optional<QVariant> id =
        statement.next() ? std::optional(statement.value(0)) : std::nullopt;
    // SQLite commits nothing while a statement is still open.
    statement.finish();
    if (!id)
        return ArchivePut::alreadyThere;
    statements.report.bindValue(0, *id);
    statements.report.bindValue(1, entry.reportJson);
    run(statements.report, ArchiveFailure::Kind::refused);
    statements.report.finish();
    return ArchivePut::added;
}

std::vector<ArchivedRun> SqlRunArchive::find(const ArchiveQuery& query) const
{
    const Filter filter(query, m_dialect);
    // Runs with the same start are ordered by id, which gives pages a fixed order; otherwise a run
    // could show up on two pages or on none.
    QSqlQuery found = prepared(QStringLiteral("SELECT %1 FROM runs%2"
                                              " ORDER BY start_micros DESC, id DESC"
                                              " LIMIT ? OFFSET ?")
                                   .arg(rowColumns, filter.where()),
                               ArchiveFailure::Kind::unreachable);
    filter.bindTo(found);
    // A negative LIMIT means no limit to SQLite and is an error to PostgreSQL; raised to 0 it
    // gives no rows on both.
    found.addBindValue(std::max(query.limit, 0));
    found.addBindValue(std::max(query.offset, 0));
    // Set before the statement runs, as Qt requires; it spares caching rows that are read once,
    // front to back.
    found.setForwardOnly(true);
    run(found, ArchiveFailure::Kind::unreachable);
    std::vector<ArchivedRun> rows;
    while (found.next())
        rows.push_back(rowOf(found));
    return rows;
}

int SqlRunArchive::count(const ArchiveQuery& query) const
{
    const Filter filter(query, m_dialect);
    QSqlQuery found = prepared(QStringLiteral("SELECT COUNT(*) FROM runs%1").arg(filter.where()),
                               ArchiveFailure::Kind::unreachable);
    filter.bindTo(found);
    run(found, ArchiveFailure::Kind::unreachable);
    // COUNT always gives one row, with 0 when nothing matches, so the result of next() needs no
    // check.
    found.next();
    return found.value(0).toInt();
}

QByteArray SqlRunArchive::reportJson(qint64 id) const
{
    QSqlQuery found = prepared(QStringLiteral("SELECT report FROM run_reports WHERE run_id = ?"),
                               ArchiveFailure::Kind::unreachable);
    found.addBindValue(id);
    run(found, ArchiveFailure::Kind::unreachable);
    if (!found.next())
        throw ArchivedRunMissingException(id);
    return found.value(0).toByteArray();
}

QStringList SqlRunArchive::programs() const
{
    return distinct("program");
}

QStringList SqlRunArchive::devices() const
{
    return distinct("device");
}

QStringList SqlRunArchive::benches() const
{
    return distinct("bench");
}

// Empty values are left out because a filter reads an empty text as no filter. The one arg() call
// fills all three places, and the column comes from the literals above, never from input. The
// order is that of the database's collation.
QStringList SqlRunArchive::distinct(const char* column) const
{
    QSqlQuery found = run(QStringLiteral("SELECT DISTINCT %1 FROM runs WHERE %1 <> '' ORDER BY %1")
                              .arg(QLatin1String(column)),
                          ArchiveFailure::Kind::unreachable);
    QStringList values;
    while (found.next())
        values << found.value(0).toString();
    return values;
}

// `kind` is how a failure is reported: callers pass unreachable for reads and preparation, and
// refused where the database may turn down the data itself.
QSqlQuery SqlRunArchive::prepared(const QString& statement, ArchiveFailure::Kind kind) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(statement))
        fail(kind, query.lastError());
    return query;
}

void SqlRunArchive::run(QSqlQuery& statement, ArchiveFailure::Kind kind) const
{
    if (!statement.exec())
        fail(kind, statement.lastError());
}

QSqlQuery SqlRunArchive::run(const QString& statement, ArchiveFailure::Kind kind) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(statement))
        fail(kind, query.lastError());
    return query;
}

void SqlRunArchive::runAll(const QStringList& statements, ArchiveFailure::Kind kind) const
{
    // run() throws on failure, so the statements after a failed one are not tried.
    for (const QString& statement : statements)
        run(statement, kind);
}

void SqlRunArchive::rollBack() const
{
    // Nothing more can be done when the connection is gone: the server rolls back for it.
    QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("ROLLBACK"));
}

// Always throws, which is why its callers go on without a return or an else after it.
void SqlRunArchive::fail(ArchiveFailure::Kind kind, const QSqlError& error) const
{
    // A lost connection is unreachable whatever was being done.
    if (error.type() == QSqlError::ConnectionError)
        kind = ArchiveFailure::Kind::unreachable;
    // The server's text comes in indented lines: one line reads the same in a notice, a
    // tooltip, the log and the terminal.
    throw ArchiveUnavailableException({kind, m_where.text(), error.text().simplified(), 0});
}

} // namespace corvane
