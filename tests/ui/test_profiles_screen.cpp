/*
 * Drives the profiles tab of the app against a virtual bench and checks what the operator sees and
 * what the bench ends up storing. Most tests build a ProfilesRig, which puts the screen inside a
 * notice messenger, connects and opens a tile; edits then go in as key presses and actions as
 * button clicks. After an action the test lets the bench run before it compares status line,
 * notices, draft and the firmware's own profile list. Tests about tab switching, closing the
 * window or where notices land build the whole application window instead. Each test makes its own
 * bench, so no profile carries over from one to the next.
 */
#include "l10n/s.h"
#include "sim/virtual_bench_config.h"
#include "support/task_probe.h"
#include "ui/controls/action_note.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_jump.h"
#include "ui/controls/empty_state.h"
#include "ui/controls/notice_card.h"
#include "ui/controls/notice_messenger.h"
#include "ui/screens/profiles/identity_card.h"
#include "ui/screens/profiles/insight_card.h"
#include "ui/screens/profiles/number_field.h"
#include "ui/screens/profiles/profile_dock.h"
#include "ui/screens/profiles/profile_list_card.h"
#include "ui/screens/profiles/profile_tile.h"
#include "ui/screens/profiles/profiles_screen.h"
#include "ui/screens/profiles/status_line.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/question_dialog.h"
#include "ui/theme/theme_style.h"
#include "ui/window_rig.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// Runs a task of the app to its end on the bench, with 500 ms for it to finish. A failed QVERIFY
// returns from this helper alone: the test is marked as failed, but the caller carries on with its
// next line.
void call(AppOnVirtualBench& app, QCoro::Task<void> task)
{
    TaskProbe<void> probe(std::move(task));
    app.run(500);
    QVERIFY(probe.succeeded());
}

// Gives profiles that differ from the sensible one in name alone, so a test can compare other
// values with sensibleProfile() after a save.
MotorProfile profileNamed(const QString& name)
{
    return VirtualBenchConfig::sensibleProfile().copy(name, name);
}

// With the active name left out, the config carries an empty one.
VirtualBenchConfig benchWith(QList<MotorProfile> profiles, QString active = {})
{
    VirtualBenchConfig config;
    config.profiles = std::move(profiles);
    config.activeProfile = std::move(active);
    return config;
}

// The profiles tab on its own over the virtual bench, with the notices it posts and the tab
// it is on.
struct ProfilesRig : corvane::testing::WindowRig {
    // The base class is built first and then the members in their declared order, so screen and
    // messenger exist when this body runs. The messenger gets its size here because the screen
    // sits inside it; a test that needs another width resizes the messenger, not the screen.
    explicit ProfilesRig(VirtualBenchConfig config = {}, bool connect = true)
        : WindowRig(std::move(config))
    {
        navigator.go(AppTab::profile);
        messenger.resize(1280, 800);
        messenger.show();
        if (connect)
            connected = app.connect();
        // Settles in the disconnected case too, so the texts of an offline screen are up to date
        // before the first check.
        settle();
    }

    // Gives the bench and the app's tasks time to run, then handles what they left in Qt's event
    // queue. Without the second step, widget updates that were posted would still be waiting when
    // a test reads them. Steps that wait for an answer from the bench pass a longer time, mostly
    // 1000 ms.
    void settle(qint64 ms = 100)
    {
        app.run(ms);
        QCoreApplication::processEvents();
    }

    // Looks among the tiles now in the list, so a profile that the search filters out gives
    // nullptr just as a removed one does.
    ProfileTile* tile(const QString& name) const
    {
        for (ProfileTile* tile : screen->list()->tiles()) {
            if (tile->profile().name == name)
                return tile;
        }
        return nullptr;
    }

    // Clicks the tile as the operator would, which is a request and no promise: with unsaved
    // changes the screen asks first and the old draft stays open. A missing tile fails the test
    // here and returns before the null pointer is used.
    void open(const QString& name)
    {
        ProfileTile* found = tile(name);
        QVERIFY2(found, qPrintable(name));
        found->click();
        settle();
    }

    // Typed as the operator types: the text selected and replaced key by key.
    void type(const ProfileField& field, const QString& text)
    {
        QLineEdit* edit = screen->field(field)->edit();
        // Key presses pass through the field's input checks and its edit signals;
        // QLineEdit::setText would skip the validator, and tests about refused characters would
        // prove nothing.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        settle();
    }

    // Works like type(), but on the name field of the identity card. An empty name sends no keys
    // after Delete and so leaves the field empty, which is how the missing-name case is reached.
    void rename(const QString& name)
    {
        QLineEdit* edit = screen->identity()->nameEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        settle();
    }

    QString status() const { return screen->dock()->statusLine()->text(); }
    DockButton& primary() const { return *screen->dock()->primaryButton(); }
    DockButton& secondary() const { return *screen->dock()->secondaryButton(); }

