/*
 * Supplies the words of the profiles tab: fixed texts from a table indexed by ProfilesText, and
 * sentences built around names, counts and errors. The table and the enum in the header form one
 * structure in two places and have to change together. The other functions take a pattern from the
 * catalogue and fill its markers afterwards, so translators can move the markers but not drop
 * them. Names pass through one quoting helper, and field labels are lowered by the language's own
 * rule before they enter a sentence.
 */
#include "profiles_screen_texts.h"

#include "domain/format_fixed.h"
#include "domain/profile_field.h"

#include <array>

namespace corvane {

namespace {

// Row n is the text of the ProfilesText with value n: kvNotSet is 13, so it reads the fourteenth
// row. A row moved or inserted without the same change in the enum shifts the texts after it. Some
// sources stand here twice, such as "New profile" as a button and as a card title; their differing
// notes keep them apart, so that a translation can word each one differently.
constexpr std::array<S::Entry, 53> entries{{
    QT_TRANSLATE_NOOP3("S", "Profiles", "profiles tab: list card title"),
    QT_TRANSLATE_NOOP3("S", "Last seen on a bench — connect to change them", "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Re-read the list from the bench", "profiles tab: button tooltip"),
    QT_TRANSLATE_NOOP3("S", "New profile", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S",
                       "The analyzer could not load the profile, so it will not start. Activate "
                       "a profile again, or save this one to the bench.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S",
                       "The bench reports no profile selected. Activate one from the list — the "
                       "firmware works from it, and nothing can be armed until it has one.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Find a profile", "profiles tab: search hint"),
    QT_TRANSLATE_NOOP3("S", "This bench has no profiles", "profiles tab"),
    QT_TRANSLATE_NOOP3("S",
                       "A profile tells the firmware what is bolted to it and where to cut a run "
                       "short. Nothing can be armed without one.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Create one", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S", "No bench connected", "profiles tab"),
    QT_TRANSLATE_NOOP3("S",
                       "Profiles live on the bench. Connect to one to read, edit and activate "
                       "them.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Connection", "profiles tab: button to the connection tab"),
    QT_TRANSLATE_NOOP3("S", "KV not set", "profiles tab: tile"),
    QT_TRANSLATE_NOOP3("S", "ACTIVE", "profiles tab: pill of the bench's active profile"),
    QT_TRANSLATE_NOOP3("S", "Nothing open", "profiles tab"),
    QT_TRANSLATE_NOOP3("S",
                       "Pick a profile to see what it holds — the motor, the prop, the pack and "
                       "the limits the firmware enforces.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S",
                       "A profile describes what is bolted to the bench and where to stop. "
                       "Create one to get started.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "New profile", "profiles tab: card title of a new draft"),
    QT_TRANSLATE_NOOP3("S", "Profile", "profiles tab: card title"),
    QT_TRANSLATE_NOOP3("S", "The name the bench and every saved run file it under.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Name", "profiles tab: field"),
    QT_TRANSLATE_NOOP3("S",
                       "Up to 12 characters: Latin letters, digits, spaces and punctuation — "
                       "the firmware's own limit.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Reverse rotation", "profiles tab: switch"),
    QT_TRANSLATE_NOOP3("S", "The ESC spins the motor counter to its default.", "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "The ESC spins the motor its default way.", "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "What this adds up to", "profiles tab: card title"),
    QT_TRANSLATE_NOOP3("S", "Worked out from the numbers above, not stored with them.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "The limits and the motor agree with each other.", "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Give the profile a name", "profiles tab"),
    QT_TRANSLATE_NOOP3("S",
                       "Latin letters, digits and punctuation only — the bench stores the name "
                       "one byte per character.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Profiles live on the bench — connect to save or activate.",
                       "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Not on the bench yet.", "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Edited — the bench still holds the old values.", "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "Matches the bench.", "profiles tab"),
    QT_TRANSLATE_NOOP3("S", "More", "profiles tab: menu button"),
    QT_TRANSLATE_NOOP3("S", "Duplicate as a new profile", "profiles tab: menu"),
    QT_TRANSLATE_NOOP3("S", "Export as JSON", "profiles tab: menu"),
    QT_TRANSLATE_NOOP3("S", "Remove from the bench", "profiles tab: menu"),
    QT_TRANSLATE_NOOP3("S", "Discard", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S", "Revert", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S", "Set active", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S", "Create on bench", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S", "Save to bench", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S", "Close", "profiles tab: button"),
    QT_TRANSLATE_NOOP3("S", "Remove this profile?", "profiles tab: question"),
    QT_TRANSLATE_NOOP3("S", "Keep it", "profiles tab: answer"),
    QT_TRANSLATE_NOOP3("S", "Remove", "profiles tab: answer"),
    QT_TRANSLATE_NOOP3("S", "Discard the changes?", "profiles tab: question"),
    QT_TRANSLATE_NOOP3("S", "Keep editing", "profiles tab: answer"),
    QT_TRANSLATE_NOOP3("S", "Discard", "profiles tab: answer"),
    QT_TRANSLATE_NOOP3("S", "Reverse rotation", "profiles tab: a setting the bench answered"),
    // Names go to the bench one byte per character, so every language gives a Latin one.
    QT_TRANSLATE_NOOP3("S", "New motor",
                       "profiles tab: name of a new profile; Latin letters, digits and blanks "
                       "only, at most 12"),
}};
// One text per ProfilesText, none left out.
static_assert(entries.back().source != nullptr);
// The two checks catch different slips. An array with fewer than 53 initialisers fills its tail
// with null sources, which the check above finds; an enumerator added at the end without a row
// breaks this one, as newName is 52 and 52 + 1 is 53. Neither notices two rows swapped, and this
// one stops covering the whole enum if newName is no longer last.
static_assert(std::size_t(ProfilesText::newName) + 1 == entries.size());

// Straight double quotes in every language. They come with the inserted value, so a translation
// must not put its own quotes around the marker.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

QString profilesText(const S& s, ProfilesText text)
{
    // at() checks the index, so a value cast from outside the enum throws and does not read past
    // the table.
    return s.text(entries.at(size_t(text)));
}

// The number stands after a colon, so the sentence needs no plural form and goes through text()
// with arg(), unlike profileListRead, which has to agree with its count.
QString profilesStoredCount(const S& s, qint64 count)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Stored on the bench: %1",
                                 "profiles tab: %1 is the number of profiles"))
        .arg(count);
}

QString profilesNoMatch(const S& s, const QString& filter)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "No profile matches %1.",
                                 "profiles tab: %1 is the search text in quotes"))
        .arg(quoted(filter));
}

QString profileTileSummary(const S& s, const MotorProfile& profile)
{
    QStringList parts;
    if (const std::optional<qint64> kv = profile.knownKv())
        parts << QString::number(*kv) + QStringLiteral(" KV"); // a unit symbol everywhere
    else
        parts << profilesText(s, ProfilesText::kvNotSet);
    // A count of 0 means that no cells are counted, so the part is left out and "0S" never
    // appears.
    if (profile.cells >= 1)
        parts << QString::number(profile.cells) + QLatin1Char('S');
    parts << ProfileField::trim(profile.diameter) + QChar(u'×') + ProfileField::trim(profile.pitch);
    return parts.join(QStringLiteral(" · "));
}

// The catalogue is not used, since two numbers and a slash need no words. The limit does not clamp
// the count: 14 bytes against 12 give "14/12", which shows how far the name is over.
QString profileNameCounter(const S&, qsizetype bytes, int limit)
{
    return QString::number(bytes) + QLatin1Char('/') + QString::number(limit);
}

QString profileCellsHelper(const S& s, int min, int max)
{
    // Each arg() call fills the lowest-numbered marker still in the text, so min must come before
    // max. A translation may still place %2 ahead of %1.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "range %1 – %2 · 0 turns the voltage check off",
                                 "profiles tab: helper of the cell count"))
        .arg(min)
        .arg(max);
}

