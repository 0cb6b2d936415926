// Renders the window in every state that matters, at three widths and in both languages, into
// a folder with an index page, so a person can look at all of it at once:
//   corvane-screenshots OUTPUT_FOLDER [SCENE_PREFIX]
// The application runs on the virtual bench in a manual clock's time, offscreen.

#include "domain/motor_profile.h"
#include "domain/procedure_spec.h"
#include "l10n/control_texts.h"
#include "protocol/analizer_status.h"
#include "sim/sim_radio.h"
#include "state/app_on_virtual_bench.h"
#include "state/archive_keeper.h"
#include "state/bench_scan.h"
#include "state/export_settings.h"
#include "state/load_cell_check.h"
#include "state/locale_provider.h"
#include "state/unit_settings.h"
#include "state/virtual_bench_choice.h"
#include "support/recorded_program.h"
#include "support/run_builder.h"
#include "transport/nordic_uart.h"
#include "ui/charts/xy_card.h"
#include "ui/controls/filter_chip.h"
#include "ui/controls/notice_messenger.h"
#include "ui/models/log_filter_model.h"
#include "ui/models/log_model.h"
#include "ui/models/report_filter_model.h"
#include "ui/models/reports_model.h"
#include "ui/screens/automatic/auto_mode_screen.h"
#include "ui/screens/compare/compare_screen.h"
#include "ui/screens/compare/run_set_screen.h"
#include "ui/screens/compare/same_throttle_card.h"
#include "ui/screens/compare/same_thrust_card.h"
#include "ui/screens/connection/connection_screen.h"
#include "ui/screens/connection/firmware_update_card.h"
#include "ui/screens/connection/scan_card.h"
#include "ui/screens/diagnostics/diagnostics_screen.h"
#include "ui/screens/diagnostics/load_cell_check_card.h"
#include "ui/screens/logs/logs_screen.h"
#include "ui/screens/profiles/insight_card.h"
#include "ui/screens/profiles/number_field.h"
#include "ui/screens/profiles/profile_list_card.h"
#include "ui/screens/profiles/profile_tile.h"
#include "ui/screens/profiles/profiles_screen.h"
#include "ui/screens/program/param_field.h"
#include "ui/screens/program/param_grid.h"
#include "ui/screens/program/program_screen.h"
#include "ui/screens/report/report_screen.h"
#include "ui/screens/report/steps_card.h"
#include "ui/screens/results/archive_view.h"
#include "ui/screens/results/compare_bar.h"
#include "ui/screens/results/report_list_view.h"
#include "ui/screens/results/results_screen.h"
#include "ui/screens/settings/about_card.h"
#include "ui/screens/settings/archive_card.h"
#include "ui/screens/settings/files_card.h"
#include "ui/screens/settings/settings_screen.h"
#include "ui/screens/settings/units_card.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/tab_lock.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_style.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// A window size in pixels. The width also goes into the picture's file name and the height does
// not, so two sizes of the same width would overwrite each other's pictures.
struct Width {
    int width;
    int height;
};
// render draws the window at these sizes and writeIndex links the results. The index shows each
// picture at half its width: 400 becomes 200, 800 becomes 400 and 1280 becomes 640.
constexpr Width widths[] = {{400, 820}, {800, 720}, {1280, 800}};

// One state of the window: how to bring it about, and the tab on show.
struct Scene {
    // Stem of the picture's file name and the text that the command line's prefix is matched
    // against. It has to be unique, or a later scene overwrites the pictures of an earlier one.
    QString name;
    // Heading of the scene on the index page. It is written once, in English, above the pictures
    // of both languages.
    QString caption;
    // Runs once per picture, after the window is shown and before the last second of simulated
    // time that render adds. The application and the window die when render returns, so nothing
    // that outlives the scene may hold on to them.
    std::function<void(AppOnVirtualBench&, CorvaneApp&)> setUp;
    // Handed to the virtual bench when the application is built, so faults, profiles and physics
    // are in place before setUp connects. Scenes that need only the later fields pass {} here to
    // keep the defaults.
    VirtualBenchConfig bench = {};
    // The window marks the session as on the virtual bench, as it is; a scene that offers
    // the virtual bench must not have it in use already.
    bool onVirtualBench = true;
    // Fills the reports folder before the application reads it.
    std::function<void(const QString&)> fillFolder = {};
};

// Replaces the profile list with a single copy of the sensible profile that differs in maxCurrent
// alone. The name of the active profile stays as the configuration sets it.
VirtualBenchConfig benchWithCurrentLimit(double maxCurrent)
{
    VirtualBenchConfig config;
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.maxCurrent = maxCurrent;
    config.profiles = {profile};
    return config;
}

// Changes the tab through the window's own navigator, so a scene does not depend on where the tab
// buttons sit at each width.
void go(CorvaneApp& window, AppTab tab)
{
    window.context().navigator.go(tab);
}

