#pragma once

#include <QString>

namespace corvane {

// Where the run archive lives: a SQLite file on this computer, or a database on a lab's
// PostgreSQL server. No password is ever part of it: the server's own password file or
// service file supplies one, so nothing the application stores can leak it.
struct ArchiveLocation {
    enum class Kind { sqlite, postgresql };

    Kind kind = Kind::sqlite;
    // sqlite
    QString sqlitePath;
    // postgresql
    QString host;
    int port = 5432;
    QString database;
    QString user;
    bool requireTls = false;

    // "sqlite:PATH" or "postgresql://USER@HOST:PORT/DB" (the port may be left out; a
    // trailing "?sslmode=require" asks for TLS). Throws InvalidArgumentException naming what
    // is wrong, a password included.
    static ArchiveLocation parse(const QString& text);
    // The same form back; parse(text()) gives this location again.
    QString text() const;

    bool operator==(const ArchiveLocation&) const = default;
};

} // namespace corvane
