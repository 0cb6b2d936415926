/*
 * Keeps one draft profile apart from the bench's list and derives from the two the status line,
 * the dock's actions and the reasons a save is held back. Opening, starting and duplicating end in
 * load(), which fills the editor texts from the draft and clears the edited flags. Editing then
 * changes text and draft together, except that refused text stays in the editor alone. The bench's
 * list is passed in with each question and not kept. What ties a draft to the bench is a name,
 * m_source, which benchCopy() looks up; a new draft has none.
 */
#include "profiles_presenter.h"

#include "l10n/profile_texts.h"
#include "l10n/profiles_screen_texts.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

bool listHolds(const QList<MotorProfile>& profiles, const QString& name)
{
    // The comparison is exact and case-sensitive, so "Fan" and "fan" count as two names.
    return std::any_of(profiles.begin(), profiles.end(),
                       [&](const MotorProfile& profile) { return profile.name == name; });
}

// A member of the profile's JSON as the operator knows it.
QString wireLabel(const S& s, const QString& key)
{
    if (key == QLatin1String("name"))
        return profilesText(s, ProfilesText::name);
    if (key == QLatin1String("mRev"))
        return profilesText(s, ProfilesText::nameDirection);
    if (const ProfileField* field = ProfileField::byWireKey(key))
        return profileLabelInText(s, fieldLabel(s, *field));
    // A key that belongs to no field is shown raw, so that the difference is still named.
    return key;
}

} // namespace

void ProfilesPresenter::open(const MotorProfile& profile)
{
    // This is the name in the bench's list. Editing the draft's name leaves it alone, so a renamed
    // draft still finds its bench copy.
    m_source = profile.name;
    m_isNew = false;
    load(profile.copy());
}

void ProfilesPresenter::startNew(const QList<MotorProfile>& profiles, const QString& base)
{
    m_source.reset();
    m_isNew = true;
    MotorProfile profile;
    profile.name = freshName(profiles, base);
    profile.id = profile.name;
    load(profile);
}

void ProfilesPresenter::duplicate(const QList<MotorProfile>& profiles)
{
    if (!m_draft)
        return;
    // The name and the values come from the draft as it stands, accepted edits included, not from
    // the bench's copy.
    const QString name = freshName(profiles, m_draft->name + QStringLiteral(" copy"));
    const MotorProfile copy = m_draft->copy(name, name);
    m_source.reset();
    m_isNew = true;
    load(copy);
}

void ProfilesPresenter::close()
{
    m_draft.reset();
    m_isNew = false;
    m_source.reset();
    m_saved = false;
}

void ProfilesPresenter::revert(const QList<MotorProfile>& profiles)
{
    // load() leaves m_source and m_isNew alone, so the reverted draft stays tied to the same bench
    // profile, and a changed name goes back too.
    if (const std::optional<MotorProfile> copy = benchCopy(profiles))
        load(copy->copy());
    else
        close();
}

void ProfilesPresenter::markSaved(const MotorProfile& written)
{
    if (!m_draft)
        return;
    // The tie moves to the written name even when the draft was edited meanwhile; after a rename
    // it would otherwise still point to the old name. load() is not called, so text typed during
    // the write stays in the editors.
    m_source = written.name;
    m_isNew = false;
    m_saved = *m_draft == written;
}

void ProfilesPresenter::load(const MotorProfile& profile)
{
    m_draft = profile;
    m_saved = false;
    m_nameText = profile.name;
    for (const ProfileField* field : ProfileField::all()) {
        m_fieldTexts[size_t(field->index)] =
            field->isUnset(profile) ? QString() : editorText(*field, field->read(profile));
        // With the flag cleared, a loaded value outside its limits shows no error until its editor
        // is touched.
        m_edited[size_t(field->index)] = false;
    }
}

void ProfilesPresenter::editField(const ProfileField& field, const QString& text)
{
    if (!m_draft)
        return;
    m_saved = false;
    m_fieldTexts[size_t(field.index)] = text;
    m_edited[size_t(field.index)] = true;
    // A message from validate() means refusal, and parse() is dereferenced only without one. If 12
    // was accepted and the next text is refused, the editor shows the new text while the draft
    // still holds 12.
    if (!field.validate(text))
        field.write(*m_draft, *ProfileField::parse(text));
}

