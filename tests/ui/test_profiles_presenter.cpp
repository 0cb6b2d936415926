/*
 * Drives a ProfilesPresenter without a GUI and checks what it reports about a motor profile under
 * edit: the status line, the buttons offered, the issues and the editor texts. The presenter holds
 * the draft, while the bench's list, the connection and the lock reason are handed in with each
 * question, so one presenter can be asked about different benches. In the status and action tables
 * a row names a starting state, presenterIn() replays the edits that lead to it, and the answer is
 * compared with the row. Other tests walk one presenter through a sequence, where each step builds
 * on the state the last one left.
 */
#include "l10n/s.h"
#include "ui/screens/profiles/profiles_presenter.h"

#include <QTest>

using namespace corvane;

// Lets the data tables carry these types as columns. The macro specialises a template of Qt's
// global namespace, so it has to stand outside the anonymous namespace below.
Q_DECLARE_METATYPE(corvane::ProfileStatusKind)
Q_DECLARE_METATYPE(corvane::ProfileActions)

namespace {

// Pins the language, so that the expected strings don't depend on the locale of the machine.
const S& en()
{
    return S::english();
}

// Fields not set here keep the defaults of MotorProfile, and some tests lean on them:
// editingBackToTheBenchIsClean() types 25000 to get back to the default RPM limit.
MotorProfile named(const QString& name)
{
    MotorProfile profile;
    profile.id = profile.name = name;
    profile.kv = QStringLiteral("2300");
    profile.cells = 6;
    return profile;
}

// Order matters: presenterIn() opens the first entry, Race. Cruiser serves as the other profile,
// for a name already taken or for an active profile that isn't the open one. Each call builds a
// new list, so a test may change its own.
QList<MotorProfile> bench()
{
    return {named(QStringLiteral("Race")), named(QStringLiteral("Cruiser"))};
}

// The facts start out online and unlocked; a test that needs otherwise overwrites connected or
// lockReason afterwards.
ProfilesFacts connectedTo(QList<MotorProfile> profiles, std::optional<QString> active = {})
{
    return ProfilesFacts{std::move(profiles), std::move(active), true, std::nullopt};
}

// A presenter brought into a state by name, over bench().
ProfilesPresenter presenterIn(const QString& state)
{
    ProfilesPresenter presenter;
    if (state == QLatin1String("none"))
        return presenter;
    if (state == QLatin1String("new")) {
        // No profile of bench() has this name, so the draft gets it without a number.
        presenter.startNew(bench(), QStringLiteral("New motor"));
        return presenter;
    }
    // Any name not handled above starts from Race as the bench holds it; "open" matches none of
    // the conditions below and so stays unedited.
    presenter.open(bench().front());
    if (state == QLatin1String("edited"))
        presenter.editField(ProfileField::maxRpm, QStringLiteral("30000"));
    // 9 lies outside the allowed 1 to 8, so the editor keeps the text but the draft keeps its old
    // number.
    if (state == QLatin1String("bad field"))
        presenter.editField(ProfileField::blades, QStringLiteral("9"));
    // Blanks alone count as no name at all.
    if (state == QLatin1String("nameless"))
        presenter.editName(QStringLiteral("   "));
    return presenter;
}

} // namespace

// QtTest runs the private slots in the order declared, and calls the slot with the suffix _data
// first to fill the table of the test it is named after.
class TestProfilesPresenter : public QObject {
    Q_OBJECT

private slots:
    void statusFirstRuleWins_data();
    void statusFirstRuleWins();
    void actions_data();
    void actions();
    void editingBackToTheBenchIsClean();
    void badFieldKeepsTheDraftAndBlocksSave();
    void issues_data();
    void issues();
    void benchAnsweredOtherValues();
    void savedWhileEditedIsNotSaved();
    void freshNames_data();
    void freshNames();
    void duplicateTakesAFreshNameAndTheEdits();
    void revertAndClose();
    void nameEditorLimit_data();
    void nameEditorLimit();
    void editorTexts();
};

