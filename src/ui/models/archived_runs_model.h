#pragma once

#include "domain/archive_failure.h"
#include "state/archived_run.h"

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractListModel>
#include <QString>

namespace corvane {

class RunArchive;
class S;

// The archived runs a query matches, newest first, read from the archive a page at a time:
// a view asks for the next page only as it scrolls near the end, so ten thousand runs cost
// what the visible ones cost. A new query starts over from the first page.
class ArchivedRunsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Runs a call on the archive (the keeper's use()); throws ArchiveUnavailableException
    // when the archive cannot answer.
    using Source = std::function<void(const std::function<void(RunArchive&)>& call)>;

    static constexpr int pageSize = 100;

    enum Role {
        IdRole = Qt::UserRole + 1, // qint64
        DeviceRole,                // the profile's name; empty when the run had none
        DetailRole,                // "Motor A · Bench 1 · 05.01.2027 09:05 · 1 m 00 s"
    };
    // Display: the test name, or the program's name when the run has none.

    ArchivedRunsModel(Source source, const S& s, QObject* parent = nullptr);

    // Rows follow this query from the first page; its offset and limit are the model's own.
    void setQuery(const ArchiveQuery& query);
    const ArchiveQuery& query() const { return m_query; }
    // Reads the first page of the same query again: the archive took runs meanwhile.
    void reload();
    // Lists nothing, for the reason given, without asking the archive: it is known to be
    // away, and asking would only wait for it again.
    void showUnreachable(const ArchiveFailure& failure);
    // How many runs match; 0 while the archive cannot be read.
    int total() const { return m_total; }
    // Why the archive could not answer the last question; none when it did.
    const std::optional<ArchiveFailure>& failure() const { return m_failure; }
    const ArchivedRun& runAt(int row) const { return m_rows[size_t(row)]; }
    // Texts follow this catalogue from now on.
    void setCatalogue(const S& s);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

signals:
    // The count of matching runs or the failure changed.
    void totalChanged();

private:
    std::vector<ArchivedRun> readPage(int offset);
    QString titleOf(const ArchivedRun& run) const;
    QString detailOf(const ArchivedRun& run) const;
    void setFailure(const std::optional<ArchiveFailure>& failure);

    Source m_source;
    const S* m_s;
    ArchiveQuery m_query;
    std::vector<ArchivedRun> m_rows;
    int m_total = 0;
    std::optional<ArchiveFailure> m_failure;
    bool m_fetching = false;
};

} // namespace corvane
