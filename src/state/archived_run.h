#pragma once

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace corvane {

// One run of the archive as its index tells it, without the report itself: enough for a
// list row and its filters. `program` is the stored name of the run's kind, `device` the
// motor profile's name and `bench` the bench's name (empty when the run had none).
struct ArchivedRun {
    qint64 id = 0;
    QString program;
    QDateTime start;
    QString testName;
    QString device;
    std::optional<double> kv;
    std::optional<double> propellerDiameterInch;
    std::optional<double> propellerPitchInch;
    std::optional<int> blades;
    std::optional<int> cells;
    QString bench;
    // The headline figure's key and value, when the run has one.
    QString headlineKey;
    std::optional<double> headlineValue;
    bool completed = false;
    // The stored name of why the program stopped; empty when the run records none.
    QString endReason;
    qint64 sampleCount = 0;
    double durationSeconds = 0;

    bool operator==(const ArchivedRun&) const = default;
};

// Which archived runs a list asks for. Empty texts and absent dates filter nothing; `search`
// matches words of the test name, device and bench (a word matches by its beginning).
// `since` and `until` are local dates, both included.
struct ArchiveQuery {
    QString search;
    QString program;
    QString device;
    QString bench;
    std::optional<QDate> since;
    std::optional<QDate> until;
    int offset = 0;
    int limit = 100;
};

// What putting a report into the archive did: a run already there (same start, bench and
// device) is kept as it was.
enum class ArchivePut { added, alreadyThere };

} // namespace corvane