// Several rules can hold at once, and the rows pin which one speaks: an issue, then offline, then
// the lock, then new, edited and matching. Rows that test rank make lower rules true as well;
// "offline outranks the lock" is edited, locked and disconnected, and only the connection is
// reported.
void TestProfilesPresenter::statusFirstRuleWins_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<ProfileStatusKind>("kind");
    QTest::addColumn<QString>("text");

    using K = ProfileStatusKind;
    QTest::newRow("matches") << "open" << true << false << K::matches << "Matches the bench.";
    QTest::newRow("edited") << "edited" << true << false << K::edited
                            << "Edited — the bench still holds the old values.";
    QTest::newRow("new") << "new" << true << false << K::isNew << "Not on the bench yet.";
    // The lock reason is shown word for word as the status text.
    QTest::newRow("locked outranks new")
        << "new" << true << true << K::locked << "The motor is armed";
    QTest::newRow("offline outranks the lock")
        << "edited" << false << true << K::offline
        << "Profiles live on the bench — connect to save or activate.";
    QTest::newRow("a field issue outranks everything")
        << "bad field" << false << true << K::issue << "Check blades";
    QTest::newRow("a name issue") << "nameless" << true << false << K::issue
                                  << "Give the profile a name";
}

void TestProfilesPresenter::statusFirstRuleWins()
{
    QFETCH(QString, state);
    QFETCH(bool, connected);
    QFETCH(bool, locked);
    QFETCH(ProfileStatusKind, kind);
    QFETCH(QString, text);
    const ProfilesPresenter presenter = presenterIn(state);
    ProfilesFacts facts = connectedTo(bench());
    // Set after the facts are built, since connectedTo() always starts online. The lock has no
    // flag of its own: a reason being present is what locks.
    facts.connected = connected;
    if (locked)
        facts.lockReason = QStringLiteral("The motor is armed");
    const ProfileStatus status = presenter.status(en(), facts);
    QCOMPARE(status.kind, kind);
    QCOMPARE(status.text, text);
}

// The expected values are positional: whether removal is offered, the secondary button and whether
// it is enabled, then the primary button and whether it is enabled.
void TestProfilesPresenter::actions_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("active");
    QTest::addColumn<ProfileActions>("actions");

    using Sec = ProfileActions::Secondary;
    using Pri = ProfileActions::Primary;
    QTest::newRow("clean, not active")
        << "open" << true << false << "Cruiser"
        << ProfileActions{true, Sec::setActive, true, Pri::close, true};
    // Race is both open and active, so there is nothing left to activate and the secondary place
    // stays empty.
    QTest::newRow("clean and active") << "open" << true << false << "Race"
                                      << ProfileActions{true, Sec::none, false, Pri::close, true};
    QTest::newRow("edited") << "edited" << true << false << "Race"
                            << ProfileActions{true, Sec::revert, true, Pri::save, true};
    // A draft that was never written has no bench copy, so there is nothing to remove and discard
    // takes the place of revert.
    QTest::newRow("new") << "new" << true << false << ""
                         << ProfileActions{false, Sec::discard, true, Pri::create, true};
    // Only the save is blocked; revert stays enabled as a way out of the bad value.
    QTest::newRow("a bad field blocks the save")
        << "bad field" << true << false << ""
        << ProfileActions{true, Sec::revert, true, Pri::save, false};
    // Closing needs nothing from the bench, so it stays enabled while set active does not.
    QTest::newRow("disconnected: no remove, set active disabled")
        << "open" << false << false << "Cruiser"
        << ProfileActions{false, Sec::setActive, false, Pri::close, true};
    // Revert stays enabled offline because it only goes back to the list already at hand.
    QTest::newRow("disconnected edits cannot be saved")
        << "edited" << false << false << ""
        << ProfileActions{false, Sec::revert, true, Pri::save, false};
    QTest::newRow("armed: nothing reaches the bench")
        << "edited" << true << true << ""
        << ProfileActions{false, Sec::revert, true, Pri::save, false};
    QTest::newRow("armed, clean") << "open" << true << true << "Cruiser"
                                  << ProfileActions{false, Sec::setActive, false, Pri::close, true};
}