void ProfilesPresenter::editName(const QString& text)
{
    if (!m_draft)
        return;
    m_saved = false;
    // The editor's text keeps its spaces and only the draft's name is trimmed. Showing the trimmed
    // name would swallow the space typed between two words.
    m_nameText = text;
    m_draft->name = text.trimmed();
}

void ProfilesPresenter::setReverse(bool reverse)
{
    if (!m_draft)
        return;
    m_saved = false;
    m_draft->reverse = reverse;
}

QString ProfilesPresenter::fieldText(const ProfileField& field) const
{
    return m_fieldTexts[size_t(field.index)];
}

std::optional<QString> ProfilesPresenter::fieldError(const S& s, const ProfileField& field) const
{
    if (!m_draft || !m_edited[size_t(field.index)])
        return std::nullopt;
    // Without the qualifier the call would find this member function, which takes no text.
    return corvane::fieldError(s, field, m_fieldTexts[size_t(field.index)]);
}

bool ProfilesPresenter::hasFieldErrors() const
{
    if (!m_draft)
        return false;
    // The same test as in fieldError(), but without a catalogue, so that isDirty() can use it.
    return std::any_of(ProfileField::all().begin(), ProfileField::all().end(),
                       [this](const ProfileField* field) {
                           return m_edited[size_t(field->index)] &&
                                  field->validate(m_fieldTexts[size_t(field->index)]);
                       });
}

std::optional<MotorProfile> ProfilesPresenter::benchCopy(const QList<MotorProfile>& profiles) const
{
    if (!m_source)
        return std::nullopt;
    for (const MotorProfile& profile : profiles) {
        if (profile.name == *m_source)
            return profile;
    }
    return std::nullopt;
}

bool ProfilesPresenter::isDirty(const QList<MotorProfile>& profiles) const
{
    if (!m_draft)
        return false;
    // Refused text never reached the draft, so comparing profiles would miss it; the error check
    // makes it count as a change.
    if (m_isNew || hasFieldErrors())
        return true;
    const std::optional<MotorProfile> copy = benchCopy(profiles);
    // An opened profile that the bench no longer lists counts as dirty, as there is nothing left
    // to compare it with.
    return !copy || !m_draft->sameAs(*copy);
}

QStringList ProfilesPresenter::issues(const S& s, const QList<MotorProfile>& profiles) const
{
    if (!m_draft)
        return {};
    QStringList fields;
    // Field messages are collected together, while the name is looked at only once no field has
    // one.
    for (const ProfileField* field : ProfileField::all()) {
        if (fieldError(s, *field))
            fields << profileCheckField(s, corvane::fieldLabel(s, *field));
    }
    if (!fields.isEmpty())
        return fields;
    const QString& name = m_draft->name;
    if (name.isEmpty())
        return {profilesText(s, ProfilesText::issueNoName)};
    if (!MotorProfile::nameIsAscii(name))
        return {profilesText(s, ProfilesText::issueNameAscii)};
    if (MotorProfile::nameBytes(name) > MotorProfile::nameByteLimit)
        return {profileNameTooLong(s, MotorProfile::nameBytes(name), MotorProfile::nameByteLimit)};
    for (const MotorProfile& profile : profiles) {
        // The draft's own bench profile is no clash: one opened from "A" may keep "A". A new draft
        // has an empty m_source, which differs from every name, so any listed name is taken for
        // it.
        if (profile.name == name && profile.name != m_source)
            return {profileNameTaken(s, name)};
    }
    return {};
}

std::optional<QString> ProfilesPresenter::benchDiffers(const S& s,
                                                       const QList<MotorProfile>& profiles) const
{
    // Only a saved draft that has not been touched since is compared here; other differences are
    // left to isDirty().
    if (!m_draft || !m_saved || m_isNew)
        return std::nullopt;
    const std::optional<MotorProfile> copy = benchCopy(profiles);
    if (!copy)
        return std::nullopt;
    const QStringList keys = copy->differencesFrom(*m_draft);
    if (keys.isEmpty())
        return std::nullopt;
    QStringList items;
    for (const QString& key : keys)
        items << wireLabel(s, key);
    return profileBenchDiffers(s, items);
}

bool ProfilesPresenter::isActive(const ProfilesFacts& facts) const
{
    if (!m_draft || m_isNew)
        return false;
    const std::optional<MotorProfile> copy = benchCopy(facts.profiles);
    // The bench copy's name is compared, not the draft's, so renaming the active profile in the
    // editor does not make it look inactive.
    return copy && facts.activeName && copy->name == *facts.activeName;
}

