/*
 * Serves a copy of the state's motor profiles to views and turns the state's two change signals
 * into row updates. onProfilesChanged compares the new list with the copy, handing rows in and out
 * to followRows and updating edited rows itself. The active name is kept apart from the rows, so
 * switching the active profile leaves the list as it is.
 */
#include "profiles_model.h"

#include "state/app_state.h"

namespace corvane {

namespace {

QStringList namesOf(const QList<MotorProfile>& profiles)
{
    QStringList names;
    names.reserve(profiles.size());
    for (const MotorProfile& profile : profiles)
        names.append(profile.name);
    return names;
}

} // namespace

ProfilesModel::ProfilesModel(AppState& state, QObject* parent)
    : KeyedListModel(parent), m_state(state), m_rows(state.profiles()),
      m_activeName(state.activeProfileName())
{
    connect(&m_state, &AppState::profilesChanged, this, &ProfilesModel::onProfilesChanged);
    connect(&m_state, &AppState::activeProfileChanged, this,
            &ProfilesModel::onActiveProfileChanged);
}

int ProfilesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProfilesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MotorProfile& profile = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return profile.name;
    case SummaryRole:
        return profile.summary();
    case ActiveRole:
        // An empty m_activeName equals no name, so no row is marked while no profile is active.
        return m_activeName == profile.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfilesModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, "name");
    names.insert(SummaryRole, "summary");
    names.insert(ActiveRole, "active");
    return names;
}

int ProfilesModel::rowOf(const QString& name) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].name == name)
            return int(row);
    }
    return -1;
}

void ProfilesModel::onProfilesChanged()
{
    QList<MotorProfile> rows = m_state.profiles();
    if (followRows(m_rows, rows, namesOf))
        return;
    // Reached only when followRows returned false. Both lists are then indexed with the same row,
    // so that result has to mean the same names in the same order.
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (m_rows[row] == rows[row])
            continue;
        m_rows[row] = rows[row];
        emit dataChanged(index(int(row)), index(int(row)),
                         {Qt::DisplayRole, NameRole, SummaryRole});
    }
}

void ProfilesModel::onActiveProfileChanged()
{
    const std::optional<QString> before = m_activeName;
    m_activeName = m_state.activeProfileName();
    if (before == m_activeName)
        return;
    // Going from "A" to "B" refreshes both rows; a name that is unset or not listed gives -1 and
    // is skipped.
    for (const std::optional<QString>& name : {before, m_activeName}) {
        const int row = name ? rowOf(*name) : -1;
        if (row >= 0)
            emit dataChanged(index(row), index(row), {ActiveRole});
    }
}

} // namespace corvane
