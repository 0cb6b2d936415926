/*
 * Plays one whole session at the bench as a fixed list of steps, from opening the window to
 * closing it with the motor armed. Each step works the window through the JourneyDriver and checks
 * what the screen says, and many also check what the simulated firmware holds. The steps are
 * written to run in list order on one Journey: they build on the connection, profile, reports and
 * open tab that earlier ones left. Bench replies and program runs are awaited in the manual
 * clock's time, while report listing and file exports are awaited in real time, because the files
 * may be written away from the event loop.
 */
#include "domain/motor_profile.h"
#include "journey.h"
#include "l10n/limit_texts.h"
#include "protocol/bench_status.h"
#include "sim/bench_firmware.h"
#include "sim/virtual_bench_config.h"
#include "sim/virtual_bench_peripheral.h"
#include "state/app_state.h"
#include "ui/controls/notice_card.h"
#include "ui/controls/notice_controller.h"
#include "ui/screens/connection/scan_card.h"
#include "ui/screens/profiles/profile_tile.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/app_tab.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/status_bar.h"
#include "ui/shell/tab_bar.h"
#include "ui/shell/tab_button.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace corvane::testing {

namespace {

const QString benchName = QStringLiteral("Corvane Bench #1");
// The profile the operator makes for the motor on the bench today.
const QString profileName = QStringLiteral("Race 1900");
// Long enough for the hold to fill, short of a second one.
constexpr qint64 holdMs = 1'300;
// The sweep the operator sets up: 0 to 60 % in steps of 10, two seconds each.
constexpr qint64 sweepLimitMs = 60'000;

AppShell& shell(Journey& j)
{
    return j.rig().window().shell();
}

// Gives the tab's screen whether or not it is the open one, so callers test isVisible() where that
// matters.
QWidget* screen(Journey& j, AppTab tab)
{
    return shell(j).screen(tab);
}

// The page over the shell: a report, a comparison, or the shell itself.
QWidget* page(Journey& j)
{
    return j.rig().window().pages().top();
}

// The search is limited to the rail because a tab's words may also stand on a page. It does not
// check that the tab opened; leaveProfilesFor() does that.
void goToTab(Journey& j, const QString& label)
{
    j.driver().click(label, &shell(j).rail());
}

// The firmware's own state, which lets a step confirm that a command reached the bench and did not
// just change the screen.
BenchFirmware& bench(Journey& j)
{
    return j.rig().app().firmware();
}

bool benchArmed(Journey& j)
{
    return bench(j).motor().isArmed();
}

void waitForBenchArmed(Journey& j, bool armed, const QString& what)
{
    // The command takes time to reach the bench, so its state is polled for up to 3 s of the
    // manual clock, in steps of 50 ms.
    Journey::expect(j.driver().waitUntil([&] { return benchArmed(j) == armed; }, 3'000), what);
}

// Something on screen (within `where`, when given) reads `text`.
void see(Journey& j, const QString& text, const QWidget* where = nullptr)
{
    // Looks once and does not let the clock run. Text that depends on an answer from the bench
    // needs waitForText() first.
    Journey::expect(j.driver().isShowing(text, where),
                    QStringLiteral("nothing on screen reads \"%1\"").arg(text));
}

QByteArray head(const QString& path, qint64 bytes)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so the caller's comparison with a
    // signature fails and reports the path.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

// --- the steps --------------------------------------------------------------------------------

void open(Journey& j)
{
    CorvaneApp& window = j.rig().window();
    window.show();
    Journey::expect(QTest::qWaitForWindowExposed(&window),
                    QStringLiteral("the window never showed"));
    // The operator's screen is larger than the offscreen one; the window is made to fit it.
    window.resize(1280, 800);
    // Gives the start-up half a second of the manual clock, ten steps, before the first look at
    // the screen.
    j.driver().wait(500);
    Journey::expect(window.windowTitle() == QStringLiteral("Corvane Motor Test Bench"),
                    QStringLiteral("the title reads \"%1\"").arg(window.windowTitle()));
    // JourneyWindow starts with the simulated adapter set to unsupported, which is what this line
    // on the screen reports and what makes the next step's offer appear.
    see(j, QStringLiteral("No Bluetooth adapter on this machine."));
}

void chooseVirtualBench(Journey& j)
{
    j.driver().click(QStringLiteral("Use the virtual bench"));
    // The callback that JourneyWindow installed powers the adapter on and sets this flag. No clock
    // time is allowed for it: it must have run by the time the click has settled.
    Journey::expect(j.rig().benchOnAir(),
                    QStringLiteral("the virtual bench did not go on the air"));
    j.driver().waitForText(benchName, 3'000);
}

void connectToBench(Journey& j)
{
    // The search is kept to the Connection tab's screen, so the name shown elsewhere in the window
    // cannot make the click ambiguous.
    j.driver().click(benchName, screen(j, AppTab::device));
    j.driver().waitForText(QStringLiteral("Disconnect"), 5'000);
    see(j, QStringLiteral("Connected to ") + benchName, screen(j, AppTab::device));
}

QWidget* statusBar(Journey& j)
{
    return &shell(j).statusBar();
}

// The tile of the profile called `name` in the Profiles tab's list, if the list shows one.
ProfileTile* findTile(Journey& j, const QString& name)
{
    // Hidden tiles are skipped and the name must match exactly. A null result lets callers poll
    // while the list is still filling.
    for (ProfileTile* tile : screen(j, AppTab::profile)->findChildren<ProfileTile*>())
        if (tile->isVisible() && tile->accessibleName() == name)
            return tile;
    return nullptr;
}

ProfileTile& tileOf(Journey& j, const QString& name)
{
    if (ProfileTile* tile = findTile(j, name))
        return *tile;
    throw JourneyProblem(QStringLiteral("the list shows no profile called \"%1\"").arg(name));
}

// The tile's pill is painted, not a widget; what it reads out carries the pill's word.
bool tileShowsActive(Journey& j, const QString& name)
{
    // A tile that is not listed counts as not active, which lets this be used as a wait condition
    // before the list has its tiles.
    const ProfileTile* tile = findTile(j, name);
    return tile && tile->accessibleDescription().endsWith(QStringLiteral(" · ACTIVE"));
}

const MotorProfile& benchProfile(Journey& j, const QString& name)
{
    // Reads the firmware's store and not the window's list, so a save that never arrived at the
    // bench is noticed.
    for (const MotorProfile& profile : bench(j).profiles().profiles())
        if (profile.name == name)
            return profile;
    throw JourneyProblem(QStringLiteral("the bench holds no profile called \"%1\"").arg(name));
}

// Leaves the Profiles tab for `label`'s tab, which opens at once, a draft left there or not.
void leaveProfilesFor(Journey& j, const QString& label, AppTab tab)
{
    goToTab(j, label);
    // No root is given, so the question would be found in a window of its own too. It is looked
    // for before the target tab, so that a question in the way is named as the cause.
    Journey::expect(!j.driver().isShowing(QStringLiteral("Discard the changes?")),
                    QStringLiteral("leaving the Profiles tab asked about unsaved changes"));
    Journey::expect(screen(j, tab)->isVisible(),
                    QStringLiteral("the %1 tab did not open from the Profiles tab").arg(label));
}

void createAndActivateProfile(Journey& j)
{
    goToTab(j, QStringLiteral("Profiles"));
    QWidget* profiles = screen(j, AppTab::profile);
    // The bench comes with a profile of its own, marked active once the bench has said so.
    const QString factory = VirtualBenchConfig::sensibleProfile().name;
    // The mark depends on what the bench reports after connecting, so it gets up to 5 s of clock
    // time.
    Journey::expect(
        j.driver().waitUntil([&] { return tileShowsActive(j, factory); }, 5'000),
        QStringLiteral("the bench's own profile \"%1\" is not marked active").arg(factory));
    see(j, factory, statusBar(j));

    // The notice of the connection may still be up: it covers no button, and a click goes
    // through it to whatever lies beneath.
    j.driver().click(QStringLiteral("New profile"), profiles);
    see(j, QStringLiteral("Not on the bench yet."), profiles);
    // The fields are found by their labels, and each call checks that the field holds exactly what
    // was typed before the next one starts.
    j.driver().type(QStringLiteral("Name"), profileName, profiles);
    j.driver().type(QStringLiteral("Motor KV"), QStringLiteral("1900"), profiles);
    j.driver().type(QStringLiteral("Cells in series"), QStringLiteral("6"), profiles);
    j.driver().type(QStringLiteral("Diameter"), QStringLiteral("5"), profiles);
    j.driver().type(QStringLiteral("Pitch"), QStringLiteral("4.5"), profiles);
    j.driver().type(QStringLiteral("Blades"), QStringLiteral("3"), profiles);
    j.driver().type(QStringLiteral("Max RPM"), QStringLiteral("42000"), profiles);
    j.driver().type(QStringLiteral("Max current"), QStringLiteral("40"), profiles);
    j.driver().type(QStringLiteral("Max thrust"), QStringLiteral("1800"), profiles);
    j.driver().click(QStringLiteral("Create on bench"), profiles);
    j.driver().waitForText(QStringLiteral("Saved \"%1\" to the bench.").arg(profileName), 3'000);
    see(j, QStringLiteral("Matches the bench."), profiles);
    const MotorProfile& stored = benchProfile(j, profileName);
    // Compares the bench's copy with the typed values one by one. The exact comparison with 4.5 is
    // sound because that number has an exact binary form.
    Journey::expect(stored.kvValue() == 1900 && stored.cells == 6 && stored.diameter == 5 &&
                        stored.pitch == 4.5 && stored.blades == 3 && stored.maxRpm == 42000 &&
                        stored.maxCurrent == 40 && stored.maxThrust == 1800,
                    QStringLiteral("the bench stored %1").arg(stored.summary()));
    // Stored, not yet chosen: the pill is still the bench's own profile's.
    Journey::expect(!j.driver().isShowing(QStringLiteral("ACTIVE"), profiles),
                    QStringLiteral("the new profile reads ACTIVE before it was set active"));

    j.driver().click(QStringLiteral("Set active"), profiles);
    j.driver().waitForText(QStringLiteral("\"%1\" is the bench's active profile.").arg(profileName),
                           3'000);
    // This finds the word as a widget's text, which belongs to the profile that is open. The pills
    // in the list are painted, so the check below reads them through the tiles' descriptions.
    see(j, QStringLiteral("ACTIVE"), profiles);
    Journey::expect(
        tileShowsActive(j, profileName) && !tileShowsActive(j, factory),
        QStringLiteral("the list does not mark \"%1\" alone as active").arg(profileName));
    // The status bar is polled for up to 2 s, since it may follow the list a little later.
    Journey::expect(j.driver().waitUntil(
                        [&] { return j.driver().isShowing(profileName, statusBar(j)); }, 2'000),
                    QStringLiteral("the status bar does not name \"%1\"").arg(profileName));
    // The firmware may have no active profile, hence the null check here and in the message.
    const MotorProfile* active = bench(j).profiles().active();
    Journey::expect(active && active->name == profileName,
                    QStringLiteral("the bench's active profile is \"%1\"")
                        .arg(active ? active->name : QStringLiteral("none")));
}

void armWithTheHold(Journey& j)
{
    leaveProfilesFor(j, QStringLiteral("Direct control"), AppTab::manual);
    QWidget* manual = screen(j, AppTab::manual);
    // Let go too early, and nothing is armed.
    j.driver().hold(QStringLiteral("Hold to ARM"), 600, manual);
    // Half a second more of clock time, so that an arm command sent by mistake would have arrived
    // before the bench is checked.
    j.driver().wait(500);
    Journey::expect(!benchArmed(j), QStringLiteral("a hold of 0.6 s armed the motor"));
    // At 1,300 ms the hold runs 26 clock steps between press and release, against 12 for the 600
    // ms one that must not arm.
    j.driver().hold(QStringLiteral("Hold to ARM"), holdMs, manual);
    waitForBenchArmed(j, true, QStringLiteral("the bench is not armed after the full hold"));
    j.driver().waitForText(QStringLiteral("Disarm"), 1'000);
    see(j, QStringLiteral("Motor armed. Throttle is live."), manual);
}

void driveTheThrottle(Journey& j)
{
    QWidget* manual = screen(j, AppTab::manual);
    // Taken before the first click, so the later check measures a rise and does not depend on what
    // the idle value is.
    const int idle = bench(j).motor().throttleRaw();
    j.driver().click(QStringLiteral("+5"), manual);
    j.driver().wait(400);
    j.driver().click(QStringLiteral("+5"), manual);
    // Longer than the pause between the clicks, to let the throttle arrive at its new level before
    // it is read.
    j.driver().wait(2'000);
    const int driven = bench(j).motor().throttleRaw();
    // The rise must be more than 150 raw units. Starting from 100, a reading of 250 would fail and
    // 251 would pass.
    Journey::expect(driven > idle + 150, QStringLiteral("the bench's throttle went from %1 to %2 "
                                                        "after two steps of +5")
                                             .arg(idle)
                                             .arg(driven));
    j.driver().click(QStringLiteral("+0.5"), manual);
    j.driver().wait(1'000);
    j.driver().click(QStringLiteral("Reset"), manual);
    j.driver().wait(1'000);
    // The reference was read before the +0.5 step, so Reset must bring the throttle below the
    // level of the two +5 steps; undoing the last small step is not enough.
    Journey::expect(bench(j).motor().throttleRaw() < driven,
                    QStringLiteral("Reset left the bench's throttle at %1")
                        .arg(bench(j).motor().throttleRaw()));
}

void disarmWithAReport(Journey& j)
{
    QWidget* manual = screen(j, AppTab::manual);
    j.driver().click(QStringLiteral("Disarm"), manual);
    waitForBenchArmed(j, false, QStringLiteral("the bench is still armed"));
    // The bench is already disarmed at this point; the report's notice follows in the window,
    // within 2 s.
    j.driver().waitForText(QStringLiteral("Session saved as a report"), 2'000);
}

void setUpASweep(Journey& j, const QString& testName)
{
    goToTab(j, QStringLiteral("Program"));
    QWidget* program = screen(j, AppTab::program);
    j.driver().click(QStringLiteral("Sweep"), program);
    // Each setting is typed again for every sweep, so the two sweeps share their settings whatever
    // the tab held before.
    j.driver().type(QStringLiteral("Test name"), testName, program);
    j.driver().type(QStringLiteral("Max throttle"), QStringLiteral("60"), program);
    j.driver().type(QStringLiteral("Step"), QStringLiteral("10"), program);
    j.driver().type(QStringLiteral("Dwell time"), QStringLiteral("2"), program);
    see(j, QStringLiteral("The program and its settings are ready to run."), program);
    // From 0 to 60 % in steps of 10 gives 7 points (0, 10, 20, 30, 40, 50 and 60), and 7 points of
    // 2 s each make 14 s.
    see(j, QStringLiteral("≈ 14 s"), program);
}

void runTheSweep(Journey& j)
{
    j.driver().click(QStringLiteral("To the run"), screen(j, AppTab::program));
    QWidget* run = screen(j, AppTab::automatic);
    // The run tab must show the same plan as the Program tab: 7 points, 14 s.
    see(j, QStringLiteral("7 points · about 14 s"), run);
    j.driver().hold(QStringLiteral("Hold to start"), holdMs, run);
    waitForBenchArmed(j, true, QStringLiteral("holding to start did not arm the bench"));
    j.driver().waitForText(QStringLiteral("Program running — the bench is driving the throttle"),
                           2'000);
    // The limit of 60 s is about four times the planned 14 s, and it is the manual clock's time,
    // not real time.
    j.driver().waitForText(
        QStringLiteral("Program finished — run it again or stand the motor down"), sweepLimitMs);
    // The end of the program does not complete the step: the motor is stood down by hand, as the
    // message on the screen offers.
    j.driver().click(QStringLiteral("Disarm"), run);
    waitForBenchArmed(j, false, QStringLiteral("the bench is still armed after the sweep"));
    // Disarmed on screen too once the bench has answered: the start control is back.
    j.driver().waitForText(QStringLiteral("Hold to start"), 2'000);
}

void setUpAndRunFirstSweep(Journey& j)
{
    // This run uses the profile as it was created, with a pitch of 4.5, and compareTheTwo()
    // expects that figure on one of its sides.
    setUpASweep(j, QStringLiteral("Sweep A"));
    runTheSweep(j);
}

// Waits, in real time, until the results list shows the run named `name`.
void listed(Journey& j, const QString& name)
{
    // The list paints its rows, so the name is found through the row searches of isShowing(). The
    // manual clock does not move during this wait.
    QWidget* results = screen(j, AppTab::results);
    Journey::expect(
        j.driver().waitRealUntil([&] { return j.driver().isShowing(name, results); }, 10'000),
        QStringLiteral("\"%1\" is not listed").arg(name));
}

void openItsReport(Journey& j)
{
    goToTab(j, QStringLiteral("Reports"));
    // A window that writes its reports away from the event loop lists a run once written.
    listed(j, QStringLiteral("Sweep A"));
    j.driver().click(QStringLiteral("Sweep A"), screen(j, AppTab::results));
    // An opened report lies on top of the page stack, so the top page is no longer the shell.
    Journey::expect(page(j) != &shell(j), QStringLiteral("no report page opened"));
    see(j, QStringLiteral("Findings"), page(j));
    see(j, QStringLiteral("What the run was asked to do"), page(j));
}

// Exports the open report through its Export menu and hands back the file written.
QString exportAs(Journey& j, const QString& entry, const QString& suffix)
{
    // The Export button opens a menu, and choosing an entry makes the window ask for a file name.
    // TypedFileNames answers at once with the offered name in the journey's folder and records the
    // path.
    j.driver().click(QStringLiteral("Export"), page(j));
    j.driver().chooseFromMenu(entry);
    const QStringList& saved = j.rig().dialogs().saved();
    // The emptiness test comes first because last() must not be called on an empty list. The
    // suffix shows that the dialog belonged to the chosen format.
    Journey::expect(!saved.isEmpty() && saved.last().endsWith(suffix),
                    QStringLiteral("no save dialog asked for a %1 file").arg(suffix));
    // Copied, because the list that saved() refers to grows with the next export.
    const QString path = saved.last();
    const QString notice = QStringLiteral("Saved to ") + path;
    // Waits for the notice with the full path, so the callers read the file after the window has
    // said that it is written.
    Journey::expect(j.driver().waitRealUntil([&] { return j.driver().isShowing(notice); }, 20'000),
                    QStringLiteral("no \"%1\" after the export").arg(notice));
    return path;
}

void exportPdf(Journey& j)
{
    const QString path =
        exportAs(j, QStringLiteral("PDF — the report, charts and all"), QStringLiteral(".pdf"));
    // A PDF file begins with these five bytes. The report stays open afterwards, because the CSV
    // step exports from the same page.
    Journey::expect(head(path, 5) == "%PDF-", QStringLiteral("%1 is not a PDF").arg(path));
}

void exportCsv(Journey& j)
{
    const QString path = exportAs(j, QStringLiteral("CSV — the readings, for a spreadsheet"),
                                  QStringLiteral(".csv"));
    // These three bytes are the UTF-8 byte-order mark.
    Journey::expect(head(path, 3) == "\xEF\xBB\xBF",
                    QStringLiteral("%1 does not start with the byte-order mark").arg(path));
    QFile file(path);
    // Counts line ends, so the file needs at least 21 lines; a header with a handful of samples
    // would fail. The open must succeed before the content is read.
    Journey::expect(file.open(QIODevice::ReadOnly) && file.readAll().count('\n') > 20,
                    QStringLiteral("%1 holds hardly any samples").arg(path));
    // The steps that follow work with the shell's tabs, so the report has to be closed here.
    j.driver().click(QStringLiteral("Back"), page(j));
    Journey::expect(page(j) == &shell(j), QStringLiteral("Back did not leave the report"));
}

void anotherPropeller(Journey& j)
{
    goToTab(j, QStringLiteral("Profiles"));
    QWidget* profiles = screen(j, AppTab::profile);
    // Clicks the tile itself and not its text, since the profile's name also stands in the status
    // bar and may be repeated in the editor.
    j.driver().click(tileOf(j, profileName));
    see(j, QStringLiteral("Matches the bench."), profiles);
    see(j, QStringLiteral("ACTIVE"), profiles);
    j.driver().type(QStringLiteral("Pitch"), QStringLiteral("4.0"), profiles);
    see(j, QStringLiteral("Edited — the bench still holds the old values."), profiles);

    // Off to the program before saving: the tab goes without a question, the draft waits, and
    // the operator comes back to save it.
    leaveProfilesFor(j, QStringLiteral("Program"), AppTab::program);
    goToTab(j, QStringLiteral("Profiles"));
    // Compares the text as typed: a field rebuilt from the number and showing "4" would fail as
    // well as one back at "4.5".
    Journey::expect(j.driver().field(QStringLiteral("Pitch"), profiles).text() ==
                        QStringLiteral("4.0"),
                    QStringLiteral("the edited pitch is gone after a visit to the Program tab"));
    see(j, QStringLiteral("Edited — the bench still holds the old values."), profiles);

    j.driver().click(QStringLiteral("Save to bench"), profiles);
    j.driver().waitForText(QStringLiteral("Saved \"%1\" to the bench.").arg(profileName), 3'000);
    see(j, QStringLiteral("Matches the bench."), profiles);
    const MotorProfile& stored = benchProfile(j, profileName);
    // The diameter and the blade count are checked along with the pitch, to show that the save
    // changed the edited value and kept its neighbours.
    Journey::expect(stored.pitch == 4.0 && stored.diameter == 5 && stored.blades == 3,
                    QStringLiteral("the bench stored %1").arg(stored.summary()));
    // Saving and activating are separate actions, so the profile chosen earlier must still be the
    // active one.
    const MotorProfile* active = bench(j).profiles().active();
    Journey::expect(active && active->name == profileName,
                    QStringLiteral("saving changed the bench's active profile"));
    see(j, profileName, statusBar(j));
}

void runSecondSweep(Journey& j)
{
    // The notices of the exports and the save may still be up: they take no click.
    leaveProfilesFor(j, QStringLiteral("Program"), AppTab::program);
    // Same settings as the first sweep, now with the pitch at 4.0, so the comparison has a
    // difference in the profile to show.
    setUpASweep(j, QStringLiteral("Sweep B"));
    runTheSweep(j);
}

void compareTheTwo(Journey& j)
{
    goToTab(j, QStringLiteral("Reports"));
    QWidget* results = screen(j, AppTab::results);
    listed(j, QStringLiteral("Sweep B"));
    // The first click on Compare starts the selection, and the same button opens the comparison
    // below once two runs are picked. In between, a click on a run selects it instead of opening
    // its report.
    j.driver().click(QStringLiteral("Compare"), results);
    j.driver().click(QStringLiteral("Sweep A"), results);
    j.driver().click(QStringLiteral("Sweep B"), results);
    see(j, QStringLiteral("Ready to compare."), results);
    j.driver().click(QStringLiteral("Compare"), results);
    Journey::expect(page(j) != &shell(j), QStringLiteral("no comparison opened"));
    see(j, QStringLiteral("Compare · Static Throttle Sweep"), page(j));
    see(j, QStringLiteral("Figure by figure"), page(j));
    // Each side names the profile it ran under: the same motor, the pitch changed between.
    see(j, QStringLiteral("1900 KV · 5×4.5 3-blade · 6S"), page(j));
    // The pitch was typed as 4.0 and is shown without its trailing zero, as 5×4.
    see(j, QStringLiteral("1900 KV · 5×4 3-blade · 6S"), page(j));
    j.driver().click(QStringLiteral("Back"), page(j));
    Journey::expect(page(j) == &shell(j), QStringLiteral("Back did not leave the comparison"));
}

// The application's own state, which the limit and fault steps use to work out expected texts and
// to look at the log and the recorded runs.
AppState& state(Journey& j)
{
    return j.rig().app().state();
}

// The program tab's settings as they stand, run again from the run tab.
void holdToStartAgain(Journey& j)
{
    // Types no settings: it relies on those the second sweep left on the Program tab.
    goToTab(j, QStringLiteral("Program run"));
    j.driver().hold(QStringLiteral("Hold to start"), holdMs, screen(j, AppTab::automatic));
    waitForBenchArmed(j, true, QStringLiteral("holding to start did not arm the bench"));
}

void setMaxCurrent(Journey& j, const QString& amps)
{
    goToTab(j, QStringLiteral("Profiles"));
    QWidget* profiles = screen(j, AppTab::profile);
    // Edits whichever profile is open on the tab, so the operator's profile must still be open
    // from the step that changed its pitch.
    j.driver().type(QStringLiteral("Max current"), amps, profiles);
    j.driver().click(QStringLiteral("Save to bench"), profiles);
    j.driver().waitForText(QStringLiteral("Saved \"%1\" to the bench.").arg(profileName), 3'000);
    // toInt() needs a whole number: "8" gives 8, while "8.5" gives 0 and would fail the check.
    Journey::expect(benchProfile(j, profileName).maxCurrent == amps.toInt(),
                    QStringLiteral("the bench did not take a current limit of %1 A").arg(amps));
}

// The operator sets the current limit below what the sweep draws: the bench puts the motor
// down at it, and the window says which limit, its value and the reading, now and later.
void cutAtALimit(Journey& j)
{
    setMaxCurrent(j, QStringLiteral("8"));
    leaveProfilesFor(j, QStringLiteral("Program run"), AppTab::automatic);
    QWidget* run = screen(j, AppTab::automatic);
    j.driver().hold(QStringLiteral("Hold to start"), holdMs, run);
    waitForBenchArmed(j, true, QStringLiteral("holding to start did not arm the bench"));
    // Nobody presses Disarm here, so the motor going down within the limit is the bench's own
    // doing.
    Journey::expect(j.driver().waitUntil([&] { return !benchArmed(j); }, sweepLimitMs),
                    QStringLiteral("the bench did not cut the motor at 8 A"));
    // The firmware is already disarmed, but the window learns of it through the link, so the clock
    // runs on for 500 ms before its state is read.
    j.driver().wait(500);
    // Builds the expected line from the same state with the text function, in English and with
    // default units. The check pins the wording and the 8.00 A limit, but leaves the last reading
    // open because it varies.
    const std::optional<QString> cut =
        limitCutText(S::english(), DisplayUnits{}, state(j).limitCut(), state(j).limitCutLimit());
    Journey::expect(cut && cut->startsWith(QStringLiteral("Over current (limit 8.00 A, last "
                                                          "reading ")),
                    QStringLiteral("the cut reads \"%1\"").arg(cut.value_or(QString())));
    see(j, *cut, run);
    j.driver().click(QStringLiteral("Dismiss"), run);
    // The reason why the program ended is a text of its own, apart from the notice of the cut, and
    // must still be there after that notice is dismissed.
    const std::optional<QString> stopped =
        runEndText(S::english(), DisplayUnits{}, state(j).endReason(), state(j).endLimit());
    Journey::expect(
        stopped && stopped->startsWith(QStringLiteral(
                       "Stopped: Current went past the limit set for this device and "
                       "the bench put the motor down itself (limit 8.00 A")),
        QStringLiteral("the program's end reads \"%1\"").arg(stopped.value_or(QString())));
    see(j, *stopped, run);
    // The log line is matched by its level and its beginning, wherever it stands in the log.
    const bool logged =
        std::any_of(state(j).logs().begin(), state(j).logs().end(), [](const LogEntry& line) {
            return line.level == LogLevel::warning &&
                   line.message.startsWith(QStringLiteral(
                       "The bench put the motor down at its own limit: Current limit 8.00 A"));
        });
    Journey::expect(logged, QStringLiteral("the session log has no line of the cut"));
    goToTab(j, QStringLiteral("Reports"));
    see(j, QStringLiteral("Cut by bench"), screen(j, AppTab::results));
    // Puts the limit back to the 40 A the profile was created with. Left at 8 A, the bench would
    // cut the next step's run at the limit, before or instead of the fault it wants to see.
    setMaxCurrent(j, QStringLiteral("40"));
    // Back on the run tab, why the program stopped still stands.
    leaveProfilesFor(j, QStringLiteral("Program run"), AppTab::automatic);
    see(j, *stopped, run);
}

// A sensor of the bench gives out while a program runs: the program stops by itself, the
// motor goes down, and the report keeps the fault as why it stopped.
void faultMidRun(Journey& j)
{
    BenchFaults faults;
    // The delay counts from arming. The sweep takes about 14 s, so at 4 s the sensor fails well
    // before the program could finish.
    faults.sensorFailsAfterArmMs = 4'000;
    // Set before the start, so that the fault is already in place when the hold arms the motor.
    j.rig().app().bench().setFaults(faults);
    holdToStartAgain(j);
    j.driver().waitForText(QStringLiteral("Stopped: the bench reported a fault"), 10'000);
    waitForBenchArmed(j, false, QStringLiteral("the motor is still armed after the fault"));
    // The newest run is the last in the list, and the list is checked for being empty before
    // back() is used.
    Journey::expect(!state(j).runs().empty() &&
                        state(j).runs().back()->endReason() == RunEndReason::benchFault,
                    QStringLiteral("the report does not keep the fault"));
    // The bench is mended; its status clears with the next sample.
    j.rig().app().bench().setFaults(BenchFaults());
    j.driver().wait(1'000);
    goToTab(j, QStringLiteral("Reports"));
    see(j, QStringLiteral("Bench fault"), screen(j, AppTab::results));
    goToTab(j, QStringLiteral("Program run"));
    // The run tab keeps the reason after the bench has been mended and another tab has been
    // visited.
    see(j, QStringLiteral("Stopped: the bench reported a fault"), screen(j, AppTab::automatic));
}

void flashFirmware(Journey& j)
{
    goToTab(j, QStringLiteral("Connection"));
    QWidget* connection = screen(j, AppTab::device);
    QByteArray image(16 * 1024, Qt::Uninitialized);
    // Fills all 16,384 bytes, which start out uninitialized. The values run 3, 10, 17 and so on,
    // wrapping at 251, so the pattern repeats every 251 bytes and a block written at an offset
    // shifted by a power of two would not match.
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + 3) % 251);
    const QString path = QDir(j.rig().filesFolder()).filePath(QStringLiteral("bench-1.4.3.bin"));
    QFile file(path);
    Journey::expect(file.open(QIODevice::WriteOnly) && file.write(image) == image.size(),
                    QStringLiteral("the image could not be written"));
    // Closing flushes the data, so the window reads a complete image when it opens the file.
    file.close();
    // Must come before the click: the open dialog is answered from this value once, and without it
    // the dialog counts as cancelled.
    j.rig().dialogs().setFileToOpen(path);

    j.driver().click(QStringLiteral("Choose firmware file…"), connection);
    // The question may stand in a window of its own, so neither it nor its button is looked for
    // inside the Connection tab.
    see(j, QStringLiteral("Write new firmware?"));
    j.driver().click(QStringLiteral("Write firmware"));
    // 16 KB is the size of the image, 16,384 bytes divided by 1,024. Sending it may take up to 120
    // s of the manual clock.
    j.driver().waitForText(QStringLiteral("16 KB written. The bench is rebooting into the new "
                                          "firmware — connect to it again once it is back on "
                                          "the air."),
                           120'000);
    // Compares the whole image byte for byte, since the message on the screen tells just its size.
    Journey::expect(bench(j).flashedImage() == image,
                    QStringLiteral("the bench did not flash the image it was sent"));
    j.driver().click(QStringLiteral("Done"), connection);

    // The bench reboots into it, which drops the link; the operator finds it again.
    j.driver().waitForText(QStringLiteral("Start the scan over"), 10'000);
    j.driver().click(QStringLiteral("Start the scan over"), connection);
    // The bench's name is in the history all along; it is the tile that has to come back.
    const QWidget* scan = connection->findChild<ScanCard*>();
    Journey::expect(
        j.driver().waitUntil([&] { return j.driver().isShowing(benchName, scan); }, 15'000),
        QStringLiteral("the bench did not come back on the air"));
    j.driver().click(benchName, connection);
    j.driver().waitForText(QStringLiteral("Disconnect"), 5'000);
}

void passthroughOnAndOff(Journey& j)
{
    QWidget* connection = screen(j, AppTab::device);
    j.driver().click(QStringLiteral("Turn passthrough on"), connection);
    // The button changes its words when passthrough is on, so its new text serves as the signal
    // that the change went through.
    j.driver().waitForText(QStringLiteral("Turn passthrough off"), 3'000);
    Journey::expect(bench(j).status().escPassthrough(),
                    QStringLiteral("the bench did not bridge the ESC"));
    // The rest of the window is shut while the ESC is bridged.
    goToTab(j, QStringLiteral("Reports"));
    // The click on the tab must be accepted, as the driver would throw on a disabled control, and
    // yet the Connection tab must stay in front.
    Journey::expect(connection->isVisible() && !screen(j, AppTab::results)->isVisible(),
                    QStringLiteral("the Reports tab opened with the ESC bridged"));
    j.driver().click(QStringLiteral("Turn passthrough off"), connection);
    j.driver().waitForText(QStringLiteral("Turn passthrough on"), 3'000);
    Journey::expect(!bench(j).status().escPassthrough(),
                    QStringLiteral("the bench still bridges the ESC"));
}

// What the rail's tabs say of themselves when the pointer rests on them.
QStringList railTips(Journey& j)
{
    QStringList tips;
    // Reads the tool tips and not the button texts, and leaves out tabs that are hidden.
    for (const TabButton* tab : shell(j).rail().findChildren<TabButton*>())
        if (tab->isVisible())
            tips.append(tab->toolTip());
    return tips;
}

// The window speaks one language: the rail, the status bar and the screen's own words.
void expectLanguage(Journey& j, const QStringList& tabs, const QStringList& statusWords,
                    const QString& languageTitle, const QString& otherLanguageTitle)
{
    // Read once for all the tabs, so the words listed in a failure message are the ones that were
    // compared.
    const QStringList tips = railTips(j);
    for (const QString& tab : tabs)
        Journey::expect(tips.contains(tab),
                        QStringLiteral("no tab of the rail reads \"%1\" (they read: %2)")
                            .arg(tab, tips.join(QStringLiteral(", "))));
    for (const QString& word : statusWords)
        see(j, word, statusBar(j));
    // Just visible widgets count as shown, so the Settings tab must be open when this is called.
    QWidget* settings = screen(j, AppTab::settings);
    see(j, languageTitle, settings);
    // Both titles are checked, because finding the new one does not show that the old one is gone.
    Journey::expect(!j.driver().isShowing(otherLanguageTitle, settings),
                    QStringLiteral("\"%1\" is still on the Settings tab").arg(otherLanguageTitle));
    // The profile's name is the operator's own and is not translated.
    see(j, profileName, statusBar(j));
}

// Both lists name the same five tabs in the same order. They do not cover the whole rail, which
// also has Program and Program run.
const QStringList englishTabs{QStringLiteral("Connection"), QStringLiteral("Profiles"),
                              QStringLiteral("Direct control"), QStringLiteral("Reports"),
                              QStringLiteral("Settings")};
const QStringList russianTabs{QStringLiteral("Подключение"), QStringLiteral("Профили"),
                              QStringLiteral("Прямое управление"), QStringLiteral("Отчёты"),
                              QStringLiteral("Настройки")};

void switchToRussian(Journey& j)
{
    goToTab(j, QStringLiteral("Settings"));
    // Checks the English words first, so that the same checks after the click show a real change.
    expectLanguage(j, englishTabs, {QStringLiteral("Bench"), QStringLiteral("Profile")},
                   QStringLiteral("Language"), QStringLiteral("Язык"));
    j.driver().click(QStringLiteral("Русский"), screen(j, AppTab::settings));
    // Follows the click with no wait of its own, so the change must show as soon as the window has
    // settled, without a restart.
    expectLanguage(j, russianTabs, {QStringLiteral("Стенд"), QStringLiteral("Профиль")},
                   QStringLiteral("Язык"), QStringLiteral("Language"));
    // Matches a whole tip, not a part of one.
    Journey::expect(!railTips(j).contains(QStringLiteral("Connection")),
                    QStringLiteral("the rail still reads \"Connection\""));
}

void backToEnglish(Journey& j)
{
    // The Settings tab is still open from the step before, so no tab has to be found by a
    // translated label. Going back to English matters for the last step, which looks for English
    // words.
    j.driver().click(QStringLiteral("English"), screen(j, AppTab::settings));
    expectLanguage(j, englishTabs, {QStringLiteral("Bench"), QStringLiteral("Profile")},
                   QStringLiteral("Language"), QStringLiteral("Язык"));
    Journey::expect(!railTips(j).contains(QStringLiteral("Подключение")),
                    QStringLiteral("the rail still reads \"Подключение\""));
}

void quitWhileArmed(Journey& j)
{
    goToTab(j, QStringLiteral("Direct control"));
    j.driver().hold(QStringLiteral("Hold to ARM"), holdMs, screen(j, AppTab::manual));
    waitForBenchArmed(j, true, QStringLiteral("the bench is not armed before quitting"));
    CorvaneApp& window = j.rig().window();
    // Closing lets the events settle but does not move the clock, so the disarm cannot have been
    // completed by a passing of time when the next lines look at the window.
    j.driver().closeWindow();
    // Still open, saying why, until the bench has answered the disarm.
    Journey::expect(window.isVisible(), QStringLiteral("the window closed at once, armed"));
    see(j, QStringLiteral("Stopping the motor before closing…"));
    // The window waits for the bench to stand down; it goes only once the bench has.
    bool armedWhenGone = true;
    // Samples the motor at the first look that finds the window gone. The flag starts as true, so
    // it turns false just when the bench was seen disarmed at that moment.
    Journey::expect(j.driver().waitUntil(
                        [&] {
                            if (window.isVisible())
                                return false;
                            armedWhenGone = benchArmed(j);
                            return true;
                        },
                        10'000),
                    QStringLiteral("the window did not close"));
    Journey::expect(!armedWhenGone, QStringLiteral("the window closed with the motor armed"));
}

} // namespace

const std::vector<JourneyStep>& operatorJourney()
{
    // Built on the first call and shared afterwards. The order carries meaning: the comparison
    // needs both sweeps, the limit and fault steps reuse the second sweep's settings, and quitting
    // comes last because it closes the window the others work in.
    static const std::vector<JourneyStep> steps{
        {QStringLiteral("open"), open},
        {QStringLiteral("choose-virtual-bench"), chooseVirtualBench},
        {QStringLiteral("connect"), connectToBench},
        {QStringLiteral("create-and-activate-profile"), createAndActivateProfile},
        {QStringLiteral("arm-with-hold"), armWithTheHold},
        {QStringLiteral("drive-throttle"), driveTheThrottle},
        {QStringLiteral("disarm-manual-report"), disarmWithAReport},
        {QStringLiteral("run-sweep"), setUpAndRunFirstSweep},
        {QStringLiteral("open-report"), openItsReport},
        {QStringLiteral("export-pdf"), exportPdf},
        {QStringLiteral("export-csv"), exportCsv},
        {QStringLiteral("another-propeller"), anotherPropeller},
        {QStringLiteral("run-second-sweep"), runSecondSweep},
        {QStringLiteral("compare-sweeps"), compareTheTwo},
        {QStringLiteral("cut-at-a-limit"), cutAtALimit},
        {QStringLiteral("fault-mid-run"), faultMidRun},
        {QStringLiteral("flash-firmware"), flashFirmware},
        {QStringLiteral("passthrough-on-off"), passthroughOnAndOff},
        {QStringLiteral("switch-to-russian"), switchToRussian},
        {QStringLiteral("back-to-english"), backToEnglish},
        {QStringLiteral("quit-while-armed"), quitWhileArmed},
    };
    return steps;
}

} // namespace corvane::testing