void TestProfilesPresenter::actions()
{
    QFETCH(QString, state);
    QFETCH(bool, connected);
    QFETCH(bool, locked);
    QFETCH(QString, active);
    QFETCH(ProfileActions, actions);
    const ProfilesPresenter presenter = presenterIn(state);
    // A table cell can't be absent, so an empty name in the row stands for no active profile.
    ProfilesFacts facts =
        connectedTo(bench(), active.isEmpty() ? std::nullopt : std::optional<QString>(active));
    facts.connected = connected;
    if (locked)
        facts.lockReason = QStringLiteral("The motor is armed");
    const ProfileActions found = presenter.actions(en(), facts);
    // Compared member by member so that a failure names the one that differs; the enums are cast
    // to int so that it can print their values.
    QCOMPARE(found.removeOffered, actions.removeOffered);
    QCOMPARE(int(found.secondary), int(actions.secondary));
    QCOMPARE(found.secondaryEnabled, actions.secondaryEnabled);
    QCOMPARE(int(found.primary), int(actions.primary));
    QCOMPARE(found.primaryEnabled, actions.primaryEnabled);
}

// Dirtiness comes from comparing with the bench's copy, not from the fact that an edit took place:
// 25000 to 30000 is dirty, and typing 25000 again is clean.
void TestProfilesPresenter::editingBackToTheBenchIsClean()
{
    ProfilesPresenter presenter = presenterIn(QStringLiteral("open"));
    presenter.editField(ProfileField::maxRpm, QStringLiteral("30000"));
    QVERIFY(presenter.isDirty(bench()));
    presenter.editField(ProfileField::maxRpm, QStringLiteral("25000"));
    QVERIFY(!presenter.isDirty(bench()));
    QCOMPARE(presenter.status(en(), connectedTo(bench())).kind, ProfileStatusKind::matches);
    // The direction and the name count as well.
    presenter.setReverse(true);
    QVERIFY(presenter.isDirty(bench()));
    presenter.setReverse(false);
    // The trailing blank doesn't count in the comparison, yet the editor text keeps it. Trimming
    // the text itself would swallow the blank between two words while a name is being typed.
    presenter.editName(QStringLiteral("Race "));
    QVERIFY(!presenter.isDirty(bench()));
    QCOMPARE(presenter.nameText(), QStringLiteral("Race "));
}

// The presenter keeps the typed text apart from the draft's number. A refused text stays in the
// editor with its error, and the draft holds the last good value until a valid one is typed.
void TestProfilesPresenter::badFieldKeepsTheDraftAndBlocksSave()
{
    ProfilesPresenter presenter = presenterIn(QStringLiteral("open"));
    const int blades = presenter.draft()->blades;
    presenter.editField(ProfileField::blades, QStringLiteral("9"));
    QCOMPARE(presenter.draft()->blades, blades);
    QCOMPARE(presenter.fieldError(en(), ProfileField::blades), QStringLiteral("Allowed 1 – 8"));
    // The language is an argument of the question, so the same refused edit can be explained in
    // either one.
    QCOMPARE(presenter.fieldError(S::russian(), ProfileField::blades),
             QStringLiteral("Допустимо 1 – 8"));
    QCOMPARE(presenter.fieldText(ProfileField::blades), QStringLiteral("9"));
    // Dirty even though the draft's numbers still match the bench.
    QVERIFY(presenter.isDirty(bench()));
    QVERIFY(!presenter.canSave(en(), connectedTo(bench())));
    // A valid text replaces the refused one, reaches the draft and lifts the block on saving.
    presenter.editField(ProfileField::blades, QStringLiteral("3"));
    QCOMPARE(presenter.draft()->blades, 3);
    QVERIFY(presenter.canSave(en(), connectedTo(bench())));
}

