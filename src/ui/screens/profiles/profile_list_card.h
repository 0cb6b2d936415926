#pragma once

#include "domain/motor_profile.h"
#include "ui/controls/section_card.h"

#include <optional>

#include <QList>

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace corvane {

class ActionNote;
class AppState;
class EmptyState;
class ProfileTile;
class ProfilesModel;
class S;

// What the list shows, gathered by the screen.
struct ProfileListView {
    bool connected = false;
    // The bench's status words have come, so its notes about profiles can be believed.
    bool statusKnown = false;
    bool loadFailed = false;
    bool hasConfigProfile = true;
    // The bench profile whose draft is open.
    std::optional<QString> openName;
    QString filter;
};

// The profiles stored on the bench (or last seen on one), read through the state's profile
// model: a tile for each, a search field once there are enough of them to need one, and the
// buttons to read the list again and to start a new profile.
class ProfileListCard : public SectionCard {
    Q_OBJECT

public:
    static constexpr int searchFrom = 6;

    explicit ProfileListCard(AppState& state, QWidget* parent = nullptr);

    void set(const S& s, const ProfileListView& view);

    QString subtitleText() const { return m_subtitleText; }
    QToolButton* refreshButton() const { return m_refresh; }
    QPushButton* newButton() const { return m_new; }
    QLineEdit* search() const { return m_search; }
    EmptyState* emptyState() const { return m_empty; }
    QPushButton* emptyButton() const { return m_emptyButton; }
    ActionNote* benchNote() const { return m_note; }
    QLabel* noMatch() const { return m_noMatch; }
    QList<ProfileTile*> tiles() const { return m_tiles; }

signals:
    void refreshRequested();
    void newRequested();
    void connectionRequested();
    void chosen(const corvane::MotorProfile& profile);
    void filterEdited(const QString& filter);

private:
    ProfilesModel* m_model;
    QSortFilterProxyModel* m_shown;
    QToolButton* m_refresh;
    QPushButton* m_new;
    ActionNote* m_note;
    QLineEdit* m_search;
    EmptyState* m_empty;
    QPushButton* m_emptyButton;
    QLabel* m_noMatch;
    QVBoxLayout* m_tileColumn;
    QList<ProfileTile*> m_tiles;
    bool m_emptyConnects = false;
    QString m_subtitleText;
};

} // namespace corvane