QString profileArmHelper(const S& s, double idlePercent, int min, int max)
{
    // The lone percent sign after %1 survives because arg() treats a percent sign as a marker only
    // when a digit follows. A translation must keep that sign away from digits, or it would be
    // taken for another marker.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "idle at %1 % · raw %2 – %3",
                                 "profiles tab: helper of the arm throttle"))
        .arg(formatFixed(idlePercent, 1))
        .arg(min)
        .arg(max);
}

// Expects a label that is already in the catalogue's language. "Max ESC temp" becomes "max esc
// temp" in English, while the other branch would give "max ESC temp". An empty label stays empty
// in both, as left() and mid() accept it.
QString profileLabelInText(const S& s, const QString& label)
{
    // English lowers the whole label ("Check max rpm"); Russian keeps its abbreviations (KV,
    // ESC) as they are and lowers only the first letter.
    if (s.language() == Language::english)
        return label.toLower();
    return label.left(1).toLower() + label.mid(1);
}

QString profileCheckField(const S& s, const QString& label)
{
    // Lowered before it is inserted, so that only the label changes and the capital that opens the
    // sentence stays.
    const QString lowered = profileLabelInText(s, label);
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Check %1",
                                 "profiles tab: %1 is a field's label in lower case"))
        .arg(lowered);
}