bool ProfilesPresenter::canSave(const S& s, const ProfilesFacts& facts) const
{
    return m_draft && facts.connected && !facts.lockReason && issues(s, facts.profiles).isEmpty();
}

ProfileStatus ProfilesPresenter::status(const S& s, const ProfilesFacts& facts) const
{
    using Kind = ProfileStatusKind;
    // The order is the precedence. benchDiffers() must be asked before isDirty(), since a saved
    // draft that the bench answered differently can count as dirty too, and the line would then
    // just say it was edited.
    if (const QStringList found = issues(s, facts.profiles); !found.isEmpty())
        return {Kind::issue, found.front()};
    if (!facts.connected)
        return {Kind::offline, profilesText(s, ProfilesText::statusOffline)};
    if (facts.lockReason)
        return {Kind::locked, *facts.lockReason};
    if (m_isNew)
        return {Kind::isNew, profilesText(s, ProfilesText::statusNew)};
    if (const std::optional<QString> differs = benchDiffers(s, facts.profiles))
        return {Kind::benchDiffers, *differs};
    if (isDirty(facts.profiles))
        return {Kind::edited, profilesText(s, ProfilesText::statusEdited)};
    return {Kind::matches, profilesText(s, ProfilesText::statusMatches)};
}

ProfileActions ProfilesPresenter::actions(const S& s, const ProfilesFacts& facts) const
{
    ProfileActions actions;
    if (!m_draft)
        return actions;
    const bool unlocked = facts.connected && !facts.lockReason;
    const bool onBench = !m_isNew && benchCopy(facts.profiles).has_value();
    // Removal concerns the bench's profile, so it is offered for an edited draft as well.
    actions.removeOffered = unlocked && onBench;
    if (isDirty(facts.profiles)) {
        actions.secondary =
            m_isNew ? ProfileActions::Secondary::discard : ProfileActions::Secondary::revert;
        // Discarding and reverting need no bench, so they stay enabled offline or locked.
        actions.secondaryEnabled = true;
        actions.primary = m_isNew ? ProfileActions::Primary::create : ProfileActions::Primary::save;
        actions.primaryEnabled = canSave(s, facts);
        return actions;
    }
    // Only a clean draft gets here, so what is set active is what the editors show. Connected and
    // unlocked, an unedited inactive profile offers set active and close; after one edit it offers
    // revert and save.
    if (onBench && !isActive(facts)) {
        actions.secondary = ProfileActions::Secondary::setActive;
        actions.secondaryEnabled = unlocked;
    }
    actions.primary = ProfileActions::Primary::close;
    actions.primaryEnabled = true;
    return actions;
}

QString ProfilesPresenter::freshName(const QList<MotorProfile>& profiles, const QString& start)
{
    const QString candidate = MotorProfile::fitName(start);
    if (!listHolds(profiles, candidate))
        return candidate;
    QString ascii;
    // Characters the bench would refuse are dropped, so that cutting by characters below is also
    // cutting by bytes.
    for (const QChar c : start) {
        if (MotorProfile::nameIsAscii(QString(c)))
            ascii.append(c);
    }
    // The suffix is paid for out of the limit: " 2" takes two characters from the base and " 10"
    // three. Trimming after the cut avoids a double space before the number. Each number gives a
    // different name, so a finite list runs out of clashes.
    for (int number = 2;; ++number) {
        const QString suffix = QLatin1Char(' ') + QString::number(number);
        const QString name =
            ascii.left(std::max<qsizetype>(0, MotorProfile::nameByteLimit - suffix.size()))
                .trimmed() +
            suffix;
        if (!listHolds(profiles, name))
            return name;
    }
}

bool ProfilesPresenter::nameAcceptable(const QString& text)
{
    return MotorProfile::nameIsAscii(text) &&
           MotorProfile::nameBytes(text) <= MotorProfile::nameByteLimit;
}

QString ProfilesPresenter::editorText(const ProfileField& field, double value)
{
    // Rounding makes 6.9999 read "7", where a plain cast would give "6".
    if (field.wholeNumbers)
        return QString::number(qint64(std::llround(value)));
    return ProfileField::trim(value);
}

} // namespace corvane
