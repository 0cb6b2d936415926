/*
 * Mirrors the state's runs row for row, in the state's order, and turns their values into texts
 * when a view asks. Each row keeps its run with the start time and day worked out once; labels and
 * figures are built on each call from the current catalogue and units. A new language or unit
 * therefore only needs the views told to read again. Insertions and removals follow the state's
 * ranges, and a reset takes all runs anew.
 */
#include "reports_model.h"

#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/limit_texts.h"
#include "l10n/program_texts.h"
#include "l10n/results_texts.h"
#include "l10n/s.h"
#include "state/app_state.h"

#include <algorithm>

namespace corvane {

// Texts are English until setCatalogue() names another catalogue.
ReportsModel::ReportsModel(AppState& state, QObject* parent, const DisplayUnits& units)
    : QAbstractListModel(parent), m_state(state), m_s(&S::english()), m_units(units)
{
    connect(&m_state, &AppState::reportsInserted, this, &ReportsModel::onInserted);
    connect(&m_state, &AppState::reportsRemoved, this, &ReportsModel::onRemoved);
    connect(&m_state, &AppState::reportsReset, this, &ReportsModel::onReset);
    // No reset is announced here, since no view can be attached during construction.
    takeRuns();
}

// The start and its date are worked out here because sorting and grouping by day ask for them many
// times per row.
ReportsModel::Row ReportsModel::rowOf(const ListedReport& run)
{
    const QDateTime start = run->startTime();
    return Row{run, start, start.date()};
}

// Replaces all rows without telling views, so once a view may be attached the call belongs between
// beginResetModel and endResetModel, as in onReset().
void ReportsModel::takeRuns()
{
    m_rows.clear();
    m_rows.reserve(m_state.runs().size());
    for (const ListedReport& run : m_state.runs())
        m_rows.push_back(rowOf(run));
}

int ReportsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// A run without a profile carries a fixed marker as its label, replaced here by the catalogue's
// wording. DeviceRole and deviceNames() both go through this method, so a name picked from that
// list equals the one the device filter compares.
QString ReportsModel::deviceOf(const RunSummary& run) const
{
    const QString label = run.deviceLabel();
    return label == AnalysisRun::noProfile ? m_s->reportNoDevice() : label;
}

QString ReportsModel::accessibleTextOf(const Row& row) const
{
    const RunSummary& run = *row.run;
    // An unnamed run is introduced by its device here, not by its mode as in the display role,
    // because the mode follows as the next part anyway and would be read out twice.
    QStringList parts{formatClock(*m_s, row.start), run.isNamed() ? run.name() : deviceOf(run),
                      modeLabel(*m_s, run.mode())};
    // Headline and end reason are left out when the run has none, so the number of parts varies
    // from five to seven.
    if (const std::optional<RunFigure>& headline = run.headline())
        parts.append(figureLabel(*m_s, *headline) + QLatin1Char(' ') +
                     figureDisplay(*m_s, m_units, *headline));
    parts.append(resultsSamples(*m_s, qint64(run.sampleCount())));
    parts.append(formatSpan(*m_s, run.duration()));
    if (run.endReason())
        parts.append(runEndBadge(*m_s, *run.endReason()));
    return parts.join(QStringLiteral(", "));
}

QVariant ReportsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    const RunSummary& run = *row.run;
    switch (role) {
    case Qt::DisplayRole:
        return run.isNamed() ? run.name() : modeLabel(*m_s, run.mode());
    case IdRole:
        return run.id();
    case KindRole:
        return int(run.mode());
    case KindLabelRole:
        return modeLabel(*m_s, run.mode());
    case StartRole:
        return row.start;
    // The raw number serves sorting: QDateTime resolves only milliseconds, so two runs starting
    // within the same one could not be told apart by StartRole.
    case StartMicrosRole:
        return run.startMicros();
    case DayRole:
        return row.day;
    case ClockRole:
        return formatClock(*m_s, row.start);
    case NameRole:
        return run.name();
    case DeviceRole:
        return deviceOf(run);
    case BenchRole:
        // An invalid value tells a view that there is no bench; the headline and end badge roles
        // answer the same way when theirs is absent.
        return run.bench() ? QVariant(*run.bench()) : QVariant();
    case HeadlineLabelRole: {
        const std::optional<RunFigure>& headline = run.headline();
        return headline ? QVariant(figureLabel(*m_s, *headline)) : QVariant();
    }
    case HeadlineDisplayRole: {
        const std::optional<RunFigure>& headline = run.headline();
        return headline ? QVariant(figureDisplay(*m_s, m_units, *headline)) : QVariant();
    }
    case CompletedRole:
        return run.completed();
    case InterruptedRole:
        return run.interrupted();
    case SamplesRole:
        return int(run.sampleCount());
    case DurationRole:
        return run.duration();
    case DurationTextRole:
        return unbreakable(formatSpan(*m_s, run.duration()));
    case EndBadgeRole:
        return run.endReason() ? QVariant(runEndBadge(*m_s, *run.endReason())) : QVariant();
    case Qt::AccessibleTextRole:
        return accessibleTextOf(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> ReportsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "id");
    names.insert(KindRole, "kind");
    names.insert(KindLabelRole, "kindLabel");
    names.insert(StartRole, "start");
    names.insert(StartMicrosRole, "startMicros");
    names.insert(DayRole, "day");
    names.insert(ClockRole, "clock");
    names.insert(NameRole, "name");
    names.insert(DeviceRole, "device");
    names.insert(BenchRole, "bench");
    names.insert(HeadlineLabelRole, "headlineLabel");
    names.insert(HeadlineDisplayRole, "headlineDisplay");
    names.insert(CompletedRole, "completed");
    names.insert(InterruptedRole, "interrupted");
    names.insert(SamplesRole, "samples");
    names.insert(DurationRole, "duration");
    names.insert(DurationTextRole, "durationText");
    names.insert(EndBadgeRole, "endBadge");
    return names;
}

QStringList ReportsModel::deviceNames() const
{
    QStringList names;
    // Runs from the last row to the first and keeps a name where it is first met. Rows with
    // devices A, B, C, B give B, C, A.
    for (auto row = m_rows.crbegin(); row != m_rows.crend(); ++row) {
        const QString name = deviceOf(*row->run);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

void ReportsModel::setCatalogue(const S& s)
{
    // Only the address is kept, so the catalogue must outlive its use here.
    m_s = &s;
    // Without rows the last index would be row -1. The signal names no roles, which means all of
    // them may have changed, as nearly every text depends on the catalogue.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void ReportsModel::setUnits(const DisplayUnits& units)
{
    // Units enter the headline figure and the accessible text, both built on demand, so no stored
    // row needs changing.
    m_units = units;
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void ReportsModel::onInserted(int first, int count)
{
    if (count <= 0)
        return;
    beginInsertRows({}, first, first + count - 1);
    std::vector<Row> fresh;
    // The state already holds the new runs at these same positions: first 2 and count 3 read its
    // runs 2 to 4 and become rows 2 to 4. This holds only while both lists have the same order and
    // no signal is missed.
    for (int row = first; row < first + count; ++row)
        fresh.push_back(rowOf(m_state.runs()[size_t(row)]));
    // Inserting the whole batch at once moves the rows behind it a single time instead of once per
    // run.
    m_rows.insert(m_rows.begin() + first, fresh.begin(), fresh.end());
    endInsertRows();
}

void ReportsModel::onRemoved(int first, int count)
{
    // A count of zero would make the range end before it starts, which beginRemoveRows does not
    // allow.
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    // Works from the positions alone, since the runs may already be gone from the state. First 1
    // and count 2 erase rows 1 and 2, and the old row 3 becomes row 1.
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    endRemoveRows();
}

void ReportsModel::onReset()
{
    beginResetModel();
    // The rows are replaced inside the reset, so views drop their old indexes before and read the
    // new rows only after.
    takeRuns();
    endResetModel();
}

} // namespace corvane