// The cards' slide and fade run on the toolkit's animation clock, in real time.
void waitForAnimations()
{
    // The manual clock cannot move these animations, so this spins the event loop for 400 ms of
    // wall time. Each scene that calls it pays that for each of its six pictures: two languages at
    // three widths.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A busier workshop than the virtual bench's own: two more benches and five other devices.
void crowdTheAir(AppOnVirtualBench& app)
{
    // Puts one device on the simulated air. A name of nullopt gives a device that advertises none,
    // and the UART service is advertised by the benches alone, which is what sets them apart from
    // the other devices here.
    const auto add = [&app](const QString& id, std::optional<QString> name, bool bench, int rssi) {
        auto device = std::make_shared<SimPeripheral>(id);
        device->setName(std::move(name));
        device->setRssi(rssi);
        // With 200 ms between advertisements, the 3 s that the scanning scenes run for span 15
        // intervals, so each device has had many chances to be heard.
        device->setAdvertisingIntervalMs(200);
        if (bench)
            device->setAdvertisedServices({NordicUart::serviceUuid});
        // The radio gets the shared pointer and the local one ends here. Later a device is reached
        // through its id, as when a scene takes bench #12 off the air.
        app.radio().addPeripheral(device);
    };
    add(QStringLiteral("C0:72:A6:00:00:07"), QStringLiteral("Corvane Bench #7"), true, -67);
    add(QStringLiteral("C0:72:A6:00:00:12"), QStringLiteral("Corvane Bench #12"), true, -78);
    add(QStringLiteral("3C:22:FB:91:0A:6E"), QStringLiteral("Workshop Phone"), false, -58);
    add(QStringLiteral("F8:4E:17:C2:55:01"), QStringLiteral("Speaker 5"), false, -74);
    // The one device without a name, and the weakest signal of the seven: a row that has to be
    // drawn with nothing to call it by.
    add(QStringLiteral("D2:8A:61:3F:E0:9C"), std::nullopt, false, -91);
    add(QStringLiteral("A4:C1:38:5B:27:D0"), QStringLiteral("TH Sensor 3C"), false, -83);
    add(QStringLiteral("6B:19:E5:04:BB:72"), QStringLiteral("Fitness Band"), false, -69);
}

ConnectionScreen& connectionScreen(CorvaneApp& window)
{
    // Dereferenced without a check, so the window must already hold its connection screen. The
    // lookup goes through all descendants, whatever tab is on show.
    return *window.findChild<ConnectionScreen*>();
}

// A megabyte of firmware part-way through, scrolled into view; stopped there when asked.
void writeFirmware(AppOnVirtualBench& app, CorvaneApp& window, bool stop)
{
    // The bench has to be connected before the upload starts, because the image is sent over that
    // connection.
    app.connect();
    // Static, so that the probe outlives this call. The picture is taken after setUp has returned,
    // and the upload must still be under way then.
    static std::optional<TaskProbe<bool>> upload;
    // Each render puts a new probe in place of the one before it. The image is 1 << 20 = 1,048,576
    // equal bytes, large enough that 8 s of simulated time leave it part-way.
    upload.emplace(
        app.state().ota().upload(QByteArray(1 << 20, '\x5a'), QStringLiteral("bench-1.5.0.bin")));
    app.run(8'000);
    // The cancel comes after those 8 s, so there is progress to stop. The second that follows
    // gives the upload time to end and the card time to show it.
    if (stop) {
        app.state().ota().cancel();
        app.run(1'000);
    }
    // Laid out at its busy height first, or the scroll stops short of its foot.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // Looked up only after the layout passes, so that the scroll below works with the card's busy
    // height.
    QWidget* card = connectionScreen(window).firmwareCard();
    for (QWidget* up = card->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            // No extra margin sideways and 16 pixels above and below, so the card's edge does not
            // touch the edge of the view.
            scroll->ensureWidgetVisible(card, 0, 16);
            // Stops at the nearest scroll area. One further out, if there is any, keeps its
            // position.
            break;
        }
}

// Runs recorded on the virtual bench, whose throttle settles at each step: a sweep, the same
// sweep with a coarser propeller, and a KV run with the propeller off.
void fillSettledRuns(const QString& folder)
{
    // Half an inch more pitch is the only difference between the two sweeps, so what a comparison
    // shows comes from the propeller. The titles below are plain text and have to be changed by
    // hand along with this step.
    PropulsionSetup coarser = VirtualBenchConfig::defaultPhysics();
    coarser.propeller.pitchInch += 0.5;
    // A separate configuration, so that taking the propeller off and setting the idle duty to zero
    // touch the KV run alone.
    VirtualBenchConfig free = testing::roomyBench();
    free.propellerOff = true;
    free.physics.esc.idleDuty = 0;
    // One run to record: the bench it runs on, its program, the time of day it is dated and its
    // title. The times must differ, because the scenes find their row by clock: 11:00, 11:30 and
    // 12:00.
    const struct {
        VirtualBenchConfig bench;
        AnalyzeMode mode;
        QTime at;
        QString name;
    } entries[] = {
        {testing::roomyBench(), AnalyzeMode::sweep, {11, 0}, QStringLiteral("HQ 5x4.5x3")},
        {testing::roomyBench(coarser), AnalyzeMode::sweep, {11, 30}, QStringLiteral("HQ 5x5x3")},
        {free, AnalyzeMode::kv, {12, 0}, QStringLiteral("Bare motor")},
    };
    int index = 0;
    for (const auto& entry : entries) {
        // The program is really run on a virtual bench here, and again for each picture, since
        // render fills a new folder each time. No result ends the whole tool, so no picture is
        // made from a half-filled folder.
        const std::optional<AnalysisRun> recorded = testing::recordProgram(entry.bench, entry.mode);
        if (!recorded)
            qFatal("cannot record the settled runs");
        // Runs are dated in microseconds while Qt counts milliseconds, hence the factor of 1000.
        // The time is local, so the list shows 11:00 wherever the tool runs.
        const qint64 micros = QDateTime(QDate::currentDate(), entry.at).toMSecsSinceEpoch() * 1000;
        // The recording is not saved as it is: a new run takes over its parameters, profile and
        // samples but gets a fixed start and title. Otherwise a scene could not name the row it
        // wants to click.
        AnalysisRun run(entry.mode, micros, QStringLiteral("Corvane Bench #1"), entry.name,
                        recorded->params(), recorded->profile(), recorded->samples());
        // The mark is not among the things passed to the constructor above, so it is set on the
        // new run.
        run.setCompleted(true);
        // Gives settled-0.json to settled-2.json. The file closes at the end of each turn of the
        // loop, so its text is on disk before the application is built and reads the folder.
        QFile file(QDir(folder).filePath(QStringLiteral("settled-%1.json").arg(index++)));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot fill the folder");
        file.write(QByteArray::fromStdString(run.toJsonText()));
    }
}

// Six propellers swept on one motor, half an hour apart from 13:00, each a quarter inch of
// pitch coarser than the one before.
void fillSixPropellers(const QString& folder)
{
    // Each turn records a whole sweep. With six pictures per scene that makes 36 sweeps for each
    // scene that uses this folder, so these scenes cost more than most.
    for (int i = 0; i < 6; ++i) {
        PropulsionSetup physics = VirtualBenchConfig::defaultPhysics();
        // The first sweep, i = 0, keeps the default pitch and the last, i = 5, has 1.25 inches
        // more.
        physics.propeller.pitchInch += 0.25 * i;
        const std::optional<AnalysisRun> recorded =
            testing::recordProgram(testing::roomyBench(physics), AnalyzeMode::sweep);
        if (!recorded)
            qFatal("cannot record the six sweeps");
        // Dated yesterday, 1800 s apart: i = 0 gives 13:00 and i = 5 adds 9000 s, which gives
        // 15:30. compareSixPropellers clicks these same six times, so the two must be changed
        // together.
        const qint64 micros =
            QDateTime(QDate::currentDate().addDays(-1), QTime(13, 0).addSecs(1800 * i))
                .toMSecsSinceEpoch() *
            1000;
        // The title counts from 4.0 on its own and is not read from the physics. It runs from "HQ
        // 5x4x3" to "HQ 5x5.25x3", since arg drops the zeros at the end of a number.
        AnalysisRun run(AnalyzeMode::sweep, micros, QStringLiteral("Corvane Bench #1"),
                        QStringLiteral("HQ 5x%1x3").arg(4.0 + 0.25 * i), recorded->params(),
                        recorded->profile(), recorded->samples());
        run.setCompleted(true);
        QFile file(QDir(folder).filePath(QStringLiteral("propeller-%1.json").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot fill the folder");
        file.write(QByteArray::fromStdString(run.toJsonText()));
    }
}

// A workshop's archive: a week of runs of every kind on two motors, one run untitled, one
// stopped early.
void fillArchive(const QString& folder)
{
    // What sets one archived run apart from the next. The scale goes to the sample builder, so two
    // runs of one program can be told apart by their figures.
    struct Entry {
        AnalyzeMode mode;
        int daysAgo;
        QTime at;
        QString motor;
        QString name;
        double scale;
    };
    // Used below as both the id and the name of the run's profile, so the runs of one motor belong
    // together and the two motors stay apart.
    const QString a = QStringLiteral("2207 1750KV");
    const QString b = QStringLiteral("2806.5 1300KV");
    // The times of day are all different on purpose: clickRowAt looks at the clock and not at the
    // date, so a repeated time would make it open the wrong run. The report scenes and the
    // comparisons name these times, so a change here has to be made there too.
    const QList<Entry> entries = {
        {AnalyzeMode::sweep, 6, {9, 12}, a, QStringLiteral("HQ 5x4.3x3"), 1.0},
        {AnalyzeMode::kv, 6, {10, 40}, a, {}, 1.0},
        {AnalyzeMode::ir, 5, {16, 5}, b, QStringLiteral("6S 1300 mAh pack 3"), 1.0},
        {AnalyzeMode::thermal, 3, {11, 30}, b, {}, 1.0},
        {AnalyzeMode::step, 3, {14, 2}, a, {}, 1.0},
        {AnalyzeMode::endurance, 2, {8, 45}, b, QStringLiteral("Hover soak"), 1.0},
        {AnalyzeMode::mapping, 1, {13, 20}, a, {}, 1.0},
        {AnalyzeMode::efficiency, 1, {15, 55}, b, {}, 1.0},
        {AnalyzeMode::manual, 0, {9, 3}, a, {}, 1.0},
        {AnalyzeMode::sweep, 0, {10, 17}, a, QStringLiteral("HQ 5x4.3x3 new blades"), 1.06},
    };
    // Read once, so that all the dates below count back from the same day even if midnight passes
    // while the folder is being filled.
    const QDate today = QDate::currentDate();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const qint64 micros =
            QDateTime(today.addDays(-entry.daysAgo), entry.at).toMSecsSinceEpoch() * 1000;
        // Only the samples of this run are used. It gets the same start as the run built below, so
        // both agree on when the test began.
        const AnalysisRun rich = testruns::richRun(entry.mode, entry.scale, micros);
        // Both motors share the sensible profile's figures. Only the id and the name are replaced.
        MotorProfile profile = VirtualBenchConfig::sensibleProfile();
        profile.id = entry.motor;
        profile.name = entry.motor;
        // The parameters are the defaults of the entry's own program, so the report of each kind
        // has the settings that belong to it.
        AnalysisRun run(entry.mode, micros, QStringLiteral("Corvane Bench #1"), entry.name,
                        ProcedureSpec::of(entry.mode).defaults(), profile, rich.samples());
        // The thermal run is the one left incomplete, which gives the list and its report an
        // example of a run stopped early.
        run.setCompleted(entry.mode != AnalyzeMode::thermal);
        // Despite the file name these runs land in the working folder. They reach the archive only
        // when a scene calls archiveAllBut.
        QFile file(QDir(folder).filePath(QStringLiteral("archive-%1.json").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot fill the archive");
        file.write(QByteArray::fromStdString(run.toJsonText()));
    }
}

ResultsScreen& resultsScreen(CorvaneApp& window)
{
    // As with the connection screen, the window must already hold this screen, because the result
    // is dereferenced without a check.
    return *window.findChild<ResultsScreen*>();
}

// All but the newest `keep` runs of the working folder go to the archive.
void archiveAllBut(AppOnVirtualBench& app, size_t keep)
{
    AppState& state = app.state();
    // The loop works on a list of its own, so its indexes stay right whatever moving a run does to
    // the state's list.
    std::vector<ListedReport> listed = state.runs();
    // Newest first, so that the runs to keep come first and the index of the first one to move is
    // simply `keep`.
    std::sort(listed.begin(), listed.end(), [](const ListedReport& a, const ListedReport& b) {
        return a->startMicros() > b->startMicros();
    });
    // With fillArchive's ten runs, keep = 2 leaves today's 10:17 and 09:03 and moves eight, and
    // keep = 0 moves all ten. A `keep` at or above the size moves nothing.
    for (size_t i = keep; i < listed.size(); ++i)
        state.moveToArchive(*listed[i]);
}

// A lab server where nothing listens, tried at once.
void useServerThatIsGone(AppOnVirtualBench& app)
{
    ArchiveKeeper& keeper = app.state().archiveKeeper();
    // The location is set before the check, so that the check tries this server and not the place
    // the archive was in before. It points at this computer itself, so the scene needs no network.
    keeper.setLocation(ArchiveLocation::parse(
        QStringLiteral("postgresql://bench@127.0.0.1:1/runs?sslmode=require")));
    keeper.check();
}

void showArchive(CorvaneApp& window)
{
    // The tab comes first, then the switch to the archive within it, so the picture shows the
    // archive and not the tab the window was on.
    go(window, AppTab::results);
    resultsScreen(window).showArchive(true);
}

// The listed row that starts at `clock` ("10:17").
void clickRowAt(CorvaneApp& window, const QString& clock)
{
    ResultsScreen& screen = resultsScreen(window);
    // The rows are taken from the filtered model, so only a run that the list currently shows can
    // be found. A filter that hides the run leads to the qFatal at the end.
    const ReportFilterModel& listed = screen.listedReports();
    for (int row = 0; row < listed.rowCount(); ++row) {
        const QModelIndex index = listed.index(row, 0);
        // Compared as text, so the leading zero counts: "09:12" finds the run and "9:12" would
        // not. The first match wins.
        if (index.data(ReportsModel::ClockRole).toString() == clock) {
            // Sets the current row and then emits the list's own signal, since no mouse is
            // involved. What follows depends on the screen: it opens the report, or picks the run
            // when comparing is on.
            screen.reportList().setCurrentIndex(index);
            emit screen.reportList().reportChosen(index);
            // Left at once, because the signal has already changed the screen and the remaining
            // rows are of no interest.
            return;
        }
    }
    // A time that is not listed ends the tool, so a scene whose folder has changed is noticed
    // instead of giving a picture of the wrong page.
    qFatal("no listed run at %s", qPrintable(clock));
}

// A bench with seven profiles, among them the 2300 KV motor on 6S whose RPM limit it can
// never reach.
VirtualBenchConfig benchWithProfiles()
{
    VirtualBenchConfig config;
    // The seven profiles share this one's other figures, so the tiles differ only in what the
    // lambda below sets.
    const MotorProfile base = VirtualBenchConfig::sensibleProfile();
    // Makes a copy of the base profile under a new name, which serves for both arguments of copy.
    // The KV is text, so it can be left empty, as for the whoop.
    const auto with = [&base](const char* name, const char* kv, int cells, double diameter,
                              double pitch, int maxRpm) {
        MotorProfile profile = base.copy(QLatin1String(name), QLatin1String(name));
        profile.kv = QLatin1String(kv);
        profile.cells = cells;
        profile.diameter = diameter;
        profile.pitch = pitch;
        profile.maxRpm = maxRpm;
        return profile;
    };
    // The race quad's 90,000 RPM is out of reach: six full lithium cells of 4.2 V give 25.2 V, and
    // 2300 × 25.2 is about 57,960 RPM with no load at all. "Whoop 65" without a KV and "Test 0S"
    // with zero cells are there as edge cases for the list.
    config.profiles = {base,
                       with("Race quad", "2300", 6, 5, 4.3, 90000),
                       with("Cine 7in", "1300", 6, 7, 3.5, 30000),
                       with("Whoop 65", "", 1, 1.2, 0.9, 60000),
                       with("Long range", "1700", 4, 7.5, 3.7, 22000),
                       with("Ducted 3in", "3800", 4, 3, 3, 60000),
                       with("Test 0S", "2000", 0, 5, 4.5, 25000)};
    return config;
}

ProfilesScreen& profilesScreen(CorvaneApp& window)
{
    // The same precondition as for the other screens: the window must already hold it, or the
    // dereference fails.
    return *window.findChild<ProfilesScreen*>();
}

// Brings a card of the draft into view, as the operator would scroll to it.
void scrollTo(QWidget* card)
{
    // A layout can ask for another pass, so three are made before anything is measured. Scrolling
    // earlier would use heights that are about to change.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // Climbs from the card to the nearest scroll area around it. A card that sits in none is left
    // as it is, without an error.
    for (QWidget* up = card->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(card, 0, 16);
            return;
        }
}

void openTile(CorvaneApp& window, const QString& name)
{
    // Clicks the tile as the operator would, so the screen opens the profile by its usual path. A
    // name that matches no tile clicks nothing, whereas clickRowAt ends the tool in that case.
    for (ProfileTile* tile : profilesScreen(window).list()->tiles()) {
        if (tile->profile().name == name)
            tile->click();
    }
}

// As if typed: the field's own edit signal carries it to the screen.
void typeInto(QLineEdit* edit, const QString& text)
{
    // QLineEdit emits textEdited for a user's typing and not for setText. Without the second line
    // the field would show the text while whatever listens for edits would not hear of it.
    edit->setText(text);
    emit edit->textEdited(text);
}

// The settings tab scrolled until `card` of it is in view, its foot included.
void showSettingsCard(CorvaneApp& window, QWidget* (*card)(SettingsScreen&))
{
    // The tab is opened before the card is scrolled to, so that the card is laid out on a visible
    // page. `card` is a plain function pointer, so the lambdas passed for it cannot capture
    // anything.
    go(window, AppTab::settings);
    scrollTo(card(*window.findChild<SettingsScreen*>()));
}

// Builds the list of scenes in the order the index page shows them. The actions only run later, in
// render, after this function has returned, so they must capture what they need by value, as
// `tab`, `runSweep` and `clock` are.
QList<Scene> scenes()
{
    QList<Scene> list;
    list.append({QStringLiteral("disconnected"), QStringLiteral("Start: no bench connected"),
                 [](AppOnVirtualBench&, CorvaneApp&) {}});
    // One scene for each tab of the window, so a new tab gets its pictures without a change here.
    // The names count from one: tab index 0 gives "connected-tab1".
    for (const AppTab tab : allAppTabs)
        list.append(
            {QStringLiteral("connected-tab%1").arg(tabIndex(tab) + 1),
             QStringLiteral("Connected to the virtual bench, tab %1").arg(tabIndex(tab) + 1),
             [tab](AppOnVirtualBench& app, CorvaneApp& window) {
                 app.connect();
                 go(window, tab);
             }});
    // crowdTheAir adds seven devices, two of them benches. The ten devices and three benches of
    // the caption therefore rely on the virtual bench's own air holding three more, one of them a
    // bench.
    list.append({QStringLiteral("connection-scanning"),
                 QStringLiteral("Scanning: three benches among ten devices"),
                 [](AppOnVirtualBench& app, CorvaneApp&) {
                     crowdTheAir(app);
                     app.run(3'000);
                 }});
    list.append({QStringLiteral("connection-every-device"),
                 QStringLiteral("Scanning with every device shown, one bench gone quiet"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     crowdTheAir(app);
                     app.run(3'000);
                     // The bench is first heard for 3 s and only then removed, so it is already in
                     // the list when it falls silent. The 10 s after that let its entry grow old.
                     app.radio().removePeripheral(QStringLiteral("C0:72:A6:00:00:12"));
                     app.run(10'000);
                     // Ticking the box is the last step and needs no simulated time of its own:
                     // render adds a second before it takes the picture.
                     connectionScreen(window).scanCard()->showEveryDevice()->setChecked(true);
                 }});
    list.append({QStringLiteral("connection-no-adapter"),
                 QStringLiteral("No Bluetooth adapter: the virtual bench offered"),
                 [](AppOnVirtualBench& app, CorvaneApp&) {
                     // An empty action is enough to stand behind the offer, because this scene
                     // only shows it and does not press it.
                     app.composition().virtualBench().setPutOnAir([] {});
                     app.radio().setAdapterState(AdapterState::unsupported);
                     // Without an adapter nothing is heard; the simulated air would go on.
                     app.composition().scan().stop();
                     // Drops the devices heard before setUp began. Stopping the scan alone would
                     // end new reports but leave the old ones.
                     app.composition().scan().clear();
                     app.run(1'000);
                 },
                 {},
                 false});
    // Arming comes after connecting, here as in the other armed scenes, since the command needs a
    // bench to go to.
    list.append({QStringLiteral("connection-armed"),
                 QStringLiteral("Connected with the motor armed: the device number locked"),
                 [](AppOnVirtualBench& app, CorvaneApp&) {
                     app.connect();
                     app.arm();
                 }});
    list.append(
        {QStringLiteral("connection-firmware-sending"),
         QStringLiteral("A firmware image being written"),
         [](AppOnVirtualBench& app, CorvaneApp& window) { writeFirmware(app, window, false); }});
    list.append(
        {QStringLiteral("connection-firmware-stopped"),
         QStringLiteral("A firmware update stopped part-way"),
         [](AppOnVirtualBench& app, CorvaneApp& window) { writeFirmware(app, window, true); }});
    list.append({QStringLiteral("manual-ready"),
                 QStringLiteral("Direct control, connected and ready to arm"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::manual);
                 }});
    list.append({QStringLiteral("manual-armed"),
                 QStringLiteral("Direct control armed: throttle moved, three series live"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // The order matters: the bench is connected, then armed, then a recording
                     // starts, and only then does the throttle move, so the live series include
                     // the rise.
                     app.connect();
                     app.arm();
                     app.state().startManualRun();
                     // Kept in a named variable, so that the throttle task stays alive during the
                     // 6 s below. A temporary would be gone before any simulated time had passed.
                     TaskProbe<void> throttling(app.state().setThrottle(35));
                     app.run(6'000);
                     go(window, AppTab::manual);
                 }});
    list.append({QStringLiteral("manual-armed-kgf-fahrenheit"),
                 QStringLiteral("Direct control armed, thrust in kgf and temperatures in °F"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // The units are chosen before anything is measured, so the whole session is
                     // shown in them. The rest follows the scene above step by step, which lets
                     // the two be compared.
                     app.composition().unitSettings().setThrustUnit(ThrustUnit::kilogramForce);
                     app.composition().unitSettings().setTemperatureUnit(
                         TemperatureUnit::fahrenheit);
                     app.connect();
                     app.arm();
                     app.state().startManualRun();
                     TaskProbe<void> throttling(app.state().setThrottle(35));
                     app.run(6'000);
                     go(window, AppTab::manual);
                 }});
    list.append(
        {QStringLiteral("manual-limit-cut"),
         QStringLiteral("Direct control after the bench cut the motor on its current limit"),
         [](AppOnVirtualBench& app, CorvaneApp& window) {
             app.connect();
             app.arm();
             app.state().startManualRun();
             // Full throttle against a limit of 8 A. The cut is not set up directly: it has to
             // come from the simulated bench within the 5 s that follow.
             TaskProbe<void> throttling(app.state().setThrottle(100));
             app.run(5'000);
             go(window, AppTab::manual);
         },
         benchWithCurrentLimit(8)});
    list.append({QStringLiteral("armed"), QStringLiteral("Motor armed, on the reports tab"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     go(window, AppTab::results);
                 }});
    list.append({QStringLiteral("program-running"),
                 QStringLiteral("A sweep running: the other tabs locked"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     // The mode is chosen before the start, because startCurrentProcedure takes no
                     // argument and runs whatever mode is current. Three seconds later the sweep
                     // is still in its early part.
                     app.state().setMode(AnalyzeMode::sweep);
                     app.state().startCurrentProcedure();
                     app.run(3'000);
                     go(window, AppTab::automatic);
                 }});
    list.append({QStringLiteral("runbar-armed"),
                 QStringLiteral("Run bar: the motor armed, idling, no run"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     // No manual run is started here, so the motor turns while nothing is
                     // recorded. That is the difference from the recording scene that follows.
                     TaskProbe<void> throttle(app.state().setThrottle(12.5));
                     app.run(300);
                     go(window, AppTab::manual);
                 }});
    list.append({QStringLiteral("runbar-recording"),
                 QStringLiteral("Run bar: a manual session recording for 75 s"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     app.state().startManualRun();
                     // 75 s is chosen to go past one minute. It is simulated time, so the scene
                     // does not wait that long.
                     app.run(75'000);
                     go(window, AppTab::manual);
                 }});
    list.append({QStringLiteral("runbar-finished"),
                 QStringLiteral("Run bar: a sweep finished and the motor disarmed"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     app.state().setMode(AnalyzeMode::sweep);
                     app.state().startCurrentProcedure();
                     // Long enough for a sweep with its default settings to end by itself. The
                     // disarm comes after it, so the run is finished and not cut short, and 300 ms
                     // let the command through.
                     app.run(70'000);
                     TaskProbe<void> disarming(app.state().disarm());
                     app.run(300);
                     go(window, AppTab::results);
                 }});
    list.append({QStringLiteral("runbar-not-saved"),
                 QStringLiteral("Run bar: the reports folder gone while a session records"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     // Deleted after arming and before the recording starts, so the session has
                     // nowhere to be written. The scene fills no folder of its own, so this is the
                     // one the application bench set up.
                     QDir(app.folder()).removeRecursively();
                     app.state().startManualRun();
                     app.run(5'000);
                     go(window, AppTab::manual);
                 }});
    list.append({QStringLiteral("program-setup"),
                 QStringLiteral("The program tab: a sweep with its defaults"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::program);
                 }});
    list.append({QStringLiteral("program-setup-error"),
                 QStringLiteral("The program tab: letters in the sweep's step"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::program);
                     // The field is found by its parameter's key and not by its label, so the
                     // lookup works in both languages.
                     ParamField* step = window.findChild<ProgramScreen*>()->params()->field(
                         QStringLiteral("step"));
                     // "5x" starts like a number but is not one. The text is set and then
                     // announced through the field's own signal, so that the program page gets to
                     // check it.
                     step->setText(QStringLiteral("5x"));
                     emit step->edited(step->text());
                 }});
    // A sweep started from the run tab, `ms` into it, paused when asked.
    const auto runSweep = [](AppOnVirtualBench& app, CorvaneApp& window, qint64 ms, bool pause) {
        // The helper neither arms the motor nor sets a mode: it relies on the run tab's own start
        // for the first and on the sweep being the default program for the second.
        app.connect();
        go(window, AppTab::automatic);
        // Calls the run tab's start, not the state's, so the scene goes through the same steps as
        // the button an operator presses.
        window.findChild<AutoModeScreen*>()->start();
        app.run(ms);
        if (pause)
            app.state().pauseAnalysis();
    };
    // 20 s lies within the default sweep, so this scene and the paused one show the same moment.
    // The finished, cut and log scenes use 65 s to get past its end.
    list.append({QStringLiteral("run-running"), QStringLiteral("The run tab: a sweep running"),
                 [runSweep](AppOnVirtualBench& app, CorvaneApp& window) {
                     runSweep(app, window, 20'000, false);
                 }});
    list.append({QStringLiteral("run-paused"), QStringLiteral("The run tab: a sweep paused"),
                 [runSweep](AppOnVirtualBench& app, CorvaneApp& window) {
                     runSweep(app, window, 20'000, true);
                 }});
    list.append({QStringLiteral("run-finished"),
                 QStringLiteral("The run tab: a sweep finished, the motor still armed"),
                 [runSweep](AppOnVirtualBench& app, CorvaneApp& window) {
                     runSweep(app, window, 65'000, false);
                 }});
    MotorProfile lowCurrent = VirtualBenchConfig::sensibleProfile();
    lowCurrent.maxCurrent = 8;
    VirtualBenchConfig lowCurrentBench;
    lowCurrentBench.profiles = {lowCurrent};
    // The profile is named as the active one as well as listed, so the 8 A limit is the one in
    // force when the sweep starts.
    lowCurrentBench.activeProfile = lowCurrent.name;
    list.append({QStringLiteral("run-cut"),
                 QStringLiteral("The run tab: a sweep cut by the bench's own current limit"),
                 [runSweep](AppOnVirtualBench& app, CorvaneApp& window) {
                     runSweep(app, window, 65'000, false);
                 },
                 lowCurrentBench});
    list.append({QStringLiteral("logs-program"),
                 QStringLiteral("The logs tab after a sweep, its start line selected and wrapped"),
                 [runSweep](AppOnVirtualBench& app, CorvaneApp& window) {
                     runSweep(app, window, 65'000, false);
                     go(window, AppTab::logs);
                     auto* logs = window.findChild<LogsScreen*>();
                     // The model behind the list, after filtering, so that the row numbers below
                     // are those of the rows on show.
                     const LogFilterModel& lines = logs->lines();
                     for (int row = 0; row < lines.rowCount(); ++row) {
                         const QModelIndex line = lines.index(row, 0);
                         // Matched by its English beginning in both languages, so the message
                         // itself must stay untranslated for the line to be found. The loop does
                         // not stop at a match: if there were several, the last would be selected.
                         if (line.data(LogModel::MessageRole)
                                 .toString()
                                 .startsWith(QStringLiteral("Program sweep started")))
                             logs->list()->setCurrentIndex(line);
                     }
                     app.run(400);
                     QCoreApplication::processEvents();
                     // Following the newest line is switched off before scrolling back. Left on,
                     // it could take the view down to the end again and lose the selected line.
                     logs->setAutoScroll(false);
                     logs->list()->scrollTo(logs->list()->currentIndex());
                 }});
    list.append({QStringLiteral("passthrough"),
                 QStringLiteral("ESC passthrough on: every tab but the connection tab locked"),
                 [](AppOnVirtualBench& app, CorvaneApp&) {
                     app.connect();
                     // The probe is held while 300 ms pass, which gives the bench time to enter
                     // the mode and the tabs time to lock.
                     TaskProbe<void> bridging(app.state().startEscPassthrough());
                     app.run(300);
                 }});
    list.append({QStringLiteral("notices"), QStringLiteral("Three notices over the logs tab"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::logs);
                     // Texts of the window's own, so each language shows its length.
                     const S& s = window.context().language.s();
                     // Notices are posted straight to the shell's controller, so none of the
                     // events that would normally raise them has to happen.
                     NoticeController& notices = window.shell().messenger().controller();
                     // One notice of each tone, borrowed from texts that mean something else
                     // elsewhere. Only the look and the length matter here.
                     notices.post(completedMarkTooltip(s), NoteTone::success);
                     notices.post(tabShutReason(s, TabShut::working), NoteTone::warning);
                     notices.post(tabShutReason(s, TabShut::passthrough), NoteTone::danger);
                     // Both clocks are needed: this one moves the application's time and the next
                     // call lets the cards slide in, which happens in real time.
                     app.run(400);
                     waitForAnimations();
                 }});
    list.append({QStringLiteral("notices-profiles"),
                 QStringLiteral("A notice on the profiles tab, clear of the list's buttons"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::profile);
                     ProfilesScreen& screen = profilesScreen(window);
                     // The notice is not posted by hand: pressing the refresh button raises it,
                     // once the bench has answered within the second below.
                     screen.list()->refreshButton()->click();
                     app.run(1'000);
                     waitForAnimations();
                 },
                 benchWithProfiles()});
    list.append({QStringLiteral("notices-report"),
                 QStringLiteral("A notice on a report page, under its header"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     // The report page is opened first, because the notice is shown from that
                     // screen and has to find it in the window.
                     clickRowAt(window, QStringLiteral("10:17"));
                     const S& s = window.context().language.s();
                     showNotice(window.findChild<ReportScreen*>(), completedMarkTooltip(s),
                                NoteTone::success);
                     waitForAnimations();
                 },
                 {},
                 true,
                 fillArchive});
    // The page is opened over the shell from the window's context. It is not a tab, so there is no
    // call to go.
    list.append({QStringLiteral("diagnostics"), QStringLiteral("Diagnostics of a healthy bench"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     DiagnosticsScreen::open(window.context());
                 }});
    VirtualBenchConfig readingHigh;
    // The check below places 500 g, so a cell that reads 2.6 % high shows 500 × 1.026 = 513 g.
    readingHigh.physics.loadCell.scaleErrorPercent = 2.6;
    list.append({QStringLiteral("diagnostics-load-cell-check"),
                 QStringLiteral("Diagnostics: the load cell checked, reading 2.6 % high"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // Stands in for the operator's hand: when a mass is to be placed, it is put
                     // on the simulated load cell. It has to be set before the check starts, or
                     // nothing would be there to weigh.
                     app.composition().virtualBench().setMassHand(
                         [&app](double grams) { app.bench().setPlacedMass(grams); });
                     app.connect();
                     DiagnosticsScreen* page = DiagnosticsScreen::open(window.context());
                     LoadCellCheck& check = app.composition().loadCellCheck();
                     TaskProbe<void> starting(check.start(500));
                     // The two phases of the check, as its own constants give them, plus half a
                     // second to spare. If those times change, the scene follows.
                     app.run(LoadCellCheck::settleMs + LoadCellCheck::readMs + 500);
                     // The card sits below the bench's subsystems: scrolled to, as the
                     // operator who ran the check sees it, once the page is laid out.
                     for (int pass = 0; pass < 3; ++pass)
                         QCoreApplication::processEvents();
                     if (auto* scroll = page->findChild<QScrollArea*>())
                         scroll->ensureWidgetVisible(page->loadCellCard(), 0, 400);
                 },
                 readingHigh});
    VirtualBenchConfig loadCellFailed;
    // The fault is part of the configuration because it belongs to the start of the bench. By the
    // time setUp runs it is too late to add it.
    loadCellFailed.faults.startupSensorErrors = AnalizerStatus::Hx711Error;
    list.append({QStringLiteral("diagnostics-startup-failure"),
                 QStringLiteral("Diagnostics: the load cell failed at start-up"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     DiagnosticsScreen::open(window.context());
                 },
                 loadCellFailed});
    // The fill action does nothing but is still there, so the application is pointed at the new,
    // empty folder. Leaving it out would make the application use its own folder instead.
    list.append({QStringLiteral("results-empty"),
                 QStringLiteral("Results: nothing recorded yet"),
                 [](AppOnVirtualBench&, CorvaneApp& window) { go(window, AppTab::results); },
                 {},
                 true,
                 [](const QString&) {}});
    list.append({QStringLiteral("results-full"),
                 QStringLiteral("Results: a week of runs of every kind on two motors"),
                 [](AppOnVirtualBench&, CorvaneApp& window) { go(window, AppTab::results); },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("results-history"),
                 QStringLiteral("Results: the sweeps of one motor and their history"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     // Filters to the sweeps. fillArchive holds two, both on the same motor, six
                     // days apart, so there is a history to show.
                     resultsScreen(window).setModeFilter(AnalyzeMode::sweep);
                 },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("results-picking"),
                 QStringLiteral("Results: two sweeps picked to compare"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     // Has to come before the clicks. With comparing off, the same click on a row
                     // opens the report instead of picking the run.
                     resultsScreen(window).setComparing(true);
                     clickRowAt(window, QStringLiteral("10:17"));
                     clickRowAt(window, QStringLiteral("09:12"));
                 },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("archive-view"),
                 QStringLiteral("Results: the archived runs, newest first"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // Moves eight of the ten runs, so the archive is well filled and the working
                     // folder still has two.
                     archiveAllBut(app, 2);
                     showArchive(window);
                 },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("archive-search"),
                 QStringLiteral("Results: the archive searched for one propeller on one motor"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     archiveAllBut(app, 0);
                     showArchive(window);
                     ArchiveView& view = resultsScreen(window).archiveView();
                     // Index 1 is the second entry of the list. The scene relies on the first one
                     // standing for all motors and on the motors following it.
                     view.deviceFilter().setCurrentIndex(1);
                     // As if typed and sent at once with Enter.
                     view.searchField().setText(QStringLiteral("HQ"));
                     emit view.searchField().returnPressed();
                 },
                 {},
                 true,
                 fillArchive});
    list.append(
        {QStringLiteral("archive-picks"),
         QStringLiteral("Results: the folder's two runs and an archived one picked to compare"),
         [](AppOnVirtualBench& app, CorvaneApp& window) {
             archiveAllBut(app, 2);
             go(window, AppTab::results);
             ResultsScreen& screen = resultsScreen(window);
             screen.setComparing(true);
             const ReportFilterModel& listed = screen.listedReports();
             // Picks whatever the folder still lists, without naming times: after
             // archiveAllBut(app, 2) these are the two newest runs.
             for (int row = 0; row < listed.rowCount(); ++row)
                 emit screen.reportList().reportChosen(listed.index(row, 0));
             showArchive(window);
             // An archived run of the first pick's test joins them.
             ArchiveView& view = screen.archiveView();
             // Taken from the first pick so that the archived run is one of the same program and
             // can be compared with it.
             const QString program = screen.picks().runs().front().program();
             for (int row = 0; row < view.runs().rowCount(); ++row) {
                 if (view.runs().runAt(row).program == program) {
                     // Sends the view's click signal by hand for the first archived run that fits.
                     // The break keeps it to one, so three runs are picked in all.
                     emit view.list().clicked(view.runs().index(row));
                     break;
                 }
             }
         },
         {},
         true,
         fillArchive});
    list.append({QStringLiteral("archive-unreachable"),
                 QStringLiteral("Results: the lab's archive server does not answer"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // The failed check is started before the archive is shown, so the view opens
                     // on a server already known to have been tried.
                     useServerThatIsGone(app);
                     showArchive(window);
                 },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("compare-sweeps"),
                 QStringLiteral("Compare: a sweep against the same motor's a week before"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     resultsScreen(window).setComparing(true);
                     clickRowAt(window, QStringLiteral("10:17"));
                     clickRowAt(window, QStringLiteral("09:12"));
                     // Presses the bar's own button once both runs are picked, so the comparison
                     // opens as it does for the operator.
                     window.findChild<CompareBar*>()->compareButton()->click();
                 },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("compare-sweeps-steps"),
                 QStringLiteral("Compare: the two sweeps at the same throttle"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     resultsScreen(window).setComparing(true);
                     // The coarser propeller at 11:30 is picked first and the plain one at 11:00
                     // second. These are recorded runs, whose throttle settles at each step, which
                     // a table at equal throttle needs.
                     clickRowAt(window, QStringLiteral("11:30"));
                     clickRowAt(window, QStringLiteral("11:00"));
                     window.findChild<CompareBar*>()->compareButton()->click();
                     // The comparison page is looked up after the button has opened it. The same
                     // order holds in the other scenes that scroll within a page they have just
                     // opened.
                     scrollTo(window.findChild<CompareScreen*>()->sameThrottleCard());
                 },
                 {},
                 true,
                 fillSettledRuns});
    // The six sweeps picked and compared.
    const auto compareSixPropellers = [](CorvaneApp& window) {
        go(window, AppTab::results);
        resultsScreen(window).setComparing(true);
        // The start times that fillSixPropellers writes, in order. One that is missing from the
        // list would end the tool in clickRowAt.
        for (const char* time : {"13:00", "13:30", "14:00", "14:30", "15:00", "15:30"})
            clickRowAt(window, QLatin1String(time));
        window.findChild<CompareBar*>()->compareButton()->click();
    };
    list.append({QStringLiteral("compare-six-sweeps"),
                 QStringLiteral("Compare: six propellers on one motor"),
                 [compareSixPropellers](AppOnVirtualBench&, CorvaneApp& window) {
                     compareSixPropellers(window);
                 },
                 {},
                 true,
                 fillSixPropellers});
    list.append({QStringLiteral("compare-six-sweeps-thrust"),
                 QStringLiteral("Compare: six propellers at the same thrust"),
                 [compareSixPropellers](AppOnVirtualBench&, CorvaneApp& window) {
                     compareSixPropellers(window);
                     // Six picks lead to the page for a set of runs, where two lead to the
                     // side-by-side page, so a different screen is looked up here.
                     scrollTo(window.findChild<RunSetScreen*>()->thrustCard());
                 },
                 {},
                 true,
                 fillSixPropellers});
    list.append({QStringLiteral("profiles-empty"),
                 QStringLiteral("Profiles: a bench that holds none"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::profile);
                 },
                 [] {
                     // Built by a lambda that is called on the spot, since the scene needs a
                     // finished configuration and not a function. The active profile's name is
                     // cleared with the list, so it does not refer to a profile that is gone.
                     VirtualBenchConfig config;
                     config.profiles = {};
                     config.activeProfile.clear();
                     return config;
                 }()});
    list.append({QStringLiteral("profiles-draft"),
                 QStringLiteral("Profiles: seven on the bench, one open with its warnings"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::profile);
                     // Connecting comes first because the profiles are the bench's: before that
                     // there is no tile to click. The race quad is the one whose RPM limit is out
                     // of reach, which is what the warnings are about.
                     openTile(window, QStringLiteral("Race quad"));
                     scrollTo(profilesScreen(window).insight());
                 },
                 benchWithProfiles()});
    list.append({QStringLiteral("profiles-new-issue"),
                 QStringLiteral("Profiles: a new draft with a blade count out of range"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::profile);
                     // The new draft has to be open before the field is filled, since the text is
                     // meant for that draft.
                     profilesScreen(window).list()->newButton()->click();
                     typeInto(profilesScreen(window).field(ProfileField::blades)->edit(),
                              QStringLiteral("9"));
                     scrollTo(profilesScreen(window).field(ProfileField::blades));
                 }});
    list.append({QStringLiteral("profiles-offline"),
                 QStringLiteral("Profiles: the list last seen, edited while disconnected"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     // Static for the same reason as the upload's probe: it has to outlive setUp,
                     // because render goes on running the application before it takes the picture.
                     static std::optional<TaskProbe<bool>> leaving;
                     leaving.emplace(app.state().disconnect());
                     app.run(1'000);
                     go(window, AppTab::profile);
                     // Opened after the second in which the bench disconnects, so the tile comes
                     // from the list last seen and the edit is made offline.
                     openTile(window, VirtualBenchConfig::sensibleProfile().name);
                     typeInto(profilesScreen(window).field(ProfileField::maxRpm)->edit(),
                              QStringLiteral("32000"));
                 },
                 benchWithProfiles()});
    // Every kind of program's report, opened from the archive's row of that kind.
    const QList<std::pair<QString, QString>> reports = {
        {QStringLiteral("sweep"), QStringLiteral("10:17")},
        {QStringLiteral("kv"), QStringLiteral("10:40")},
        {QStringLiteral("ir"), QStringLiteral("16:05")},
        {QStringLiteral("thermal"), QStringLiteral("11:30")},
        {QStringLiteral("step"), QStringLiteral("14:02")},
        {QStringLiteral("endurance"), QStringLiteral("08:45")},
        {QStringLiteral("mapping"), QStringLiteral("13:20")},
        {QStringLiteral("efficiency"), QStringLiteral("15:55")},
        {QStringLiteral("manual"), QStringLiteral("09:03")}};
    // One scene per kind, such as "report-kv". The sweep uses the 10:17 run, and the 09:12 one is
    // left to the comparisons. `clock` is copied into the action because the loop variable is gone
    // when it runs.
    for (const auto& [kind, clock] : reports)
        list.append({QStringLiteral("report-") + kind,
                     QStringLiteral("Report: the %1 run of the archive").arg(kind),
                     [clock](AppOnVirtualBench&, CorvaneApp& window) {
                         go(window, AppTab::results);
                         clickRowAt(window, clock);
                     },
                     {},
                     true,
                     fillArchive});
    // This and the next scenes use runs recorded on the virtual bench, not the archive's built
    // samples, since the steps card needs a throttle that settles.
    list.append({QStringLiteral("report-sweep-steps"),
                 QStringLiteral("Report: the sweep's settled steps, under its charts"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("11:00"));
                     scrollTo(window.findChild<ReportScreen*>()->stepsCard());
                 },
                 {},
                 true,
                 fillSettledRuns});
    list.append({QStringLiteral("report-sweep-steps-newtons"),
                 QStringLiteral("Report: the sweep's settled steps in newtons and °F"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // Set before the report is opened, so the page is built with these units from
                     // the start.
                     app.composition().unitSettings().setThrustUnit(ThrustUnit::newton);
                     app.composition().unitSettings().setTemperatureUnit(
                         TemperatureUnit::fahrenheit);
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("11:00"));
                     scrollTo(window.findChild<ReportScreen*>()->stepsCard());
                 },
                 {},
                 true,
                 fillSettledRuns});
    list.append({QStringLiteral("report-sweep-newtons"),
                 QStringLiteral("Report: the sweep's figures and charts in newtons"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.composition().unitSettings().setThrustUnit(ThrustUnit::newton);
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("11:00"));
                 },
                 {},
                 true,
                 fillSettledRuns});
    list.append({QStringLiteral("report-sweep-markers"),
                 QStringLiteral("Report: the sweep's charts with the settled steps on them"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("11:00"));
                     // The last of the chart cards, so the number of charts is not written down
                     // here. The report must have at least one.
                     scrollTo(window.findChild<ReportScreen*>()->chartCards().back());
                 },
                 {},
                 true,
                 fillSettledRuns});
    list.append({QStringLiteral("report-kv-fit"),
                 QStringLiteral("Report: the KV run's fit over the steps beside its figure"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("12:00"));
                     // 12:00 is the KV run with the propeller off, the only one of its kind in
                     // this folder.
                     scrollTo(window.findChild<ReportScreen*>()->findingsCard());
                 },
                 {},
                 true,
                 fillSettledRuns});
    list.append({QStringLiteral("report-manual-settings"),
                 QStringLiteral("Report: the manual session's settings, driven by hand"),
                 [](AppOnVirtualBench&, CorvaneApp& window) {
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("09:03"));
                     scrollTo(window.findChild<ReportScreen*>()->settingsCard());
                 },
                 {},
                 true,
                 fillArchive});
    // Pages pushed over the shell while the bench works keep the bench strip above them.
    list.append({QStringLiteral("over-page-armed-report"),
                 QStringLiteral("A report opened while the motor is armed: the run bar stays"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // No recording is started: an armed motor alone has to keep the run bar above
                     // the report.
                     app.connect();
                     app.arm();
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("10:17"));
                 },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("over-page-program-report"),
                 QStringLiteral("A report opened while a sweep runs"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     app.state().setMode(AnalyzeMode::sweep);
                     app.state().startCurrentProcedure();
                     // Short enough for the sweep to be still running when the report opens over
                     // it.
                     app.run(3'000);
                     go(window, AppTab::results);
                     clickRowAt(window, QStringLiteral("09:12"));
                 },
                 {},
                 true,
                 fillArchive});
    list.append({QStringLiteral("over-page-recording-diagnostics"),
                 QStringLiteral("The diagnostics opened while a manual session records"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     app.state().startManualRun();
                     // Twenty seconds of recording before the page opens, so the bench strip above
                     // it has a running session to show.
                     app.run(20'000);
                     DiagnosticsScreen::open(window.context());
                 }});
    list.append({QStringLiteral("settings-top"),
                 QStringLiteral("Settings: the language, nothing connected"),
                 [](AppOnVirtualBench&, CorvaneApp& window) { go(window, AppTab::settings); }});
    list.append({QStringLiteral("settings-naming"),
                 QStringLiteral("Settings: report files named by a prefix of its own and the date"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     ExportSettings& naming = app.composition().exportSettings();
                     // Switches off two parts and leaves the others as they are, so that the
                     // caption's prefix and date remain.
                     naming.togglePart(ReportNamePart::time, false);
                     naming.togglePart(ReportNamePart::mode, false);
                     // As if typed: the field and the naming both hold it.
                     naming.setPrefix(QStringLiteral("Rig 7"));
                     // The return type is written out because a function pointer needs exactly
                     // QWidget*. Without it the lambda would return a pointer to the card's own
                     // type and would not convert.
                     showSettingsCard(window, [](SettingsScreen& screen) -> QWidget* {
                         return &screen.filesCard();
                     });
                     FilesCard& files = window.findChild<SettingsScreen*>()->filesCard();
                     // The prefix was set on the settings object above, which is not the same as
                     // typing it, so the field is given the same text here.
                     files.prefixField()->setText(QStringLiteral("Rig 7"));
                     // Where Tab has brought the operator, to see that it shows.
                     files.chip(ReportNamePart::mode)->setFocus();
                 }});
    list.append(
        {QStringLiteral("settings-units"),
         QStringLiteral("Settings: thrust in pound-force, temperatures in °F"),
         [](AppOnVirtualBench& app, CorvaneApp& window) {
             // Pound-force is shown here, and kilogram-force and newtons in earlier scenes, so the
             // settings page has its choice away from the default.
             app.composition().unitSettings().setThrustUnit(ThrustUnit::poundForce);
             app.composition().unitSettings().setTemperatureUnit(TemperatureUnit::fahrenheit);
             showSettingsCard(
                 window, [](SettingsScreen& screen) -> QWidget* { return &screen.unitsCard(); });
         }});
    list.append({QStringLiteral("settings-nothing-on"),
                 QStringLiteral("Settings: every part of the name switched off"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // Goes through the full list of parts, so one added later is switched off
                     // here too and the caption stays true.
                     for (const ReportNamePart part : allReportNameParts)
                         app.composition().exportSettings().togglePart(part, false);
                     showSettingsCard(window, [](SettingsScreen& screen) -> QWidget* {
                         return &screen.filesCard();
                     });
                 }});
    list.append({QStringLiteral("settings-archive"),
                 QStringLiteral("Settings: the archive on this computer, ready"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // Without a check the card would show the archive as not yet tried. The
                     // location is left at its default, on this computer.
                     app.state().archiveKeeper().check();
                     showSettingsCard(window, [](SettingsScreen& screen) -> QWidget* {
                         return &screen.archiveCard();
                     });
                 }});
    list.append({QStringLiteral("settings-archive-server"),
                 QStringLiteral("Settings: the archive on a lab's server that does not answer"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     useServerThatIsGone(app);
                     showSettingsCard(window, [](SettingsScreen& screen) -> QWidget* {
                         return &screen.archiveCard();
                     });
                 }});
    list.append({QStringLiteral("settings-about"),
                 QStringLiteral("Settings: about this build and the connected bench"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     // Connected so that the card has a bench to tell about, besides the build.
                     app.connect();
                     showSettingsCard(window, [](SettingsScreen& screen) -> QWidget* {
                         return &screen.aboutCard();
                     });
                 }});
    return list;
}

QString fileName(const Scene& scene, const QString& language, int width)
{
    // render saves under this name and writeIndex links to it, so the two cannot drift apart. An
    // example is "settings-top-en-400.png".
    return QStringLiteral("%1-%2-%3.png").arg(scene.name, language).arg(width);
}

// Makes one picture with an application, a bench and a window of its own, so nothing a scene
// changes can show up in the next.
void render(const Scene& scene, const QString& language, const Width& size, const QString& folder)
{
    // Declared first so that it is destroyed last: the folder is still there while the window and
    // the application shut down. It is then deleted with all that the scene wrote to it.
    QTemporaryDir reports;
    // Filled before the application is built, because that is when it reads the folder.
    if (scene.fillFolder)
        scene.fillFolder(reports.path());
    // A scene without a fill action passes nullopt, which leaves the choice of the folder to the
    // application bench.
    AppOnVirtualBench app(scene.bench,
                          scene.fillFolder ? std::optional(reports.path()) : std::nullopt);
    // The language is set before the window is built, so all texts are created in it and laid out
    // at their real length.
    app.composition().localeProvider().setLocale(QLocale(language));
    // Built after the application and so destroyed before it, which it needs because it works on
    // the application's composition and preferences.
    CorvaneApp window(app.composition(), app.preferences(), app.clock);
    if (scene.onVirtualBench)
        app.composition().virtualBench().markInUse();
    // Sized before it is shown, so the first layout is already made for this width.
    window.resize(size.width, size.height);
    window.show();
    scene.setUp(app, window);
    // Lets layouts settle (a layout can ask for another pass) and animations reach their end.
    app.run(1'000);
    // Three passes over the event queue, because one layout can post a request for another.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // Draws the widget tree straight into an image. The .png ending of the name decides the
    // format.
    window.grab().save(QDir(folder).filePath(fileName(scene, language, size.width)));
}

// Writes one heading per scene and under it a row of pictures for each language. It refers to the
// files by name only, so the folder can be moved as a whole.
void writeIndex(const QList<Scene>& list, const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("index.html")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out << "<!doctype html><meta charset=utf-8><title>Window screenshots</title>"
           "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
           "img{border:1px solid #555;margin:4px;vertical-align:top}</style>\n";
    for (const Scene& scene : list) {
        // Captions are free text and are escaped for that reason. The names in the links below are
        // not, so they have to stay plain letters, digits and hyphens.
        out << "<h2>" << scene.caption.toHtmlEscaped() << "</h2>\n";
        // The same two languages as in main. A language added in one place only would give
        // pictures without links, or links without pictures.
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("ru")}) {
            out << "<div>";
            for (const Width& size : widths) {
                const QString name = fileName(scene, language, size.width);
                // Each picture is shown at half size and links to itself at full size.
                out << "<a href=\"" << name << "\"><img src=\"" << name << "\" width=\""
                    << size.width / 2 << "\"></a>";
            }
            out << "</div>\n";
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the QApplication is constructed, since that is when Qt loads its platform
    // plugin. With "offscreen" the tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Applied before any window exists, so the first one is already built with the theme.
    ThemeStyle::apply(application);
    const QStringList arguments = QCoreApplication::arguments();
    // The list includes the program's own name, so 2 means a folder alone and 3 a folder with a
    // prefix. Anything else prints the usage and returns 2, before a folder is created.
    if (arguments.size() != 2 && arguments.size() != 3) {
        QTextStream(stderr) << "usage: corvane-screenshots OUTPUT_FOLDER [SCENE_PREFIX]\n";
        return 2;
    }
    const QString folder = arguments.at(1);
    // Creates missing parent folders as well and accepts a folder that is already there, whose
    // other files are left alone.
    QDir().mkpath(folder);
    QList<Scene> list = scenes();
    // Only the scenes a change is about, when asked.
    if (arguments.size() == 3) {
        // A plain match on the start of the name: "report-kv" keeps "report-kv" and
        // "report-kv-fit". The index then lists only the scenes that are left.
        const QString prefix = arguments.at(2);
        list.removeIf([&prefix](const Scene& scene) { return !scene.name.startsWith(prefix); });
    }
    // Six pictures per scene, made one after the other. A qFatal in any of them ends the run
    // before the index is written.
    for (const Scene& scene : list)
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("ru")})
            for (const Width& size : widths)
                render(scene, language, size, folder);
    writeIndex(list, folder);
    // The path goes to standard output and the usage text to standard error, so a script can take
    // the page's path from the output.
    QTextStream(stdout) << QDir(folder).filePath(QStringLiteral("index.html")) << '\n';
    return 0;
}