QString profileNameTooLong(const S& s, qsizetype bytes, int limit)
{
    // Two steps: counted() chooses the singular or plural pattern for the count and deals with %n,
    // then arg() puts the limit into %1. The text speaks of characters although bytes are counted,
    // which agrees for the Latin names the bench takes, stored at one byte per character.
    return s
        .counted(bytes, "The name is %n character and the bench stores %1.",
                 QT_TRANSLATE_N_NOOP3("S", "The name is %n characters and the bench stores %1.",
                                      "profiles tab: %1 is the most the bench stores"))
        .arg(limit);
}

QString profileNameTaken(const S& s, const QString& name)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Another profile is already called %1",
                                 "profiles tab: %1 is the name in quotes"))
        .arg(quoted(name));
}

// The settings are joined by commas in the order given. The list should hold at least one: an
// empty one would leave nothing between the colon and the full stop.
QString profileBenchDiffers(const S& s, const QStringList& items)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The bench took the write and answered with other values for: "
                                 "%1. The list shows its copy, so Save is still offered.",
                                 "profiles tab: %1 lists settings"))
        .arg(items.join(QStringLiteral(", ")));
}

QString profileSaved(const S& s, const QString& name)
{
    // The name is the last thing inserted and arg() does not scan what it inserts, so a name that
    // contains "%1" appears exactly as it was typed. The other texts with a single quoted name
    // work the same way.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Saved %1 to the bench.",
                                 "profiles tab: %1 is the name in quotes"))
        .arg(quoted(name));
}

// The error is appended as it came, without quotes or translation, so it may be in another
// language than the words before it. The remove, activate and list failures treat theirs alike.
QString profileSaveFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Save failed: %1", "profiles tab: %1 is the error"))
        .arg(error);
}

QString profileRemoveText(const S& s, const QString& name)
{
    // The name opens the sentence in quotes, which keeps a name in lower case from looking like a
    // mistyped beginning.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 goes from the bench. Reports recorded under it are kept.",
                                 "profiles tab: %1 is the name in quotes"))
        .arg(quoted(name));
}

QString profileRemoved(const S& s, const QString& name)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Removed %1.", "profiles tab: %1 is the name in quotes"))
        .arg(quoted(name));
}

QString profileRemoveFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Could not remove: %1", "profiles tab: %1 is the error"))
        .arg(error);
}

QString profileActivated(const S& s, const QString& name)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 is the bench's active profile.",
                                 "profiles tab: %1 is the name in quotes"))
        .arg(quoted(name));
}

QString profileActivateFailed(const S& s, const QString& error)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Could not activate: %1", "profiles tab: %1 is the error"))
        .arg(error);
}

QString profileCopied(const S& s, const QString& name)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Copied %1 to the clipboard as JSON.",
                                 "profiles tab: %1 is the name in quotes"))
        .arg(quoted(name));
}

// The singular is passed apart from the marked plural. In English a count of 1 takes "The bench
// holds 1 profile.", and 0 or 3 take the plural; a language with more forms picks by its own
// plural rule.
QString profileListRead(const S& s, qint64 count)
{
    return s.counted(count, "The bench holds %n profile.",
                     QT_TRANSLATE_N_NOOP3("S", "The bench holds %n profiles.",
                                          "profiles tab: the list was read again"));
}

QString profileListFailed(const S& s, const QString& error)
{
    return s
        .text(
            QT_TRANSLATE_NOOP3("S", "Could not read the list: %1", "profiles tab: %1 is the error"))
        .arg(error);
}

// Explains the choice offered by the leaveTitle question, so its wording has to fit the answers
// keepEditing and discardConfirm in the table above.
QString profileLeaveText(const S& s, const QString& name)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "%1 has changes the bench does not hold. Discarding them loses "
                                 "them; keep editing to save them first.",
                                 "profiles tab: %1 is the draft's name in quotes"))
        .arg(quoted(name));
}

} // namespace corvane
