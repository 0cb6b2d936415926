#pragma once

#include "domain/motor_profile.h"
#include "s.h"

#include <QString>
#include <QStringList>

namespace corvane {

// The fixed texts of the profiles tab.
enum class ProfilesText {
    listTitle,
    listOffline,
    refreshTip,
    newProfile,
    loadFailedNote,
    noProfileNote,
    searchHint,
    emptyTitle,
    emptyText,
    createOne,
    offlineTitle,
    offlineText,
    connection,
    kvNotSet,
    active,
    nothingOpenTitle,
    nothingOpenPick,
    nothingOpenCreate,
    identityNew,
    identityTitle,
    identitySubtitle,
    name,
    nameHelper,
    reverse,
    reverseOn,
    reverseOff,
    insightTitle,
    insightSubtitle,
    insightSound,
    issueNoName,
    issueNameAscii,
    statusOffline,
    statusNew,
    statusEdited,
    statusMatches,
    more,
    duplicate,
    exportJson,
    remove,
    discard,
    revert,
    setActive,
    create,
    save,
    close,
    removeTitle,
    keepIt,
    removeConfirm,
    leaveTitle,
    keepEditing,
    discardConfirm,
    nameDirection,
    newName,
};

QString profilesText(const S& s, ProfilesText text);

// "Stored on the bench: 3"
QString profilesStoredCount(const S& s, qint64 count);
// No profile matches "race".
QString profilesNoMatch(const S& s, const QString& filter);
// "2300 KV · 6S · 5×4.5"; "KV not set · 5×4.5" without a KV.
QString profileTileSummary(const S& s, const MotorProfile& profile);
// "9/12"
QString profileNameCounter(const S& s, qsizetype bytes, int limit);
// "range 0 – 16 · 0 turns the voltage check off"
QString profileCellsHelper(const S& s, int min, int max);
// "idle at 0.0 % · raw 48 – 2047"
QString profileArmHelper(const S& s, double idlePercent, int min, int max);
// A field's label inside a sentence: "max rpm".
QString profileLabelInText(const S& s, const QString& label);
// "Check max rpm"
QString profileCheckField(const S& s, const QString& label);
// The name is 14 characters and the bench stores 12.
QString profileNameTooLong(const S& s, qsizetype bytes, int limit);
// Another profile is already called "Race".
QString profileNameTaken(const S& s, const QString& name);
// What the bench answered differently after a save; `items` are already in words.
QString profileBenchDiffers(const S& s, const QStringList& items);
QString profileSaved(const S& s, const QString& name);
QString profileSaveFailed(const S& s, const QString& error);
// "Race" goes from the bench. Reports recorded under it are kept.
QString profileRemoveText(const S& s, const QString& name);
QString profileRemoved(const S& s, const QString& name);
QString profileRemoveFailed(const S& s, const QString& error);
QString profileActivated(const S& s, const QString& name);
QString profileActivateFailed(const S& s, const QString& error);
QString profileCopied(const S& s, const QString& name);
QString profileListRead(const S& s, qint64 count);
QString profileListFailed(const S& s, const QString& error);
// "Race" has changes the bench does not hold. …
QString profileLeaveText(const S& s, const QString& name);

} // namespace corvane