void TestProfilesPresenter::issues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("issue");

    QTest::newRow("fine") << "Race 2"
                          << "";
    // Race is on the bench, but as the very profile being edited, so its own name doesn't count as
    // taken.
    QTest::newRow("own name") << "Race"
                              << "";
    QTest::newRow("empty") << ""
                           << "Give the profile a name";
    // Five characters would fit the length, so it is the alphabet alone that is refused here.
    QTest::newRow("Cyrillic") << "Гонка"
                              << "Latin letters, digits and punctuation only — the bench stores "
                                 "the name one byte per character.";
    QTest::newRow("too long") << "Thirteen char"
                              << "The name is 13 characters and the bench stores 12.";
    QTest::newRow("taken") << "Cruiser"
                           << "Another profile is already called \"Cruiser\"";
}

void TestProfilesPresenter::issues()
{
    QFETCH(QString, name);
    QFETCH(QString, issue);
    ProfilesPresenter presenter = presenterIn(QStringLiteral("open"));
    // The editor holds names to what the bench stores; a profile read from elsewhere may not.
    presenter.editName(name);
    const QStringList found = presenter.issues(en(), bench());
    // value(0) gives an empty string for an empty list, so rows without an issue need no branch.
    QCOMPARE(found.value(0), issue);
    // The bench is online and unlocked, so only an issue can stand in the way. The row "own name"
    // changes nothing and may still be saved: canSave() doesn't ask whether there are edits. For a
    // clean profile it is actions() that offers close instead of save.
    QCOMPARE(presenter.canSave(en(), connectedTo(bench())), issue.isEmpty());

    // Field issues come first and list every field.
    presenter.editField(ProfileField::maxRpm, QStringLiteral("50"));
    presenter.editField(ProfileField::blades, QStringLiteral("0"));
    // Blades come before max rpm although they were edited second, so the order isn't that of the
    // edits. The list is exactly these two in the rows with a bad name too: the name issue is left
    // out while a field is wrong.
    QCOMPARE(presenter.issues(en(), bench()), QStringList({"Check blades", "Check max rpm"}));
    QCOMPARE(presenter.issues(S::russian(), bench()),
             QStringList({"Проверьте: число лопастей", "Проверьте: макс. обороты"}));
}

// After a save the presenter compares what was written with what the bench lists. Differences are
// blamed on the bench only while the draft is still what was written.
void TestProfilesPresenter::benchAnsweredOtherValues()
{
    ProfilesPresenter presenter = presenterIn(QStringLiteral("open"));
    presenter.editField(ProfileField::maxRpm, QStringLiteral("30000"));
    presenter.setReverse(true);
    MotorProfile written = *presenter.draft();
    presenter.markSaved(written);
    QVERIFY(presenter.saved());
    QVERIFY(!presenter.isNew());

    // The bench kept its own RPM limit and direction.
    QList<MotorProfile> answered = bench();
    // A fresh bench() still has the default RPM limit and direction, so it plays a bench that
    // ignored both changes.
    const ProfilesFacts facts = connectedTo(answered);
    const ProfileStatus status = presenter.status(en(), facts);
    QCOMPARE(status.kind, ProfileStatusKind::benchDiffers);
    QCOMPARE(status.text, QStringLiteral("The bench took the write and answered with other values "
                                         "for: Reverse rotation, max rpm. The list shows its copy, "
                                         "so Save is still offered."));
    QCOMPARE(presenter.actions(en(), facts).primary, ProfileActions::Primary::save);
    QVERIFY(presenter.benchDiffers(S::russian(), answered)
                ->contains(QStringLiteral("обратное вращение, макс. обороты")));

    // Took as written: nothing to say.
    answered[0] = written;
    QCOMPARE(presenter.benchDiffers(en(), answered), std::nullopt);
    QCOMPARE(presenter.status(en(), connectedTo(answered)).kind, ProfileStatusKind::matches);

    // An edit after the save is the operator's, not the bench's.
    presenter.editField(ProfileField::maxRpm, QStringLiteral("31000"));
    // The draft no longer equals what was written, so the same difference from the bench is now
    // reported as an ordinary edit.
    QCOMPARE(presenter.benchDiffers(en(), bench()), std::nullopt);
    QCOMPARE(presenter.status(en(), connectedTo(bench())).kind, ProfileStatusKind::edited);
}

