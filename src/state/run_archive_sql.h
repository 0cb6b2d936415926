#pragma once

#include "archive_dialect.h"
#include "domain/archive_failure.h"
#include "run_archive.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

class QSqlError;

namespace corvane {

struct ArchiveEntry;

// The run archive over one Qt SQL connection, SQLite or PostgreSQL by its dialect. Opening
// creates the schema in an empty database and refuses one made by a newer version.
class SqlRunArchive : public RunArchive {
public:
    explicit SqlRunArchive(const ArchiveLocation& where);
    ~SqlRunArchive() override;
    SqlRunArchive(const SqlRunArchive&) = delete;
    SqlRunArchive& operator=(const SqlRunArchive&) = delete;

    ArchivePut put(const QByteArray& reportJson) override;
    std::vector<ArchivePut> putAll(const std::vector<QByteArray>& reportsJson) override;
    std::vector<ArchivedRun> find(const ArchiveQuery& query) const override;
    int count(const ArchiveQuery& query) const override;
    QByteArray reportJson(qint64 id) const override;
    QStringList programs() const override;
    QStringList devices() const override;
    QStringList benches() const override;

private:
    void connect();
    void prepareSchema();
    int storedSchemaVersion() const;
    // The statements that put a run in: its index row, then its report.
    struct Insertion {
        QSqlQuery run;
        QSqlQuery report;
    };
    Insertion insertion() const;
    ArchivePut insert(Insertion& statements, const ArchiveEntry& entry);
    QStringList distinct(const char* column) const;
    // A statement prepared on this connection.
    QSqlQuery prepared(const QString& statement, ArchiveFailure::Kind kind) const;
    // Runs a prepared statement, or a plain one, throwing `kind` with the database's words
    // when it fails.
    void run(QSqlQuery& statement, ArchiveFailure::Kind kind) const;
    QSqlQuery run(const QString& statement, ArchiveFailure::Kind kind) const;
    void runAll(const QStringList& statements, ArchiveFailure::Kind kind) const;
    // Runs `write` in a transaction of its own, rolled back when it throws.
    template <typename Write> auto inTransaction(Write write);
    void rollBack() const;
    bool answers() const;
    [[noreturn]] void fail(ArchiveFailure::Kind kind, const QSqlError& error) const;

    ArchiveLocation m_where;
    const ArchiveDialect& m_dialect;
    QString m_connection;
};

} // namespace corvane
