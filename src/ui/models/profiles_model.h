#pragma once

#include "domain/motor_profile.h"
#include "keyed_list_model.h"

#include <QList>

namespace corvane {

class AppState;

// The motor profiles on the bench, in the bench's order, keyed by name: a profile saved or
// removed is one row in or out, an edited one changes in place, and the active one is
// marked.
class ProfilesModel : public KeyedListModel {
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        SummaryRole, // "2300 KV · 5×4.5 3-blade · 6S"
        ActiveRole,  // bool: the bench's active profile
    };

    // Display: the profile's name.
    explicit ProfilesModel(AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const MotorProfile& profileAt(int row) const { return m_rows[row]; }
    // The row of the profile of that name; -1 when there is none.
    int rowOf(const QString& name) const;

private:
    void onProfilesChanged();
    void onActiveProfileChanged();

    AppState& m_state;
    QList<MotorProfile> m_rows;
    std::optional<QString> m_activeName;
};

} // namespace corvane
