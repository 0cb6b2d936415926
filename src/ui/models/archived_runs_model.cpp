/*
 * Lists archived runs page by page for a Qt view. setQuery and reload count the matches and read
 * the first page, and the view then draws further pages through canFetchMore and fetchMore until
 * the listed rows reach the total. Archive access goes through m_source, and an
 * ArchiveUnavailableException becomes a stored failure instead of reaching the view. totalChanged
 * announces a change of the total or of the failure, so a listener should look at both.
 */
#include "archived_runs_model.h"

#include "domain/analyze_mode.h"
#include "l10n/formats.h"
#include "l10n/program_texts.h"
#include "state/archive_unavailable_exception.h"
#include "state/run_archive.h"

#include <QScopedValueRollback>
#include <QStringList>

namespace corvane {

ArchivedRunsModel::ArchivedRunsModel(Source source, const S& s, QObject* parent)
    : QAbstractListModel(parent), m_source(std::move(source)), m_s(&s)
{
    // Nothing is read yet: the list stays empty until setQuery or reload is called.
    m_query.limit = pageSize;
}

void ArchivedRunsModel::setQuery(const ArchiveQuery& query)
{
    m_query = query;
    // Paging belongs to the model, so an offset or limit set by the caller is replaced.
    m_query.offset = 0;
    m_query.limit = pageSize;
    reload();
}

void ArchivedRunsModel::reload()
{
    beginResetModel();
    m_rows.clear();
    int total = 0;
    std::optional<ArchiveFailure> failure;
    try {
        m_source([&](RunArchive& archive) { total = archive.count(m_query); });
        m_rows = readPage(0);
    } catch (const ArchiveUnavailableException& error) {
        // The count may have succeeded before the page failed, so both are cleared and the list
        // does not show a total without rows.
        m_rows.clear();
        total = 0;
        failure = error.failure();
    }
    endResetModel();
    // Signalled after the reset has ended, so that listeners find the new rows in place.
    if (total != m_total || failure != m_failure) {
        m_total = total;
        m_failure = failure;
        emit totalChanged();
    }
}

void ArchivedRunsModel::showUnreachable(const ArchiveFailure& failure)
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    m_total = 0;
    // Clearing the old failure first makes setFailure see a change and signal even when the same
    // failure was already set; otherwise a total that fell to 0 could go unannounced.
    m_failure.reset();
    setFailure(failure);
}

std::vector<ArchivedRun> ArchivedRunsModel::readPage(int offset)
{
    // A copy, so that paging leaves the stored query at offset 0.
    ArchiveQuery page = m_query;
    page.offset = offset;
    page.limit = pageSize;
    std::vector<ArchivedRun> runs;
    m_source([&](RunArchive& archive) { runs = archive.find(page); });
    return runs;
}

void ArchivedRunsModel::setCatalogue(const S& s)
{
    // Only the address is kept, so the catalogue must outlive the model or be replaced here first.
    m_s = &s;
    // An empty list would give an invalid last index, at row -1.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int ArchivedRunsModel::rowCount(const QModelIndex& parent) const
{
    // The rows of a list have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool ArchivedRunsModel::canFetchMore(const QModelIndex& parent) const
{
    // A stored failure stops further fetching until a successful reload clears it.
    return !parent.isValid() && !m_fetching && !m_failure && int(m_rows.size()) < m_total;
}

void ArchivedRunsModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    std::vector<ArchivedRun> page;
    try {
        // Pages follow each other without gaps from 0, so the number of rows listed is the offset
        // of the next one.
        page = readPage(int(m_rows.size()));
    } catch (const ArchiveUnavailableException& error) {
        setFailure(error.failure());
        return;
    }
    // Runs left the archive since it was counted: what is listed is all there is.
    if (page.empty()) {
        // Lowering the total makes canFetchMore false; otherwise the view could keep asking for a
        // page that stays empty.
        m_total = int(m_rows.size());
        emit totalChanged();
        return;
    }
    // A view may ask for more from inside the insertion's own signals, while the page is not
    // yet among the rows: it would read the same page again.
    const QScopedValueRollback fetching(m_fetching, true);
    const int first = int(m_rows.size());
    // The last row is inclusive: 40 rows listed and a page of 20 announce rows 40 to 59.
    beginInsertRows({}, first, first + int(page.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(page.begin()),
                  std::make_move_iterator(page.end()));
    endInsertRows();
}

void ArchivedRunsModel::setFailure(const std::optional<ArchiveFailure>& failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit totalChanged();
}

QVariant ArchivedRunsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const ArchivedRun& run = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return titleOf(run);
    case Qt::AccessibleTextRole:
        return titleOf(run) + QStringLiteral(", ") + detailOf(run);
    case IdRole:
        return run.id;
    case DeviceRole:
        return run.device;
    case DetailRole:
        return detailOf(run);
    default:
        return {};
    }
}

QString ArchivedRunsModel::titleOf(const ArchivedRun& run) const
{
    if (!run.testName.isEmpty())
        return run.testName;
    // A kind this version does not know still lists, under the name it was stored with.
    const std::optional<AnalyzeMode> mode = analyzeModeByName(run.program);
    return mode ? modeLabel(*m_s, *mode) : run.program;
}

QString ArchivedRunsModel::detailOf(const ArchivedRun& run) const
{
    QStringList parts;
    // A missing device is named as such, while a missing bench is left out.
    parts.append(run.device.isEmpty() ? m_s->reportNoDevice() : run.device);
    if (!run.bench.isEmpty())
        parts.append(run.bench);
    parts.append(formatStamp(*m_s, run.start.toLocalTime()));
    parts.append(formatSpan(*m_s, run.durationSeconds));
    return parts.join(QStringLiteral(" · "));
}

} // namespace corvane