// An edit made between sending a write and its confirmation must not be taken for saved. The
// confirmation gives the draft a source, so it is no longer new, but its cell count differs from
// the written copy.
void TestProfilesPresenter::savedWhileEditedIsNotSaved()
{
    ProfilesPresenter presenter;
    presenter.startNew(bench(), QStringLiteral("New motor"));
    const MotorProfile written = *presenter.draft();
    presenter.editField(ProfileField::cells, QStringLiteral("3"));
    presenter.markSaved(written);
    QVERIFY(!presenter.isNew());
    QCOMPARE(presenter.source(), QStringLiteral("New motor"));
    QVERIFY(!presenter.saved());
}

void TestProfilesPresenter::freshNames_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("name");

    QTest::newRow("free") << QStringList{"Race"} << "New motor"
                          << "New motor";
    QTest::newRow("second") << QStringList{"New motor"} << "New motor"
                            << "New motor 2";
    QTest::newRow("third") << QStringList{"New motor", "New motor 2"} << "New motor"
                           << "New motor 3";
    // "Race quad copy" has 14 characters and is cut to the 12 that fit, "Race quad co", which is
    // taken. A number needs two of the twelve, which leaves "Race quad " with its blank at the
    // end; without that blank and with the number it becomes "Race quad 2".
    QTest::newRow("copy cut to fit, then numbered")
        << QStringList{"Race quad", "Race quad co"} << "Race quad copy"
        << "Race quad 2";
    QTest::newRow("copy that fits") << QStringList{"Race"} << "Race copy"
                                    << "Race copy";
    // Without the Cyrillic letters and the blank after them "Motor" remains, which is taken and so
    // gets a number.
    QTest::newRow("Cyrillic dropped") << QStringList{"Motor"} << "Мотор Motor"
                                      << "Motor 2";
    // All twelve places are used, so the last two letters give way to the blank and the digit.
    QTest::newRow("long name cut before the number")
        << QStringList{"Twelve chars"} << "Twelve chars"
        << "Twelve cha 2";
}

void TestProfilesPresenter::freshNames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, start);
    QFETCH(QString, name);
    QList<MotorProfile> profiles;
    for (const QString& each : taken)
        profiles.append(named(each));
    const QString fresh = ProfilesPresenter::freshName(profiles, start);
    QCOMPARE(fresh, name);
    // Whatever the row expects, a name made up by the presenter must be one the bench can store.
    QVERIFY(MotorProfile::nameFits(fresh));
}

// A duplicate starts from the draft, not from the bench's copy, so the unsaved 45.5 goes along. It
// has no source, which makes it a new profile, and its id follows the new name.
void TestProfilesPresenter::duplicateTakesAFreshNameAndTheEdits()
{
    QList<MotorProfile> profiles{named(QStringLiteral("Race quad")),
                                 named(QStringLiteral("Race quad co"))};
    ProfilesPresenter presenter;
    presenter.open(profiles.front());
    presenter.editField(ProfileField::maxCurrent, QStringLiteral("45.5"));
    presenter.duplicate(profiles);
    QVERIFY(presenter.isNew());
    QCOMPARE(presenter.source(), std::nullopt);
    QCOMPARE(presenter.draft()->name, QStringLiteral("Race quad 2"));
    QCOMPARE(presenter.draft()->id, QStringLiteral("Race quad 2"));
    QCOMPARE(presenter.nameText(), QStringLiteral("Race quad 2"));
    QCOMPARE(presenter.draft()->maxCurrent, 45.5);
    QCOMPARE(presenter.fieldText(ProfileField::maxCurrent), QStringLiteral("45.5"));
}

