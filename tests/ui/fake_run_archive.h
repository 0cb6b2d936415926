#pragma once

#include "state/archive_unavailable_exception.h"
#include "state/run_archive.h"

#include <functional>
#include <optional>
#include <vector>

namespace corvane::testing {

// An archive in memory for the window's tests: it answers queries over the runs it is given
// (which stay in the order given, newest first), remembers every query it was asked, and
// can be made unreachable.
class FakeRunArchive : public RunArchive {
public:
    // `count` runs a minute apart, the newest first, ids from 1, on devices "Motor A" and
    // "Motor B" by turns.
    // A lab server that stopped answering.
    static ArchiveFailure serverGone()
    {
        return {ArchiveFailure::Kind::unreachable,
                QStringLiteral("postgresql://bench@lab:5432/runs"),
                QStringLiteral("server closed the connection unexpectedly"), 0};
    }

    // What a model or view reads this archive through, as it reads the keeper's.
    std::function<void(const std::function<void(RunArchive&)>&)> access()
    {
        return [this](const std::function<void(RunArchive&)>& call) { call(*this); };
    }

    static std::vector<ArchivedRun> runs(int count)
    {
        std::vector<ArchivedRun> made;
        const QDateTime newest(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
        for (int i = 0; i < count; ++i) {
            ArchivedRun run;
            run.id = i + 1;
            run.program = QStringLiteral("sweep");
            run.start = newest.addSecs(-60 * i);
            run.testName = QStringLiteral("Prop %1").arg(i + 1);
            run.device = i % 2 == 0 ? QStringLiteral("Motor A") : QStringLiteral("Motor B");
            run.bench = QStringLiteral("Bench 1");
            run.completed = true;
            run.sampleCount = 600;
            run.durationSeconds = 60;
            made.push_back(run);
        }
        return made;
    }

    std::vector<ArchivedRun> stored;
    std::optional<ArchiveFailure> unreachable;
    mutable std::vector<ArchiveQuery> asked;
    // A find from this offset on answers nothing, as if runs left meanwhile.
    std::optional<int> emptyFrom;

    ArchivePut put(const QByteArray&) override { return ArchivePut::added; }
    std::vector<ArchivePut> putAll(const std::vector<QByteArray>& reports) override
    {
        return std::vector<ArchivePut>(reports.size(), ArchivePut::added);
    }

    std::vector<ArchivedRun> find(const ArchiveQuery& query) const override
    {
        failWhenUnreachable();
        asked.push_back(query);
        if (emptyFrom && query.offset >= *emptyFrom)
            return {};
        const std::vector<ArchivedRun> matching = matches(query);
        std::vector<ArchivedRun> page;
        for (size_t i = size_t(query.offset);
             i < matching.size() && page.size() < size_t(query.limit); ++i)
            page.push_back(matching[i]);
        return page;
    }

    int count(const ArchiveQuery& query) const override
    {
        failWhenUnreachable();
        return int(matches(query).size());
    }

    QByteArray reportJson(qint64 id) const override
    {
        failWhenUnreachable();
        throw ArchivedRunMissingException(id);
    }

    QStringList programs() const override { return distinct(&ArchivedRun::program); }
    QStringList devices() const override { return distinct(&ArchivedRun::device); }
    QStringList benches() const override { return distinct(&ArchivedRun::bench); }

private:
    void failWhenUnreachable() const
    {
        if (unreachable)
            throw ArchiveUnavailableException(*unreachable);
    }

    std::vector<ArchivedRun> matches(const ArchiveQuery& query) const
    {
        std::vector<ArchivedRun> matching;
        for (const ArchivedRun& run : stored) {
            const bool found = query.search.isEmpty() ||
                               run.testName.contains(query.search, Qt::CaseInsensitive) ||
                               run.device.contains(query.search, Qt::CaseInsensitive) ||
                               run.bench.contains(query.search, Qt::CaseInsensitive);
            const QDate day = run.start.toLocalTime().date();
            if (found && (query.program.isEmpty() || run.program == query.program) &&
                (query.device.isEmpty() || run.device == query.device) &&
                (query.bench.isEmpty() || run.bench == query.bench) &&
                (!query.since || day >= *query.since) && (!query.until || day <= *query.until))
                matching.push_back(run);
        }
        return matching;
    }

    QStringList distinct(QString ArchivedRun::*field) const
    {
        failWhenUnreachable();
        QStringList values;
        for (const ArchivedRun& run : stored) {
            if (!(run.*field).isEmpty() && !values.contains(run.*field))
                values.append(run.*field);
        }
        values.sort();
        return values;
    }
};

} // namespace corvane::testing