    // Clicks the primary action and lets the bench answer.
    void clickPrimary()
    {
        // What this does depends on the state of the draft: the same button creates, saves or
        // closes. The full second gives a write time to reach the bench, be answered and show up
        // in the list.
        primary().click();
        settle(1'000);
    }

    // The texts of the notices now held, with the latest last, which is why the tests compare
    // constLast(). Check isEmpty() where no notice is expected, since constLast() needs at least
    // one entry.
    QStringList notices()
    {
        QStringList texts;
        for (const Notice& notice : messenger.controller().notices())
            texts.append(notice.message);
        return texts;
    }

    // Needs at least one notice, as constLast() on an empty list is undefined.
    NoteTone lastTone() { return messenger.controller().notices().constLast().tone; }

    // Read from the firmware and not from the app's state, so a check on these names proves that a
    // write reached the bench. The order is the bench's own, with new profiles at the end.
    QStringList benchNames() const
    {
        QStringList names;
        for (const MotorProfile& profile : app.firmware().profiles().profiles())
            names << profile.name;
        return names;
    }

    // Must stay above messenger, whose initialiser takes this pointer: members are built in the
    // order they are declared. The context it is given comes from the base class, which is
    // complete by then.
    ProfilesScreen* screen = new ProfilesScreen(context);
    NoticeMessenger messenger{app.clock, S::english(), screen};
    bool connected = false;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in this order.
// initTestCase comes once before the rest, and a slot whose name ends in _data is no test but
// supplies the rows for the slot of the same name without the ending.
class TestProfilesScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listAndSearch();
    void emptyBenchOffersToCreateOne();
    void createsANewProfile();
    void aNewProfileLeavesTheKvEmpty();
    void renamesTheActiveProfile();
    void duplicatesUnderAFreshName();
    void removesOnlyWhenConfirmed();
    void fullSlotsAreRefusedWithTheBenchsReason();
    void fieldOutOfRangeBlocksSave_data();
    void fieldOutOfRangeBlocksSave();
    void nameEditorRefusesWhatTheBenchCannotStore();
    void insightWarningsOnScreen();
    void benchThatClampsAValue();
    void editsWhileDisconnectedWriteNothing();
    void armedBenchLocksTheDraft();
    void activatesAProfile();
    void exportsTheDraftAsJson();
    void tabOrderReadsDownTheDraft();
    void draftSurvivesTabSwitchesAndAConnect();
    void dirtyDraftAsksBeforeOpeningAnother();
    void dirtyDraftAsksBeforeTheWindowCloses();
    void aNoticeLeavesTheListsButtonsFree_data();
    void aNoticeLeavesTheListsButtonsFree();
};

void TestProfilesScreen::initTestCase()
{
    // Set once on the application before the first test, so the widgets the tests create are drawn
    // and measured in the app's own style.
    ThemeStyle::apply(*qApp);
}

void TestProfilesScreen::listAndSearch()
{
    QList<MotorProfile> profiles;
    for (const char* name : {"Race quad", "Cruiser", "Race 2", "Whoop", "Cine", "Long range"})
        profiles.append(profileNamed(QLatin1String(name)));
    // Cruiser loses its KV and its cell count to show how a summary copes with gaps: the KV is
    // named as not set, while the cell part is left out. Race quad keeps both and reads "1900 KV ·
    // 6S · 5×4.5".
    profiles[1].kv.clear();
    profiles[1].cells = 0;
    ProfilesRig rig(benchWith(profiles, QStringLiteral("Cruiser")));
    QVERIFY(rig.connected);
    ProfileListCard& list = *rig.screen->list();
    QCOMPARE(list.subtitleText(), QStringLiteral("Stored on the bench: 6"));
    QCOMPARE(list.tiles().size(), 6);
    QVERIFY(rig.tile("Cruiser")->isActive());
    QVERIFY(!rig.tile("Race quad")->isActive());
    QCOMPARE(rig.tile("Cruiser")->summary(), QStringLiteral("KV not set · 5×4.5"));
    QCOMPARE(rig.tile("Race quad")->summary(), QStringLiteral("1900 KV · 6S · 5×4.5"));
    QCOMPARE(rig.screen->nothingOpen()->title(), QStringLiteral("Nothing open"));
    // The dock belongs to a draft, so it stays hidden until a tile is opened.
    QVERIFY(rig.screen->dock()->isHidden());

    // Six profiles bring the search field; the filter ignores case.
    QVERIFY(!list.search()->isHidden());
    QTest::keyClicks(list.search(), QStringLiteral("RACE"));
    // Race quad and Race 2 match. The next key adds to the text already there, giving "RACEx",
    // which no name contains; the message quotes it in the case it was typed.
    QCOMPARE(list.tiles().size(), 2);
    QTest::keyClicks(list.search(), QStringLiteral("x"));
    QVERIFY(list.tiles().isEmpty());
    QVERIFY(!list.noMatch()->isHidden());
    QCOMPARE(list.noMatch()->text(), QStringLiteral("No profile matches \"RACEx\"."));

    // Five do not.
    call(rig.app, rig.app.state().removeProfile(profiles.back()));
    // The removal of Long range is done through the app's state and not on this screen, so the
    // list has to pick the change up by itself.
    rig.settle();
    QVERIFY(list.search()->isHidden());
    // The search text was last "RACEx", yet the five remaining tiles show. Once the field is
    // hidden its text must stop filtering, or the list would stay empty and the operator could not
    // clear it.
    QCOMPARE(list.tiles().size(), 5);

    rig.open(QStringLiteral("Race quad"));
    QVERIFY(rig.tile("Race quad")->isOpen());
    QVERIFY(!rig.screen->dock()->isHidden());
    QCOMPARE(rig.screen->identity()->title(), QStringLiteral("Profile"));
    // "Race quad" is nine characters long, out of the twelve a name may have.
    QCOMPARE(rig.screen->identity()->counterText(), QStringLiteral("9/12"));
    QCOMPARE(rig.status(), QStringLiteral("Matches the bench."));
    QCOMPARE(rig.secondary().text(), QStringLiteral("Set active"));
    // An unchanged draft has nothing to save, so the primary button closes it. Text and action are
    // both compared, as the button could show one thing and do another.
    QCOMPARE(rig.primary().text(), QStringLiteral("Close"));
    QVERIFY(!rig.secondary().isHidden());
    QCOMPARE(rig.screen->dock()->actions().secondary, ProfileActions::Secondary::setActive);
    QCOMPARE(rig.screen->dock()->actions().primary, ProfileActions::Primary::close);
    // The icon-only buttons say what they do.
    QCOMPARE(list.refreshButton()->accessibleName(),
             QStringLiteral("Re-read the list from the bench"));
    QCOMPARE(rig.screen->dock()->moreButton()->accessibleName(), QStringLiteral("More"));
}

void TestProfilesScreen::emptyBenchOffersToCreateOne()
{
    // The second argument leaves the rig unconnected. The bench has no profiles either, but that
    // cannot be known yet, so the title speaks of the connection and not of an empty list.
    ProfilesRig rig(benchWith({}), false);
    EmptyState& empty = *rig.screen->list()->emptyState();
    QCOMPARE(empty.title(), QStringLiteral("No bench connected"));
    // Without a draft there is nothing to edit, whatever the width does to the layout.
    for (const int width : {600, 1280, 400}) {
        rig.messenger.resize(width, 800);
        rig.settle();
        QVERIFY(!rig.screen->nothingOpen()->isHidden());
        QVERIFY(rig.screen->identity()->isHidden());
        QVERIFY(rig.screen->insight()->isHidden());
        QVERIFY(rig.screen->dock()->isHidden());
    }
    // One button with two jobs: without a bench it leads to the device tab, and on a connected
    // empty bench, further down, it starts a new draft.
    rig.screen->list()->emptyButton()->click();
    QCOMPARE(rig.navigator.current(), AppTab::device);

    rig.navigator.go(AppTab::profile);
    // Connects through the device object while the profiles tab is showing. The outcome is read
    // from the app's state after the settle, not from the probe.
    TaskProbe<void> connecting(rig.app.device().connectToDevice(rig.app.benchDevice()));
    rig.settle(1'500);
    QVERIFY(rig.app.state().isConnected());
    // The same EmptyState widget as before the connection, taken by reference above, so it must
    // change its words in place and not be replaced.
    QCOMPARE(empty.title(), QStringLiteral("This bench has no profiles"));
    QCOMPARE(rig.screen->nothingOpen()->message(),
             QStringLiteral("A profile describes what is bolted to the bench and where to stop. "
                            "Create one to get started."));
    QVERIFY(!rig.screen->list()->benchNote()->isHidden());
    QCOMPARE(rig.screen->list()->benchNote()->tone(), NoteTone::warning);
    rig.screen->list()->emptyButton()->click();
    rig.settle();
    QCOMPARE(rig.screen->presenter().draft()->name, QStringLiteral("New motor"));
}

void TestProfilesScreen::createsANewProfile()
{
    ProfilesRig rig;
    QVERIFY(rig.connected);
    rig.screen->list()->newButton()->click();
    rig.settle();
    QCOMPARE(rig.screen->identity()->title(), QStringLiteral("New profile"));
    QCOMPARE(rig.screen->identity()->nameEdit()->text(), QStringLiteral("New motor"));
    // Up to here the draft exists on the screen alone, so the second button discards it instead of
    // activating it, and there is nothing on the bench for Remove to act on.
    QCOMPARE(rig.status(), QStringLiteral("Not on the bench yet."));
    QCOMPARE(rig.screen->dock()->actions().secondary, ProfileActions::Secondary::discard);
    QCOMPARE(rig.screen->dock()->actions().primary, ProfileActions::Primary::create);
    QVERIFY(rig.screen->dock()->removeAction()->isVisible() == false);
    rig.type(ProfileField::kv, QStringLiteral("2300"));
    rig.type(ProfileField::cells, QStringLiteral("6"));
    QVERIFY(rig.primary().isEnabled());
    rig.clickPrimary();

    QCOMPARE(rig.notices().constLast(), QStringLiteral("Saved \"New motor\" to the bench."));
    QCOMPARE(rig.lastTone(), NoteTone::success);
    QVERIFY(rig.benchNames().contains(QStringLiteral("New motor")));
    // A new profile is added at the end of the bench's list, so back() is the one just created. It
    // is copied here, so later changes on the bench do not touch it.
    const MotorProfile stored = rig.app.firmware().profiles().profiles().back();
    QCOMPARE(stored.kvValue(), 2300);
    QCOMPARE(stored.cells, 6);
    QCOMPARE(rig.status(), QStringLiteral("Matches the bench."));
    QCOMPARE(rig.screen->dock()->actions().primary, ProfileActions::Primary::close);
    // Creating turns the draft into an open stored profile: the tile is marked and the primary
    // action goes from create to close.
    QVERIFY(rig.tile("New motor")->isOpen());

    // A second new draft takes the next free name.
    rig.screen->list()->newButton()->click();
    rig.settle();
    // "New motor" was taken by the save above, so the number starts at 2.
    QCOMPARE(rig.screen->presenter().draft()->name, QStringLiteral("New motor 2"));
}

void TestProfilesScreen::aNewProfileLeavesTheKvEmpty()
{
    ProfilesRig rig;
    rig.screen->list()->newButton()->click();
    rig.settle();
    NumberField& kv = *rig.screen->field(ProfileField::kv);
    QVERIFY(kv.edit()->text().isEmpty());
    QVERIFY(rig.screen->presenter().draft()->kv.isEmpty());
    // An empty KV is no error and does not block the save, unlike a number outside its range.
    QVERIFY(rig.primary().isEnabled());
    rig.clickPrimary();
    // The bench keeps a KV never given as 0, and the list reads that as what it is.
    QCOMPARE(rig.app.firmware().profiles().profiles().back().kvValue(), 0);
    QCOMPARE(rig.tile("New motor")->summary(), QStringLiteral("KV not set · 4S · 5×4.5"));
    // The stored 0 comes back as an empty field and not as "0", which would lie outside the range
    // of 1 to 20000.
    QVERIFY(rig.screen->field(ProfileField::kv)->edit()->text().isEmpty());
    // Empty in the draft and 0 on the bench have to compare as equal. Otherwise a profile without
    // a KV would count as edited right after each save.
    QCOMPARE(rig.status(), QStringLiteral("Matches the bench."));
    QCOMPARE(kv.helperText(), QStringLiteral("range 1 – 20000"));

    // A KV typed in later is written as any other number.
    rig.type(ProfileField::kv, QStringLiteral("1700"));
    rig.clickPrimary();
    QCOMPARE(rig.app.firmware().profiles().profiles().back().kvValue(), 1700);
    QCOMPARE(rig.tile("New motor")->summary(), QStringLiteral("1700 KV · 4S · 5×4.5"));
}

void TestProfilesScreen::renamesTheActiveProfile()
{
    ProfilesRig rig;
    const QString old = VirtualBenchConfig::sensibleProfile().name;
    // The default bench starts with the sensible profile as its one entry, and active; the checks
    // on the whole name list below rely on that.
    QCOMPARE(rig.app.state().activeProfileName(), old);
    rig.open(old);
    QVERIFY(rig.screen->identity()->showsActive());
    rig.rename(QStringLiteral("Main motor"));
    QCOMPARE(rig.screen->identity()->counterText(), QStringLiteral("10/12"));
    QCOMPARE(rig.status(), QStringLiteral("Edited — the bench still holds the old values."));
    rig.clickPrimary();

    QCOMPARE(rig.notices().constLast(), QStringLiteral("Saved \"Main motor\" to the bench."));
    // A single name shows that the rename replaced the old entry. Saving under the new name alone
    // would have left two.
    QCOMPARE(rig.benchNames(), QStringList{"Main motor"});
    // The active profile is known by its name, so the rename has to carry that along, or the bench
    // would point to a profile that is gone.
    QCOMPARE(rig.app.state().activeProfileName(), QStringLiteral("Main motor"));
    QVERIFY(rig.tile("Main motor")->isActive());
    QVERIFY(rig.tile("Main motor")->isOpen());
    QCOMPARE(rig.status(), QStringLiteral("Matches the bench."));
}

void TestProfilesScreen::duplicatesUnderAFreshName()
{
    // "Race quad co" is twelve characters, exactly what "Race quad copy" leaves when cut to the
    // limit. A duplicate named that way would meet a name already taken; the expected one is "Race
    // quad 2".
    ProfilesRig rig(benchWith(
        {profileNamed(QStringLiteral("Race quad")), profileNamed(QStringLiteral("Race quad co"))},
        QStringLiteral("Race quad")));
    rig.open(QStringLiteral("Race quad"));
    rig.type(ProfileField::maxCurrent, QStringLiteral("42.5"));
    // Triggered with 42.5 typed but not saved. The duplicate starts from the draft as it stands,
    // so it takes the edit with it, while the stored Race quad keeps its old limit.
    rig.screen->dock()->duplicateAction()->trigger();
    rig.settle();
    QCOMPARE(rig.screen->presenter().draft()->name, QStringLiteral("Race quad 2"));
    QCOMPARE(rig.screen->identity()->title(), QStringLiteral("New profile"));
    QCOMPARE(rig.screen->field(ProfileField::maxCurrent)->text(), QStringLiteral("42.5"));
    // The source is the active profile, but its copy is not.
    QVERIFY(!rig.screen->identity()->showsActive());
    rig.clickPrimary();
    QCOMPARE(rig.benchNames(), QStringList({"Race quad", "Race quad co", "Race quad 2"}));
    QCOMPARE(rig.app.firmware().profiles().profiles().back().maxCurrent, 42.5);
    // The one it came from is as it was.
    QCOMPARE(rig.app.firmware().profiles().profiles().front().maxCurrent,
             VirtualBenchConfig::sensibleProfile().maxCurrent);
}

void TestProfilesScreen::removesOnlyWhenConfirmed()
{
    ProfilesRig rig(
        benchWith({profileNamed(QStringLiteral("Main")), profileNamed(QStringLiteral("Spare"))},
                  QStringLiteral("Main")));
    rig.open(QStringLiteral("Spare"));
    QAction& remove = *rig.screen->dock()->removeAction();
    QVERIFY(remove.isVisible());
    // Triggering the action removes nothing yet; it puts up the question, and the bench is left
    // alone until that is answered.
    remove.trigger();
    QVERIFY(rig.screen->question());
    QCOMPARE(rig.screen->question()->title(), QStringLiteral("Remove this profile?"));
    QCOMPARE(rig.screen->question()->text(),
             QStringLiteral("\"Spare\" goes from the bench. Reports recorded under it are kept."));
    QCOMPARE(rig.screen->question()->safeButton().text(), QStringLiteral("Keep it"));
    QCOMPARE(rig.screen->question()->icon(), IconGlyph::delete_);
    rig.screen->question()->safeButton().click();
    rig.settle(1'000);
    QCOMPARE(rig.benchNames(), QStringList({"Main", "Spare"}));
    // Keeping the profile leaves the draft open and posts no notice, so the action can be
    // triggered again straight away.
    QVERIFY(rig.screen->presenter().draft());
    QVERIFY(rig.notices().isEmpty());

    remove.trigger();
    QCOMPARE(rig.screen->question()->dangerButton().text(), QStringLiteral("Remove"));
    rig.screen->question()->dangerButton().click();
    rig.settle(1'000);
    QCOMPARE(rig.benchNames(), QStringList{"Main"});
    QCOMPARE(rig.notices().constLast(), QStringLiteral("Removed \"Spare\"."));
    QCOMPARE(rig.lastTone(), NoteTone::success);
    // The draft goes together with its profile. Left open, it would show something the bench no
    // longer holds.
    QVERIFY(!rig.screen->presenter().draft());
    QVERIFY(!rig.tile("Spare"));
}

void TestProfilesScreen::fullSlotsAreRefusedWithTheBenchsReason()
{
    VirtualBenchConfig config;
    // The default config already stores one profile, so a single slot is full from the start.
    config.profileSlots = 1;
    ProfilesRig rig(config);
    rig.screen->list()->newButton()->click();
    rig.settle();
    // The button is enabled and the write is sent: the refusal comes from the bench, and its
    // reason is put after the app's own "Save failed:".
    rig.clickPrimary();
    QCOMPARE(rig.notices().constLast(),
             QStringLiteral("Save failed: The bench refused: Profile slots full"));
    QCOMPARE(rig.lastTone(), NoteTone::danger);
    // The draft is kept as it was, to try again.
    QVERIFY(rig.screen->presenter().isNew());
    QCOMPARE(rig.screen->presenter().draft()->name, QStringLiteral("New motor"));
    QCOMPARE(rig.status(), QStringLiteral("Not on the bench yet."));
    QVERIFY(rig.primary().isEnabled());
    QCOMPARE(rig.benchNames().size(), 1);
}

void TestProfilesScreen::fieldOutOfRangeBlocksSave_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("issue");

    // Qt Test turns a plain string literal into a QString from UTF-8, so the dash and the Cyrillic
    // text arrive intact in the QString columns.
    QTest::newRow("English") << false << "Allowed 1 – 8"
                             << "Check blades";
    QTest::newRow("Russian") << true << "Допустимо 1 – 8"
                             << "Проверьте: число лопастей";
}

void TestProfilesScreen::fieldOutOfRangeBlocksSave()
{
    QFETCH(bool, russian);
    QFETCH(QString, message);
    QFETCH(QString, issue);
    ProfilesRig rig;
    // Switched before the profile is opened, so the fields are filled in the chosen language from
    // the beginning.
    if (russian)
        rig.language.set(S::russian());
    rig.open(VirtualBenchConfig::sensibleProfile().name);
    // Kept to compare with later: 9 is outside 1 to 8, so it stays in the field as typed, while
    // the draft keeps its last valid number.
    const int blades = rig.screen->presenter().draft()->blades;
    NumberField& field = *rig.screen->field(ProfileField::blades);
    rig.type(ProfileField::blades, QStringLiteral("9"));
    QCOMPARE(field.helperText(), message);
    QCOMPARE(rig.screen->presenter().draft()->blades, blades);
    QCOMPARE(rig.status(), issue);
    // Save stays on offer as the action but is disabled, and the status line names the field at
    // fault.
    QVERIFY(!rig.primary().isEnabled());
    QCOMPARE(rig.screen->dock()->actions().primary, ProfileActions::Primary::save);

    // A point goes nowhere in a whole-number field; a fractional one takes it.
    QTest::keyClicks(field.edit(), QStringLiteral(".5"));
    // Typed after the "9" without clearing it: the point is refused, the 5 is taken, and the text
    // becomes "95" and not "9.5".
    QCOMPARE(field.text(), QStringLiteral("95"));
    rig.type(ProfileField::pitch, QStringLiteral("4.7"));
    QCOMPARE(rig.screen->field(ProfileField::pitch)->text(), QStringLiteral("4.7"));

    rig.type(ProfileField::blades, QStringLiteral("2"));
    QVERIFY(rig.primary().isEnabled());
    // The pitch was typed while blades was still invalid. One bad field holds back the save but
    // not the edits made in the others.
    QCOMPARE(rig.screen->presenter().draft()->pitch, 4.7);

    // Helper lines follow the draft and the language.
    QCOMPARE(rig.screen->field(ProfileField::blades)->helperText(),
             russian ? QStringLiteral("диапазон 1 – 8") : QStringLiteral("range 1 – 8"));
    // This helper line is worked out from the typed number, 248 giving 10.0 %. Only its beginning
    // is compared, so the rest of the line may change freely.
    rig.type(ProfileField::armThrottle, QStringLiteral("248"));
    QVERIFY(rig.screen->field(ProfileField::armThrottle)
                ->helperText()
                .startsWith(russian ? QStringLiteral("холостой ход 10.0 %")
                                    : QStringLiteral("idle at 10.0 %")));
}

void TestProfilesScreen::nameEditorRefusesWhatTheBenchCannotStore()
{
    ProfilesRig rig;
    rig.open(VirtualBenchConfig::sensibleProfile().name);
    QLineEdit* name = rig.screen->identity()->nameEdit();
    rig.rename(QStringLiteral("Twelve chars"));
    // "Twelve chars" fills the limit of twelve exactly, so the X is the thirteenth character and
    // is dropped.
    QTest::keyClicks(name, QStringLiteral("X"));
    QCOMPARE(name->text(), QStringLiteral("Twelve chars"));
    // Deleting the T makes room for one character. The next key is then refused for what it is and
    // not for want of space.
    name->setCursorPosition(0);
    QTest::keyClick(name, Qt::Key_Delete);
    // Typed as a keyboard layout would send it; the test tool types Latin letters only.
    QKeyEvent cyrillic(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ж"));
    // sendEvent delivers before it returns and leaves the event with the caller, which suits one
    // on the stack; postEvent would take ownership and needs a heap object.
    QApplication::sendEvent(name, &cyrillic);
    QCOMPARE(name->text(), QStringLiteral("welve chars"));
    rig.settle();
    QCOMPARE(rig.screen->presenter().draft()->name, QStringLiteral("welve chars"));
    // Leaves the field empty, which also prepares for the typing further down: that text has to
    // start from nothing.
    rig.rename(QString());
    QCOMPARE(rig.status(), QStringLiteral("Give the profile a name"));
    QVERIFY(!rig.primary().isEnabled());

    // What the hint promises, the field takes: spaces and punctuation as well.
    QCOMPARE(rig.screen->identity()->helperText(),
             QStringLiteral("Up to 12 characters: Latin letters, digits, spaces and punctuation "
                            "— the firmware's own limit."));
    QTest::keyClicks(name, QStringLiteral("Race #2 (5\")"));
    // Twelve characters again, counting the two spaces, so length and permitted characters are
    // tried together at the limit.
    QCOMPARE(name->text(), QStringLiteral("Race #2 (5\")"));
    rig.settle();
    QCOMPARE(rig.status(), QStringLiteral("Edited — the bench still holds the old values."));
}

void TestProfilesScreen::insightWarningsOnScreen()
{
    MotorProfile profile = profileNamed(QStringLiteral("Race"));
    // The numbers to follow: six cells at 4.2 V make 25.2 V, and 2300 × 25.2 is 57960 rpm. The
    // limits typed in this test are judged against that speed.
    profile.kv = QStringLiteral("2300");
    profile.cells = 6;
    // A prop small enough that its tips stay slow at every limit typed below.
    profile.diameter = 1.5;
    profile.maxRpm = 40000;
    ProfilesRig rig(benchWith({profile}, QStringLiteral("Race")));
    rig.open(QStringLiteral("Race"));
    InsightCard& insight = *rig.screen->insight();
    QCOMPARE(insight.title(), QStringLiteral("What this adds up to"));
    // The facts have a fixed order, with voltage at 0 and free speed at 1. value() gives an empty
    // string when an entry is missing, so the comparison fails cleanly instead of asserting.
    QCOMPARE(insight.factTexts().value(1),
             QStringLiteral("Free speed at full charge · 57960 rpm · 2300 KV × 25.2 V, unloaded"));
    QCOMPARE(insight.warningTexts(),
             QStringList{"The RPM limit (40000) sits below the ~57960 rpm this motor free-spins "
                         "on 6S. Runs will be cut short before full throttle."});
    // The "sound" mark and the warnings exclude each other: it is hidden here and shown once the
    // list is empty.
    QVERIFY(!insight.showsSound());

    // 90000 is about 1.55 times the free speed and brings the opposite warning.
    rig.type(ProfileField::maxRpm, QStringLiteral("90000"));
    QCOMPARE(insight.warningTexts(),
             QStringList{"The RPM limit (90000) is far above the ~57960 rpm this motor can reach "
                         "on 6S, so it will never trip."});
    // 50000 is still under 57960, about 86 % of it, and raises no warning, while 40000, about 69
    // %, did. A limit somewhat below the free speed is therefore accepted.
    rig.type(ProfileField::maxRpm, QStringLiteral("50000"));
    QVERIFY(insight.warningTexts().isEmpty());
    QVERIFY(insight.showsSound());

    rig.language.set(S::russian());
    rig.type(ProfileField::maxRpm, QStringLiteral("40000"));
    QVERIFY(insight.warningTexts().value(0).startsWith(QStringLiteral("Предел оборотов (40000)")));
    QVERIFY(insight.factTexts().value(0).startsWith(QStringLiteral("Напряжение")));
}

void TestProfilesScreen::benchThatClampsAValue()
{
    VirtualBenchConfig config;
    // The bench takes a higher limit without an error but stores 30000, so only reading the
    // profile back reveals the difference.
    config.faults.rpmLimitCeiling = 30000;
    ProfilesRig rig(config);
    rig.open(VirtualBenchConfig::sensibleProfile().name);
    rig.type(ProfileField::maxRpm, QStringLiteral("40000"));
    rig.clickPrimary();
    // The write itself succeeded, so the notice is a success; the changed value is told in the
    // status line instead.
    QCOMPARE(rig.lastTone(), NoteTone::success);
    QCOMPARE(rig.app.state().profiles().front().maxRpm, 30000);
    QCOMPARE(rig.status(), QStringLiteral("The bench took the write and answered with other "
                                          "values for: max rpm. The list shows its copy, so Save "
                                          "is still offered."));
    // The draft says 40000 and the bench 30000, so they still differ and the action remains save
    // and not close.
    QCOMPARE(rig.screen->dock()->actions().primary, ProfileActions::Primary::save);
    QVERIFY(rig.primary().isEnabled());
    // The draft keeps what the operator asked for.
    QCOMPARE(rig.screen->field(ProfileField::maxRpm)->text(), QStringLiteral("40000"));
}

void TestProfilesScreen::editsWhileDisconnectedWriteNothing()
{
    ProfilesRig rig(
        benchWith({profileNamed(QStringLiteral("Main")), profileNamed(QStringLiteral("Spare"))},
                  QStringLiteral("Main")));
    // The rig connected first so that the list was read once. Disconnecting must keep those
    // profiles on view, marked as last seen, with the refresh button disabled.
    TaskProbe<bool> leaving(rig.app.state().disconnect());
    rig.settle(1'000);
    QVERIFY(!rig.app.state().isConnected());
    QCOMPARE(rig.screen->list()->subtitleText(),
             QStringLiteral("Last seen on a bench — connect to change them"));
    QVERIFY(!rig.screen->list()->refreshButton()->isEnabled());
    QCOMPARE(rig.screen->list()->tiles().size(), 2);

    rig.open(QStringLiteral("Spare"));
    QCOMPARE(rig.status(),
             QStringLiteral("Profiles live on the bench — connect to save or activate."));
    QVERIFY(!rig.screen->dock()->connectionButton()->isHidden());
    QVERIFY(!rig.screen->dock()->removeAction()->isVisible());
    // Offline, "Set active" stays in place but disabled, while Remove disappears altogether.
    QCOMPARE(rig.screen->dock()->actions().secondary, ProfileActions::Secondary::setActive);
    QVERIFY(!rig.secondary().isEnabled());

    rig.type(ProfileField::maxCurrent, QStringLiteral("55"));
    // Editing goes on without a bench: the draft takes the value, and the status line keeps to the
    // connection, as that is what stands in the way of saving.
    QCOMPARE(rig.screen->presenter().draft()->maxCurrent, 55.0);
    QCOMPARE(rig.status(),
             QStringLiteral("Profiles live on the bench — connect to save or activate."));
    QVERIFY(!rig.primary().isEnabled());
    // Clicked on purpose while disabled. Neither a notice nor a changed value on the bench may
    // follow.
    rig.primary().click();
    rig.settle(1'000);
    QVERIFY(rig.notices().isEmpty());
    for (const MotorProfile& profile : rig.app.firmware().profiles().profiles())
        QCOMPARE(profile.maxCurrent, VirtualBenchConfig::sensibleProfile().maxCurrent);

    // An issue is still told first.
    rig.type(ProfileField::maxCurrent, QStringLiteral("900"));
    // 900 is out of range, and the bad field is named ahead of the missing connection.
    QCOMPARE(rig.status(), QStringLiteral("Check max current"));
}

void TestProfilesScreen::armedBenchLocksTheDraft()
{
    ProfilesRig rig(
        benchWith({profileNamed(QStringLiteral("Main")), profileNamed(QStringLiteral("Spare"))},
                  QStringLiteral("Main")));
    // Armed before the profile is opened, so the lock has to be there from the first look at the
    // draft.
    QVERIFY(rig.app.arm());
    rig.settle();
    rig.open(QStringLiteral("Spare"));
    const QString lock = QStringLiteral("The motor is armed. Stand it down first.");
    QCOMPARE(rig.status(), lock);
    QVERIFY(!rig.screen->dock()->removeAction()->isVisible());
    QVERIFY(!rig.secondary().isEnabled()); // Set active
    // The field still takes the number. The lock is on writing to the bench, and it also outranks
    // the "Edited" status that this change would otherwise bring.
    rig.type(ProfileField::maxCurrent, QStringLiteral("35"));
    QCOMPARE(rig.status(), lock);
    QVERIFY(!rig.primary().isEnabled());

    TaskProbe<void> disarming(rig.app.state().disarm());
    rig.settle(500);
    // The edit made while armed was kept: with the lock gone it shows as unsaved and can be saved
    // without typing it again.
    QCOMPARE(rig.status(), QStringLiteral("Edited — the bench still holds the old values."));
    QVERIFY(rig.primary().isEnabled());
}

void TestProfilesScreen::activatesAProfile()
{
    ProfilesRig rig(
        benchWith({profileNamed(QStringLiteral("Main")), profileNamed(QStringLiteral("Spare"))},
                  QStringLiteral("Main")));
    rig.open(QStringLiteral("Spare"));
    QCOMPARE(rig.screen->dock()->actions().secondary, ProfileActions::Secondary::setActive);
    rig.secondary().click();
    rig.settle(1'000);
    QCOMPARE(rig.notices().constLast(), QStringLiteral("\"Spare\" is the bench's active profile."));
    QCOMPARE(rig.app.state().activeProfileName(), QStringLiteral("Spare"));
    QVERIFY(rig.tile("Spare")->isActive());
    QVERIFY(rig.screen->identity()->showsActive());
    // The profile is now the active one, so there is nothing left for the second button to do.
    QCOMPARE(rig.screen->dock()->actions().secondary, ProfileActions::Secondary::none);
}

void TestProfilesScreen::exportsTheDraftAsJson()
{
    ProfilesRig rig;
    rig.open(VirtualBenchConfig::sensibleProfile().name);
    // Left unsaved, so the export can be told apart from the stored profile. The field's 1500
    // appears in the JSON as 1.5, a thousandth of it.
    rig.type(ProfileField::maxThrust, QStringLiteral("1500"));
    rig.screen->dock()->exportAction()->trigger();
    // Read with no settle in between: the export has to fill the clipboard before trigger()
    // returns.
    const QString json = QGuiApplication::clipboard()->text();
    // The draft as it is, in the profile's own form, indented by two.
    QVERIFY2(json.startsWith(QStringLiteral("{\n  \"name\": \"")), qPrintable(json));
    QVERIFY(json.contains(QStringLiteral("\"thrustLim\": 1.5")));
    const MotorProfile read = MotorProfile::fromJson(Json::parse(json.toStdString()));
    // Reading the text back and comparing it with the draft covers the fields that are not looked
    // at one by one here.
    QVERIFY(read.sameAs(*rig.screen->presenter().draft()));
    QCOMPARE(rig.notices().constLast(), QStringLiteral("Copied \"%1\" to the clipboard as JSON.")
                                            .arg(VirtualBenchConfig::sensibleProfile().name));
    QCOMPARE(rig.lastTone(), NoteTone::success);
}

void TestProfilesScreen::tabOrderReadsDownTheDraft()
{
    ProfilesRig rig(
        benchWith({profileNamed(QStringLiteral("Main")), profileNamed(QStringLiteral("Spare"))},
                  QStringLiteral("Main")));
    rig.open(QStringLiteral("Spare"));
    // Finds the next widget Tab could stop at by passing over those that take no focus, such as
    // plain containers. It looks at the focus policy alone, so a hidden or disabled control still
    // counts. The chain is a ring, so the walk ends at the latest where it started, provided that
    // widget takes focus.
    const auto after = [](QWidget* widget) {
        QWidget* next = widget->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        return next;
    };
    ProfilesScreen& screen = *rig.screen;
    // Starts from the last tile: the order runs from the list into the name, down the fields and
    // out through the dock.
    QCOMPARE(after(screen.list()->tiles().back()), screen.identity()->nameEdit());
    QCOMPARE(after(screen.identity()->nameEdit()), screen.identity()->reverseSwitch());
    QCOMPARE(after(screen.identity()->reverseSwitch()), screen.field(ProfileField::kv)->edit());
    QCOMPARE(after(screen.field(ProfileField::kv)->edit()),
             screen.field(ProfileField::poles)->edit());
    // The sampling period is the last field, so this step checks the passage from the fields to
    // the dock.
    QCOMPARE(after(screen.field(ProfileField::samplingPeriod)->edit()),
             screen.dock()->connectionButton());
    QCOMPARE(after(screen.dock()->moreButton()), screen.dock()->secondaryButton());
    QCOMPARE(after(screen.dock()->secondaryButton()), screen.dock()->primaryButton());
}

void TestProfilesScreen::draftSurvivesTabSwitchesAndAConnect()
{
    // Needs the real shell, because ProfilesRig has no tabs to switch between. The window is
    // declared after the bench app it is built from, so it is destroyed first.
    AppOnVirtualBench app(
        benchWith({profileNamed(QStringLiteral("Main")), profileNamed(QStringLiteral("Spare"))},
                  QStringLiteral("Main")));
    CorvaneApp window(app.composition(), app.preferences(), app.clock);
    window.show();
    // The list last seen on a bench is what an offline draft starts from.
    QVERIFY(app.connect());
    TaskProbe<bool> leaving(app.state().disconnect());
    app.run(1'000);
    QVERIFY(!app.state().isConnected());
    AppShell& shell = window.shell();
    QVERIFY(shell.tryGo(AppTab::profile));
    auto* screen = qobject_cast<ProfilesScreen*>(shell.screen(AppTab::profile));
    QVERIFY(screen);
    ProfileTile* spare = nullptr;
    for (ProfileTile* tile : screen->list()->tiles())
        if (tile->profile().name == QStringLiteral("Spare"))
            spare = tile;
    QVERIFY(spare);
    spare->click();
    // The pointer is kept and read again after the tab switches and the new connection, so the
    // test also relies on the screen keeping its widgets.
    QLineEdit* maxCurrent = screen->field(ProfileField::maxCurrent)->edit();
    maxCurrent->selectAll();
    QTest::keyClick(maxCurrent, Qt::Key_Delete);
    QTest::keyClicks(maxCurrent, QStringLiteral("55"));
    QVERIFY(!screen->dock()->primaryButton()->isEnabled());

    // Other tabs open at once, nothing asks, and the draft waits.
    QVERIFY(shell.tryGo(AppTab::logs));
    QCOMPARE(window.context().navigator.current(), AppTab::logs);
    QVERIFY(!screen->question());
    // The connection is made from the device tab, so the profiles screen is hidden while the list
    // is read afresh.
    QVERIFY(shell.tryGo(AppTab::device));
    QVERIFY(app.connect());
    app.run(1'000);
    QCoreApplication::processEvents();
    QVERIFY(app.state().isConnected());

    QVERIFY(shell.tryGo(AppTab::profile));
    QVERIFY(screen->isVisible());
    // Reading the list on connecting must not overwrite an open draft. The draft is compared with
    // the new list instead, which turns the status from the offline text into "Edited".
    QCOMPARE(screen->presenter().draft()->maxCurrent, 55.0);
    QCOMPARE(maxCurrent->text(), QStringLiteral("55"));
    QCOMPARE(screen->dock()->statusLine()->text(),
             QStringLiteral("Edited — the bench still holds the old values."));
    DockButton& save = *screen->dock()->primaryButton();
    QCOMPARE(save.text(), QStringLiteral("Save to bench"));
    QVERIFY(save.isEnabled());
    save.click();
    app.run(1'000);
    QCoreApplication::processEvents();
    QCOMPARE(screen->dock()->statusLine()->text(), QStringLiteral("Matches the bench."));
    // Spare alone may have changed: Main still has to hold the sensible value.
    for (const MotorProfile& profile : app.firmware().profiles().profiles())
        QCOMPARE(profile.maxCurrent, profile.name == QStringLiteral("Spare")
                                         ? 55.0
                                         : VirtualBenchConfig::sensibleProfile().maxCurrent);
}

void TestProfilesScreen::dirtyDraftAsksBeforeOpeningAnother()
{
    ProfilesRig rig(
        benchWith({profileNamed(QStringLiteral("Main")), profileNamed(QStringLiteral("Spare"))},
                  QStringLiteral("Main")));
    rig.open(QStringLiteral("Main"));
    rig.type(ProfileField::maxCurrent, QStringLiteral("35"));
    // This click does not open Spare yet. The source stays Main until the question is answered,
    // and the first answer is to keep editing.
    rig.open(QStringLiteral("Spare"));
    QVERIFY(rig.screen->question());
    QCOMPARE(rig.screen->presenter().source(), QStringLiteral("Main"));
    rig.screen->question()->safeButton().click();
    rig.settle();
    QCOMPARE(rig.screen->presenter().source(), QStringLiteral("Main"));

    // Starting a new draft would lose the edit just as opening another profile would, so it asks
    // the same question.
    rig.screen->list()->newButton()->click();
    rig.settle();
    QVERIFY(rig.screen->question());
    rig.screen->question()->dangerButton().click();
    rig.settle();
    // Discarding also carries out the request that raised the question, with no second click on
    // the new button.
    QVERIFY(rig.screen->presenter().isNew());
    QCOMPARE(rig.screen->presenter().draft()->name, QStringLiteral("New motor"));

    // A new draft is not on the bench: opening another asks too.
    rig.open(QStringLiteral("Spare"));
    // A QPointer becomes null when its dialog is deleted, so the check below compares with a live
    // dialog and not with a stale address.
    QPointer<QuestionDialog> question = rig.screen->question();
    QVERIFY(question);
    QCOMPARE(question->title(), QStringLiteral("Discard the changes?"));
    QCOMPARE(question->safeButton().text(), QStringLiteral("Keep editing"));
    QCOMPARE(question->dangerButton().text(), QStringLiteral("Discard"));
    // Asked once however often the operator clicks.
    rig.open(QStringLiteral("Main"));
    QCOMPARE(rig.screen->question(), question.data());
    question->dangerButton().click();
    rig.settle();
    // Spare was asked for first. The click on Main while the question stood neither replaced that
    // request nor put up a second dialog.
    QCOMPARE(rig.screen->presenter().source(), QStringLiteral("Spare"));

    // In Russian too.
    rig.language.set(S::russian());
    rig.type(ProfileField::maxCurrent, QStringLiteral("35"));
    rig.screen->list()->newButton()->click();
    rig.settle();
    QCOMPARE(rig.screen->question()->title(), QStringLiteral("Отбросить изменения?"));
    QCOMPARE(rig.screen->question()->safeButton().text(), QStringLiteral("Продолжить правку"));
}

void TestProfilesScreen::dirtyDraftAsksBeforeTheWindowCloses()
{
    AppOnVirtualBench app;
    CorvaneApp window(app.composition(), app.preferences(), app.clock);
    window.show();
    QVERIFY(app.connect());
    QVERIFY(window.shell().tryGo(AppTab::profile));
    auto* screen = qobject_cast<ProfilesScreen*>(window.shell().screen(AppTab::profile));
    QVERIFY(screen);
    // Left untouched: a new draft counts as unsaved even before anything is typed.
    screen->list()->newButton()->click();
    QCoreApplication::processEvents();
    // Changing tabs asks nothing, so the window is about to be closed with the draft on a tab that
    // is not showing.
    QVERIFY(window.shell().tryGo(AppTab::logs));
    QVERIFY(!screen->question());
    QVERIFY(app.arm());

    // The bench goes down first, whatever the draft: the question waits for it.
    window.close();
    QCoreApplication::processEvents();
    QVERIFY(!screen->question());
    // Closing starts the disarming, which needs bench time. The check before this line shows that
    // the question does not come up while that is still going on.
    app.run(1'000);
    QCoreApplication::processEvents();
    // Asked of the app and of the firmware, since the app's view alone would not prove that the
    // motor was stood down.
    QVERIFY(!app.state().armed());
    QVERIFY(!app.firmware().motor().isArmed());
    // The close is held back, not carried out: the window stays up until the question is answered.
    QVERIFY(window.isVisible());
    QVERIFY(screen->question());
    // Asked where the draft is, to be edited on if the operator keeps it.
    QCOMPARE(window.context().navigator.current(), AppTab::profile);
    screen->question()->safeButton().click();
    QCoreApplication::processEvents();
    QVERIFY(window.isVisible());
    QVERIFY(screen->presenter().draft());

    // The bench is already down, so no bench time is needed now, and the question comes after a
    // few rounds of the event loop.
    window.close();
    // Several passes, because handling one event may queue the next, and that one may be left for
    // a later pass.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QVERIFY(screen->question());
    screen->question()->dangerButton().click();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QVERIFY(!window.isVisible());
}

void TestProfilesScreen::aNoticeLeavesTheListsButtonsFree_data()
{
    // The layout changes with the width, and the notice must keep clear of the list's buttons in
    // each of the three.
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 400;
    QTest::newRow("medium") << 800;
    QTest::newRow("wide") << 1280;
}

void TestProfilesScreen::aNoticeLeavesTheListsButtonsFree()
{
    QFETCH(int, width);
    AppOnVirtualBench app;
    CorvaneApp window(app.composition(), app.preferences(), app.clock);
    window.resize(width, 760);
    window.show();
    // The mouse events below go to the native window, so it has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(app.connect());
    QVERIFY(window.shell().tryGo(AppTab::profile));
    auto* screen = qobject_cast<ProfilesScreen*>(window.shell().screen(AppTab::profile));
    QToolButton* refresh = screen->list()->refreshButton();
    QWidget* create = screen->list()->newButton();
    QCoreApplication::processEvents();

    // The list read again: its notice comes up while the pointer is still on the refresh
    // button, and the operator goes on to New profile.
    QWindow* handle = window.windowHandle();
    // Events sent to a QWindow use window coordinates, so the centre of the button is mapped up
    // from its own.
    const QPoint onRefresh = refresh->mapTo(&window, refresh->rect().center());
    // The pointer is moved as well as clicked, so that it rests on the button when the notice
    // comes up.
    QTest::mouseMove(handle, onRefresh);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, onRefresh);
    app.run(1'000);
    QCoreApplication::processEvents();
    NoticeController& notices = window.shell().messenger().controller();
    QCOMPARE(notices.notices().size(), 1);
    // The notice is followed by its id, since its position in the list could change when others
    // come or go.
    const int id = notices.notices().front().id;
    // The card's geometry includes a margin for its shadow. That is taken off on all four sides,
    // as a shadow falling on a button does not count as covering it.
    const QRect card = window.shell().messenger().cardOf(id)->geometry().marginsRemoved(
        QMargins(NoticeCard::shadowMargin, NoticeCard::shadowMargin, NoticeCard::shadowMargin,
                 NoticeCard::shadowMargin));
    // The card's position is relative to the messenger. Adding the messenger's own offset puts it
    // in window coordinates, the same as the buttons it is compared with.
    const QRect onScreen(card.topLeft() + window.shell().messenger().mapTo(&window, QPoint()),
                         card.size());
    // The cast gives both entries the type QWidget*, without which the braced list would have no
    // common type to loop over.
    for (QWidget* button : {static_cast<QWidget*>(refresh), create})
        QVERIFY(!onScreen.intersects(QRect(button->mapTo(&window, QPoint()), button->size())));

    const QPoint onNew = create->mapTo(&window, create->rect().center());
    QTest::mouseMove(handle, onNew);
    // Sent to the window at a position and not to the button by click(): a card lying over the
    // button would receive it instead, and no new draft would appear.
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, onNew);
    QCoreApplication::processEvents();
    QVERIFY(screen->presenter().isNew());
    // Using the list's button must not count as holding the notice.
    QVERIFY(!notices.isHeld(id));
}

// Supplies main() with the application object the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this .cpp: without the generated code the test would
// not link.
QTEST_MAIN(TestProfilesScreen)
#include "test_profiles_screen.moc"