// Revert throws away refused texts as well as changed numbers, and takes its values from the list
// it is given.
void TestProfilesPresenter::revertAndClose()
{
    ProfilesPresenter presenter = presenterIn(QStringLiteral("bad field"));
    presenter.revert(bench());
    QCOMPARE(presenter.fieldError(en(), ProfileField::blades), std::nullopt);
    QCOMPARE(*presenter.draft(), bench().front());
    QVERIFY(!presenter.isDirty(bench()));
    // The bench copy has gone: revert closes.
    presenter.editField(ProfileField::maxRpm, QStringLiteral("30000"));
    // With an empty list there is no Race to go back to.
    presenter.revert({});
    QCOMPARE(presenter.draft(), std::nullopt);
    QCOMPARE(presenter.source(), std::nullopt);
    QVERIFY(!presenter.isDirty(bench()));
    // With no draft there is nothing to complain about, not even a missing name.
    QVERIFY(presenter.issues(en(), bench()).isEmpty());
}

// This limit applies while typing and sees only the text, so it is looser than issues(): an empty
// field passes, as one must be able to clear it, and a taken name can't be noticed. The tab is
// within the length and is ASCII, yet it is refused.
void TestProfilesPresenter::nameEditorLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("empty, while typing") << "" << true;
    QTest::newRow("twelve") << "Twelve chars" << true;
    QTest::newRow("thirteen") << "Thirteen char" << false;
    QTest::newRow("Cyrillic") << "Race д" << false;
    QTest::newRow("tab") << "Race\tquad" << false;
    QTest::newRow("punctuation") << "5\" 2306/6S" << true;
}

void TestProfilesPresenter::nameEditorLimit()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    QCOMPARE(ProfilesPresenter::nameAcceptable(text), acceptable);
}

void TestProfilesPresenter::editorTexts()
{
    MotorProfile profile;
    profile.diameter = 5.25;
    profile.pitch = 4;
    profile.maxThrust = 1800;
    ProfilesPresenter presenter;
    presenter.open(profile);
    // A KV never given is no number to edit: the field starts empty, not at 0.
    QCOMPARE(presenter.fieldText(ProfileField::kv), QString());
    QCOMPARE(presenter.fieldText(ProfileField::pitch), QStringLiteral("4"));
    QCOMPARE(presenter.fieldText(ProfileField::maxThrust), QStringLiteral("1800"));
    // Never set above, so this is the default of MotorProfile.
    QCOMPARE(presenter.fieldText(ProfileField::samplingPeriod), QStringLiteral("100"));
    // Blades are shown whole and diameters with one decimal, with halves rounded up. Both 2.5 and
    // 5.25 are exact in binary, so these are true ties; rounding halves to even would give 2 and
    // 5.2.
    QCOMPARE(ProfilesPresenter::editorText(ProfileField::blades, 2.5), QStringLiteral("3"));
    QCOMPARE(ProfilesPresenter::editorText(ProfileField::diameter, 5.25), QStringLiteral("5.3"));
    // What is loaded is no edit: no message, even for a value out of range.
    profile.blades = 12;
    presenter.open(profile);
    QCOMPARE(presenter.fieldError(en(), ProfileField::blades), std::nullopt);
    QCOMPARE(presenter.fieldError(en(), ProfileField::kv), std::nullopt);
    // As the bench sends a KV never given, and a KV given.
    profile.kv = QStringLiteral("0");
    presenter.open(profile);
    QCOMPARE(presenter.fieldText(ProfileField::kv), QString());
    // The KV is stored as text and may carry its unit; only the number reaches the editor.
    profile.kv = QStringLiteral("2300KV");
    presenter.open(profile);
    QCOMPARE(presenter.fieldText(ProfileField::kv), QStringLiteral("2300"));
}

// Runs with a QCoreApplication, so no display is needed. The class with Q_OBJECT is defined in a
// .cpp, which is why the output of moc has to be included after it.
QTEST_GUILESS_MAIN(TestProfilesPresenter)
#include "test_profiles_presenter.moc"
