#include "archive_dialect.h"

namespace corvane {

namespace {

// The index columns, in the order both backends declare them, in the backend's own names of
// a real and a 64-bit integer.
QString runsColumns(const QString& real, const QString& big)
{
    return QStringLiteral("program TEXT NOT NULL,"
                          " start_micros %2 NOT NULL,"
                          " test_name TEXT NOT NULL,"
                          " device TEXT NOT NULL,"
                          " kv %1,"
                          " propeller_diameter_inch %1,"
                          " propeller_pitch_inch %1,"
                          " blades INTEGER,"
                          " cells INTEGER,"
                          " bench TEXT NOT NULL,"
                          " headline_key TEXT NOT NULL,"
                          " headline_value %1,"
                          " completed INTEGER NOT NULL,"
                          " end_reason TEXT NOT NULL,"
                          " sample_count %2 NOT NULL,"
                          " duration_seconds %1 NOT NULL,")
        .arg(real, big);
}

QStringList filterIndexes()
{
    return {
        QStringLiteral("CREATE INDEX runs_by_program ON runs (program, start_micros)"),
        QStringLiteral("CREATE INDEX runs_by_device ON runs (device, start_micros)"),
        QStringLiteral("CREATE INDEX runs_by_bench ON runs (bench, start_micros)"),
    };
}

// The reports themselves apart from the index, so that a search walks small rows only.
QString reportsTable(const QString& big, const QString& bytes)
{
    return QStringLiteral("CREATE TABLE run_reports (run_id %1 PRIMARY KEY REFERENCES runs (id),"
                          " report %2 NOT NULL)")
        .arg(big, bytes);
}

QStringList versionTable()
{
    return {
        QStringLiteral("CREATE TABLE archive_schema (version INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO archive_schema (version) VALUES (%1)")
            .arg(ArchiveDialect::schemaVersion),
    };
}

QString quotedPrefixes(const QStringList& words)
{
    QStringList terms;
    for (const QString& word : words)
        terms << QStringLiteral("\"%1\"*").arg(word);
    return terms.join(QLatin1Char(' '));
}

QString lexemePrefixes(const QStringList& words)
{
    QStringList terms;
    for (const QString& word : words)
        terms << QStringLiteral("%1:*").arg(word);
    return terms.join(QStringLiteral(" & "));
}

ArchiveDialect sqlite()
{
    QStringList schema = versionTable();
    schema << QStringLiteral("CREATE TABLE runs (id INTEGER PRIMARY KEY, %1"
                             " UNIQUE (start_micros, bench, device))")
                  .arg(runsColumns(QStringLiteral("REAL"), QStringLiteral("INTEGER")))
           << reportsTable(QStringLiteral("INTEGER"), QStringLiteral("BLOB"))
           << filterIndexes()
           // The archive only ever gains runs, so the text index only follows insertions.
           << QStringLiteral("CREATE VIRTUAL TABLE runs_text USING fts5(test_name, device, bench,"
                             " content='runs', content_rowid='id')")
           << QStringLiteral("CREATE TRIGGER runs_text_follows AFTER INSERT ON runs BEGIN"
                             " INSERT INTO runs_text (rowid, test_name, device, bench)"
                             " VALUES (new.id, new.test_name, new.device, new.bench); END");
    // Taking the write lock at the start, not at the first write, lets a second writer wait
    // its turn instead of failing on a lock it could not upgrade.
    const QStringList begin{QStringLiteral("BEGIN IMMEDIATE")};
    return {QStringLiteral("QSQLITE"),
            begin,
            begin,
            schema,
            QStringLiteral("id IN (SELECT rowid FROM runs_text WHERE runs_text MATCH ?)"),
            quotedPrefixes};
}

ArchiveDialect postgresql()
{
    QStringList schema = versionTable();
    schema << QStringLiteral(
                  "CREATE TABLE runs (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, %1"
                  " search_text TSVECTOR GENERATED ALWAYS AS (to_tsvector('simple',"
                  " test_name || ' ' || device || ' ' || bench)) STORED,"
                  " UNIQUE (start_micros, bench, device))")
                  .arg(runsColumns(QStringLiteral("DOUBLE PRECISION"), QStringLiteral("BIGINT")))
           << reportsTable(QStringLiteral("BIGINT"), QStringLiteral("BYTEA")) << filterIndexes()
           << QStringLiteral("CREATE INDEX runs_by_text ON runs USING GIN (search_text)");
    // Two programs opening a new shared archive at once would both create its tables; the
    // lock makes the second one wait and then find them.
    return {QStringLiteral("QPSQL"),
            {QStringLiteral("BEGIN")},
            {QStringLiteral("BEGIN"), QStringLiteral("SELECT pg_advisory_xact_lock(7037137)")},
            schema,
            QStringLiteral("search_text @@ to_tsquery('simple', ?)"),
            lexemePrefixes};
}

} // namespace

const ArchiveDialect& ArchiveDialect::of(ArchiveLocation::Kind kind)
{
    static const ArchiveDialect sqliteDialect = sqlite();
    static const ArchiveDialect postgresqlDialect = postgresql();
    return kind == ArchiveLocation::Kind::sqlite ? sqliteDialect : postgresqlDialect;
}

} // namespace corvane
