#include "reports_model.h"

#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/limit_texts.h"
#include "l10n/program_texts.h"
#include "l10n/s.h"
#include "state/app_state.h"

#include <algorithm>

namespace corvane {

ReportsModel::ReportsModel(AppState& state, QObject* parent)
    : QAbstractListModel(parent), m_state(state), m_s(&S::english())
{
    connect(&m_state, &AppState::reportsInserted, this, &ReportsModel::onInserted);
    connect(&m_state, &AppState::reportsRemoved, this, &ReportsModel::onRemoved);
    connect(&m_state, &AppState::reportsReset, this, &ReportsModel::onReset);
    for (const StoredRun& run : m_state.runs())
        m_rows.push_back(Row{run, std::nullopt});
}

int ReportsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

const RunAnalysis& ReportsModel::analysisOf(const Row& row) const
{
    if (!row.analysis)
        row.analysis = RunAnalysis::of(*row.run);
    return *row.analysis;
}

const std::optional<RunFigure>& ReportsModel::headlineOf(const Row& row) const
{
    return analysisOf(row).headline;
}

RunAnalysis ReportsModel::analysisOf(const AnalysisRun& run) const
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&run](const Row& candidate) {
        return candidate.run.get() == &run;
    });
    return row == m_rows.end() ? RunAnalysis::of(run) : analysisOf(*row);
}

QString ReportsModel::deviceOf(const AnalysisRun& run) const
{
    const QString label = run.deviceLabel();
    return label == AnalysisRun::noProfile ? m_s->reportNoDevice() : label;
}

QVariant ReportsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    const AnalysisRun& run = *row.run;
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
        return run.startTime();
    case StartMicrosRole:
        return run.startMicros();
    case DayRole:
        return run.startTime().toLocalTime().date();
    case ClockRole:
        return formatClock(*m_s, run.startTime());
    case NameRole:
        return run.name();
    case DeviceRole:
        return deviceOf(run);
    case BenchRole:
        return run.bench() ? QVariant(*run.bench()) : QVariant();
    case HeadlineLabelRole: {
        const std::optional<RunFigure>& headline = headlineOf(row);
        return headline ? QVariant(figureLabel(*m_s, *headline)) : QVariant();
    }
    case HeadlineDisplayRole: {
        const std::optional<RunFigure>& headline = headlineOf(row);
        return headline ? QVariant(figureDisplay(*m_s, *headline)) : QVariant();
    }
    case CompletedRole:
        return run.completed();
    case InterruptedRole:
        return run.interrupted();
    case SamplesRole:
        return int(run.samples().count());
    case DurationRole:
        return run.duration();
    case DurationTextRole:
        return unbreakable(formatSpan(*m_s, run.duration()));
    case EndBadgeRole:
        return run.endReason() ? QVariant(runEndBadge(*m_s, *run.endReason())) : QVariant();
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
    for (auto row = m_rows.crbegin(); row != m_rows.crend(); ++row) {
        const QString name = deviceOf(*row->run);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

void ReportsModel::setCatalogue(const S& s)
{
    m_s = &s;
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void ReportsModel::onInserted(int first, int count)
{
    if (count <= 0)
        return;
    beginInsertRows({}, first, first + count - 1);
    std::vector<Row> fresh;
    for (int row = first; row < first + count; ++row)
        fresh.push_back(Row{m_state.runs()[size_t(row)], std::nullopt});
    m_rows.insert(m_rows.begin() + first, fresh.begin(), fresh.end());
    endInsertRows();
}

void ReportsModel::onRemoved(int first, int count)
{
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    endRemoveRows();
}

void ReportsModel::onReset()
{
    beginResetModel();
    m_rows.clear();
    for (const StoredRun& run : m_state.runs())
        m_rows.push_back(Row{run, std::nullopt});
    endResetModel();
}

} // namespace corvane
