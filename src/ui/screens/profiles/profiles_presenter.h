#pragma once

#include "domain/motor_profile.h"
#include "domain/profile_field.h"

#include <array>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

class S;

// What the profiles tab reads of the application state on every build.
struct ProfilesFacts {
    QList<MotorProfile> profiles;
    std::optional<QString> activeName;
    bool connected = false;
    // Why the bench's settings cannot be changed now (armed, bridged, recording, updating).
    std::optional<QString> lockReason;
};

// The line on the left of the profile dock.
enum class ProfileStatusKind { issue, offline, locked, isNew, benchDiffers, edited, matches };

struct ProfileStatus {
    ProfileStatusKind kind = ProfileStatusKind::matches;
    QString text;
};

// The dock's actions, as they stand.
struct ProfileActions {
    enum class Secondary { none, discard, revert, setActive };
    enum class Primary { create, save, close };

    bool removeOffered = false;
    Secondary secondary = Secondary::none;
    bool secondaryEnabled = false;
    Primary primary = Primary::close;
    bool primaryEnabled = true;

    bool operator==(const ProfileActions&) const = default;
};

// The profiles tab without its widgets: the draft being edited (always a copy, never a
// profile of the state's list), where it came from, the texts typed into its editors, and
// everything the screen derives from them and the bench's list — whether it is dirty, why it
// cannot be saved, what the bench answered differently, the status line and the actions.
class ProfilesPresenter {
public:
    const std::optional<MotorProfile>& draft() const { return m_draft; }
    const std::optional<QString>& source() const { return m_source; }
    bool isNew() const { return m_isNew; }
    bool saved() const { return m_saved; }

    // Opening, creating and closing drafts.
    void open(const MotorProfile& profile);
    // A new profile at the defaults, named from `base` so that no listed profile has its name.
    void startNew(const QList<MotorProfile>& profiles, const QString& base);
    // A copy of the draft as a new profile, named from the draft's name and " copy".
    void duplicate(const QList<MotorProfile>& profiles);
    void close();
    // Back to the bench's copy; without one, closed.
    void revert(const QList<MotorProfile>& profiles);
    // After the bench took `written`: the draft is now that profile of the bench, saved unless
    // it was edited while the write was under way.
    void markSaved(const MotorProfile& written);

    // Editing. A field's typed text is checked in English (the screen localises the message
    // when it shows it) and only an acceptable one reaches the draft.
    void editField(const ProfileField& field, const QString& text);
    void editName(const QString& text);
    void setReverse(bool reverse);

    // The text in a field's editor, as typed or as loaded.
    QString fieldText(const ProfileField& field) const;
    // The field's message in the catalogue's language; none when it is acceptable or untouched
    // since the draft was loaded.
    std::optional<QString> fieldError(const S& s, const ProfileField& field) const;
    bool hasFieldErrors() const;
    QString nameText() const { return m_nameText; }

    // Derived from the bench's list.
    std::optional<MotorProfile> benchCopy(const QList<MotorProfile>& profiles) const;
    bool isDirty(const QList<MotorProfile>& profiles) const;
    // Why the draft cannot be saved, only the first group that applies.
    QStringList issues(const S& s, const QList<MotorProfile>& profiles) const;
    std::optional<QString> benchDiffers(const S& s, const QList<MotorProfile>& profiles) const;
    bool isActive(const ProfilesFacts& facts) const;
    bool canSave(const S& s, const ProfilesFacts& facts) const;
    ProfileStatus status(const S& s, const ProfilesFacts& facts) const;
    ProfileActions actions(const S& s, const ProfilesFacts& facts) const;

    // `start` fitted to what the bench stores; when taken, with " 2", " 3", … after it.
    static QString freshName(const QList<MotorProfile>& profiles, const QString& start);
    // What the name editor lets through: printable ASCII, at most the bench's byte limit.
    static bool nameAcceptable(const QString& text);
    // A loaded value as its editor shows it.
    static QString editorText(const ProfileField& field, double value);

private:
    void load(const MotorProfile& profile);

    std::optional<MotorProfile> m_draft;
    std::optional<QString> m_source;
    bool m_isNew = false;
    bool m_saved = false;
    QString m_nameText;
    std::array<QString, ProfileField::count> m_fieldTexts{};
    // Which editors the operator typed into since the draft was loaded.
    std::array<bool, ProfileField::count> m_edited{};
};

} // namespace corvane
