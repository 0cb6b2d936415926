/*
 * Checks the bar that shows the armed motor and the current or last run, from its opening and
 * folding to its texts, buttons and timing. Most tests build a WindowRig, put a BarWindow over its
 * context and let bringAbout() drive the application into a Scene, then read the bar's widgets and
 * its RunBarView. Time passes in rig.app.run(), given in milliseconds, so a change that waits for
 * a frame or for the fold shows only after such a call. The texts in both languages are checked on
 * RunBarView::of() alone, without a window.
 */
#include "domain/procedure_spec.h"
#include "l10n/program_texts.h"
#include "l10n/run_bar_texts.h"
#include "ui/controls/elided_label.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/run_task_bar.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace corvane;
using corvane::testing::TaskProbe;
using corvane::testing::WindowRig;

namespace {

// What the bar is put in front of.
enum class Scene {
    idle,
    armed,
    manualRunning,
    manualEnded,     // a manual session ended by disarming
    programRunning,  // a sweep under way
    programFinished, // a sweep at its end, the motor still armed at idle
};

// The bar in a window of its own, `width` wide.
struct BarWindow {
    // The initialiser hands the address of `window` to the bar as its parent, so `window` has to
    // be declared before `bar`. The parent deletes the bar; the raw pointer owns nothing.
    BarWindow(WindowRig& rig, int width) : bar(new RunTaskBar(rig.context, &window))
    {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(bar);
        // The stretch takes the height that is left, so the bar keeps its own height at the top of
        // the 200 pixel window.
        column->addStretch(1);
        window.resize(width, 200);
        window.show();
        // Lays the window out at once; otherwise the sizes would wait for the event loop and a
        // test could read old ones.
        column->activate();
    }

    void resize(int width)
    {
        window.resize(width, 200);
        window.layout()->activate();
    }

    QWidget window;
    RunTaskBar* bar;
};

qint64 sweepPlanMs()
{
    // The length comes from the procedure's own estimate for its default parameters, so the wait
    // in bringAbout() follows when those defaults change. The estimate is optional and is read
    // here without a check, so the sweep must have one.
    const ProcedureSpec& spec = ProcedureSpec::of(AnalyzeMode::sweep);
    return qint64(*spec.estimateSeconds(spec.defaults()) * 1000);
}

bool disarm(WindowRig& rig)
{
    // Disarming is a task that needs time to pass: the result is read after 300 ms, and both the
    // task and the state must agree that the motor is down.
    TaskProbe<void> disarming(rig.app.state().disarm());
    rig.app.run(300);
    return disarming.succeeded() && !rig.app.state().armed();
}

bool bringAbout(WindowRig& rig, Scene scene)
{
    AppState& state = rig.app.state();
    // Idle means not even connected, so it returns before the bench is touched. The other scenes
    // begin from a connected bench with the motor armed.
    if (scene == Scene::idle)
        return true;
    if (!rig.app.connect() || !rig.app.arm())
        return false;
    switch (scene) {
    // Idle has already returned above; it is listed so that the switch names every scene.
    case Scene::idle:
    case Scene::armed:
        break;
    case Scene::manualRunning:
        state.startManualRun();
        // Two seconds give the session samples to show, about 40 at 20 a second.
        rig.app.run(2'000);
        break;
    case Scene::manualEnded:
        state.startManualRun();
        rig.app.run(2'000);
        // The session is ended by the disarming alone; there is no separate call to stop it.
        if (!disarm(rig))
            return false;
        break;
    case Scene::programRunning:
        // The mode is set first because startCurrentProcedure() takes no argument and starts what
        // the state has selected.
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
        // Five seconds are well inside a sweep planned for about a minute, so the run is still
        // going when the scene is handed over.
        rig.app.run(5'000);
        break;
    case Scene::programFinished:
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
        // The extra second lets the run pass its planned end and be closed. Nothing disarms the
        // motor here, which is what sets this scene apart from manualEnded.
        rig.app.run(sweepPlanMs() + 1'000);
        break;
    }
    // The bar takes changes in at the next frame and opens over its fold time.
    rig.app.run(RunTaskBar::foldMs + RunTaskBar::frameMs);
    return true;
}

bool isOpenFully(const RunTaskBar& bar)
{
    // view().open turns as soon as the bar is told to open, while the height still grows, so the
    // height must be checked as well. isHidden() asks about the bar itself and not about its
    // parents.
    return !bar.isHidden() && bar.height() == RunTaskBar::openHeight && bar.view().open;
}

bool isFolded(const RunTaskBar& bar)
{
    // All three must hold: while the bar is folding, view().open is already false but the bar is
    // still shown with some height left.
    return bar.isHidden() && bar.height() == 0 && !bar.view().open;
}

RunTask task(AnalyzeMode mode, RunTaskStatus status, qint64 samples,
             std::optional<double> expected = std::nullopt)
{
    // The elapsed time follows from the count at 20 samples a second: 1300 samples make 65 s. The
    // status is not worked out from it, so a row must pass one that fits its numbers.
    return RunTask(mode, status, double(samples) / 20.0, samples, expected);
}

} // namespace

// Declared to Qt's type system so that these types can be columns of a test table and be read with
// QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(std::optional<RunTaskStatus>)
Q_DECLARE_METATYPE(std::optional<RunTask>)

class TestRunTaskBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void foldedWhileNothingIsArmedOrShown();
    void opensAndFoldsOverItsFoldTime();
    void armedWithNoRunOffersStopOnly();
    void manualRecordingCountsItsSamples();
    void endedRunOffersDismissOrStop_data();
    void endedRunOffersDismissOrStop();
    void stopAbortsAndDisarms_data();
    void stopAbortsAndDisarms();
    void recordingFaultReadsNotBeingSaved();
    void timingShowsFromItsOwnWidth_data();
    void timingShowsFromItsOwnWidth();
    void titleGoesToTheTabThatDrivesTheRun_data();
    void titleGoesToTheTabThatDrivesTheRun();
    void detailsInBothLanguages_data();
    void detailsInBothLanguages();
    void languageSwitchRewritesTheBarAtOnce();
    void followsSamplesAtMostOnceAFrame();
    void sitsAboveEveryTabOfTheShell();
};

void TestRunTaskBar::initTestCase()
{
    // Qt Test runs this slot once before the other tests, so the bars are built with the
    // application's theme already in place.
    ThemeStyle::apply(*qApp);
}

void TestRunTaskBar::foldedWhileNothingIsArmedOrShown()
{
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(isFolded(*window.bar));

    // A connection alone is no reason to open: after a whole fold time the bar is still shut.
    QVERIFY(rig.app.connect());
    rig.app.run(RunTaskBar::foldMs);
    QVERIFY(isFolded(*window.bar));
}

void TestRunTaskBar::opensAndFoldsOverItsFoldTime()
{
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(rig.app.connect());
    AppState& state = rig.app.state();
    // The arming is started directly and the clock moved a millisecond at a time, to stop close to
    // the moment the motor becomes armed. rig.app.arm() would leave it open how much of the fold
    // has already gone by.
    TaskProbe<void> arming(state.arm());
    // The limit of 100 steps keeps a bench that never arms from holding the test forever; the
    // check after the loop then fails.
    for (int step = 0; step < 100 && !state.armed(); ++step)
        rig.app.run(1);
    QVERIFY(state.armed());

    // The bar's height moves with the clock, and reaches its end at the fold time.
    rig.app.run(RunTaskBar::foldMs / 2);
    // Halfway through, the view is already open while the height lies strictly between 0 and
    // openHeight. A bar that jumped to its full height would fail here.
    QVERIFY(window.bar->view().open);
    QVERIFY(!window.bar->isHidden());
    QVERIFY(window.bar->height() > 0);
    QVERIFY(window.bar->height() < RunTaskBar::openHeight);
    // The second half gets one frame more, because the bar may take the change in up to a frame
    // after it happened.
    rig.app.run(RunTaskBar::foldMs / 2 + RunTaskBar::frameMs);
    QVERIFY(isOpenFully(*window.bar));

    // Disarming with no run to show folds it again.
    TaskProbe<void> disarming(state.disarm());
    for (int step = 0; step < 300 && state.armed(); ++step)
        rig.app.run(1);
    QVERIFY(!state.armed());
    // With a run left to show the bar would stay open after the disarming, so its absence is
    // checked before the folding.
    QVERIFY(!state.runTask());
    rig.app.run(RunTaskBar::foldMs / 2);
    // The same halfway point in the other direction: the view is closed at once, but the bar must
    // stay shown until its height is gone.
    QVERIFY(!window.bar->view().open);
    QVERIFY(!window.bar->isHidden());
    QVERIFY(window.bar->height() > 0);
    QVERIFY(window.bar->height() < RunTaskBar::openHeight);
    rig.app.run(RunTaskBar::foldMs / 2 + RunTaskBar::frameMs);
    QVERIFY(isFolded(*window.bar));
}

void TestRunTaskBar::armedWithNoRunOffersStopOnly()
{
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, Scene::armed));
    const RunTaskBar& bar = *window.bar;
    const S& s = S::english();

    QVERIFY(isOpenFully(bar));
    QCOMPARE(bar.titleButton().text(), QStringLiteral("Motor armed"));
    QCOMPARE(bar.detailLabel().text(), QStringLiteral("· idling at 0.0 %"));
    QCOMPARE(bar.view().colour, ThemeColors::textMuted());
    QCOMPARE(bar.view().icon, IconGlyph::bolt);
    QVERIFY(!bar.stopButton().isHidden());
    QCOMPARE(bar.stopButton().toolTip(), QStringLiteral("Disarm the motor"));
    QVERIFY(bar.dismissButton().isHidden());
    QVERIFY(bar.timingLabel().isHidden());
    // The progress line belongs to a run, and an armed motor alone has none.
    QVERIFY(!bar.view().progressLine);

    // The throttle is followed as it changes.
    TaskProbe<void> throttle(rig.app.state().setThrottle(30));
    rig.app.run(200);
    QVERIFY(throttle.succeeded());
    // The first check ties the label to the shared text function, the second pins the words and
    // the one decimal place.
    QCOMPARE(bar.detailLabel().text(), runBarIdlingAt(s, 30));
    QCOMPARE(bar.detailLabel().text(), QStringLiteral("· idling at 30.0 %"));
}

void TestRunTaskBar::manualRecordingCountsItsSamples()
{
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, Scene::manualRunning));
    const RunTaskBar& bar = *window.bar;
    const AppState& state = rig.app.state();
    const S& s = S::english();

    QVERIFY(state.runTask());
    const qint64 samples = state.runTask()->sampleCount();
    // Two seconds would give 40 samples; the bound of 30 leaves room for the start of the session
    // and for batches still on their way.
    QVERIFY(samples >= 30); // 20 a second
    QCOMPARE(bar.titleButton().text(), modeLabel(s, AnalyzeMode::manual));
    QCOMPARE(bar.detailLabel().text(), QStringLiteral("· recording · %1 samples").arg(samples));
    QCOMPARE(bar.view().colour, ThemeColors::info());
    QCOMPARE(bar.view().icon, IconGlyph::playArrow);
    QCOMPARE(bar.stopButton().toolTip(), QStringLiteral("Stop the test and disarm the motor"));
    QVERIFY(bar.dismissButton().isHidden());
    // A manual session has no length to measure against.
    QVERIFY(bar.view().progressLine);
    // The line is there but has no fraction: it can tell that something runs, not how far it has
    // come.
    QCOMPARE(bar.view().fraction, std::nullopt);

    rig.app.run(1'000);
    // Another second brings about 20 samples, of which 15 are asked for. The label must then match
    // the new count exactly.
    QVERIFY(state.runTask()->sampleCount() >= samples + 15);
    QCOMPARE(bar.detailLabel().text(), runBarRecording(s, state.runTask()->sampleCount()));
}

void TestRunTaskBar::endedRunOffersDismissOrStop_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<bool>("armed");
    // The two rows differ in the motor: one run ended because it was disarmed, the other ended by
    // itself with the motor still armed.
    QTest::newRow("manual session ended by disarming") << Scene::manualEnded << false;
    QTest::newRow("program finished, motor idling") << Scene::programFinished << true;
}

void TestRunTaskBar::endedRunOffersDismissOrStop()
{
    QFETCH(Scene, scene);
    QFETCH(bool, armed);
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, scene));
    RunTaskBar& bar = *window.bar;
    AppState& state = rig.app.state();
    QCOMPARE(state.armed(), armed);
    QVERIFY(state.runTask());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::finished);

    QVERIFY(isOpenFully(bar));
    QCOMPARE(bar.view().colour, ThemeColors::success());
    QCOMPARE(bar.view().icon, IconGlyph::check);
    // An ended run fills the line whatever its length, so a manual session, which had no fraction
    // while it ran, shows 1.0 here.
    QCOMPARE(bar.view().fraction, std::optional(1.0));
    QCOMPARE(bar.detailLabel().text(),
             QStringLiteral("· done · %1 samples saved").arg(state.runTask()->sampleCount()));
    // Just one of the two buttons shows: Stop while the motor is armed, Dismiss once it is down.
    // An ended run cannot be dismissed with the motor still armed.
    QCOMPARE(bar.dismissButton().isHidden(), armed);
    QCOMPARE(bar.stopButton().isHidden(), !armed);
    if (armed) {
        // Nothing runs any more: Stop only puts the motor down.
        QCOMPARE(bar.stopButton().toolTip(), QStringLiteral("Disarm the motor"));
        return;
    }

    QCOMPARE(bar.dismissButton().toolTip(), QStringLiteral("Dismiss"));
    QTest::mouseClick(&bar.dismissButton(), Qt::LeftButton);
    // Dismissing clears the run from the application state at once; the bar then needs its fold
    // time to close.
    QVERIFY(!state.runTask());
    rig.app.run(RunTaskBar::foldMs + RunTaskBar::frameMs);
    QVERIFY(isFolded(bar));
}

void TestRunTaskBar::stopAbortsAndDisarms_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<std::optional<RunTaskStatus>>("taskAfter");
    // The empty optional means that no run may be left behind, since none was there to stop.
    QTest::newRow("armed, no run") << Scene::armed << std::optional<RunTaskStatus>();
    QTest::newRow("manual session")
        << Scene::manualRunning << std::optional(RunTaskStatus::stopped);
    QTest::newRow("program") << Scene::programRunning << std::optional(RunTaskStatus::stopped);
    // Stop does not change how a finished run ended: it stays finished and only the motor goes
    // down.
    QTest::newRow("program finished")
        << Scene::programFinished << std::optional(RunTaskStatus::finished);
}

void TestRunTaskBar::stopAbortsAndDisarms()
{
    QFETCH(Scene, scene);
    QFETCH(std::optional<RunTaskStatus>, taskAfter);
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, scene));
    RunTaskBar& bar = *window.bar;
    const AppState& state = rig.app.state();
    // Counted before the click, so that only a report added by the stop itself makes a difference
    // below.
    const size_t reportsBefore = state.runs().size();

    QTest::mouseClick(&bar.stopButton(), Qt::LeftButton);
    // Once: the button waits for the bench.
    QVERIFY(!bar.stopButton().isEnabled());
    // One second covers the disarming, the closing of the run and the folding of the bar, so the
    // checks below see the end state.
    rig.app.run(1'000);
    QVERIFY(!state.armed());
    QVERIFY(!state.recording());
    QVERIFY(!state.analyzing());
    // Turns "no run" and "a run with this status" into one optional that can be compared with the
    // row. In the failure message -1 stands for no run.
    const std::optional<RunTaskStatus> statusAfter =
        state.runTask() ? std::optional(state.runTask()->status()) : std::nullopt;
    QVERIFY2(statusAfter == taskAfter,
             qPrintable(QStringLiteral("status %1").arg(statusAfter ? int(*statusAfter) : -1)));
    // A run that was recording is kept as a report.
    const bool wasRecording = scene == Scene::manualRunning || scene == Scene::programRunning;
    // One report more for a run that was cut short, none for the other two scenes: with the motor
    // merely armed there is nothing to keep, and the finished program was no longer recording.
    QCOMPARE(state.runs().size(), reportsBefore + (wasRecording ? 1 : 0));

    if (!taskAfter) {
        // With no run to show, the disarmed bar folds by itself and leaves nothing to dismiss.
        QVERIFY(isFolded(bar));
        return;
    }
    QVERIFY(isOpenFully(bar));
    QVERIFY(bar.stopButton().isHidden());
    QVERIFY(!bar.dismissButton().isHidden());
}

void TestRunTaskBar::recordingFaultReadsNotBeingSaved()
{
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, Scene::armed));
    // The reports folder goes from under the running application, as a pulled drive does.
    QVERIFY(QDir(rig.app.folder()).removeRecursively());
    rig.app.state().startManualRun();
    rig.app.run(500);
    // The session goes on recording although nothing reaches the disk, so both flags are set
    // together.
    QVERIFY(rig.app.state().recording());
    QVERIFY(rig.app.state().recordingFault());

    const RunTaskBar& bar = *window.bar;
    // The fault takes the place of the detail only; the title still names the run.
    QCOMPARE(bar.titleButton().text(), modeLabel(S::english(), AnalyzeMode::manual));
    QCOMPARE(bar.detailLabel().text(), QStringLiteral("NOT BEING SAVED"));
    QVERIFY(bar.view().detailAlert);
    QVERIFY(bar.detailLabel().font().bold());
    QCOMPARE(bar.detailLabel().palette().color(QPalette::WindowText), ThemeColors::warning());
}

void TestRunTaskBar::timingShowsFromItsOwnWidth_data()
{
    QTest::addColumn<bool>("program");
    QTest::addColumn<qint64>("runMs");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("timing");
    QTest::addColumn<QString>("title");
    const QString manual = QStringLiteral("Manual Session");
    const QString sweep = QStringLiteral("Static Throttle Sweep");
    QTest::newRow("manual, 1280") << false << qint64(75'000) << 1280 << false
                                  << QStringLiteral("1:15") << manual;
    // The rows at 480 and 479 pixels pin the edge: the timing shows from 480 on and is gone one
    // pixel below.
    QTest::newRow("manual, 480") << false << qint64(75'000) << 480 << false
                                 << QStringLiteral("1:15") << manual;
    QTest::newRow("manual, 479") << false << qint64(75'000) << 479 << false << QString() << manual;
    // A run with a planned length shows the time gone and the estimate, a manual session only the
    // time gone: 75,000 ms read as 1:15.
    QTest::newRow("sweep, 800") << true << qint64(30'000) << 800 << false
                                << QStringLiteral("0:30 / ~1:03") << sweep;
    // The English name is kept whole even at 400 pixels; only the Russian one below changes to its
    // short form.
    QTest::newRow("sweep, 400") << true << qint64(30'000) << 400 << false << QString() << sweep;
    // The Russian name does not fit half a narrow bar: the short one stands in, uncut.
    QTest::newRow("sweep, 800, ru")
        << true << qint64(30'000) << 800 << true << QStringLiteral("0:30 / ~1:03")
        << QStringLiteral("Статическая развёртка газа");
    QTest::newRow("sweep, 400, ru")
        << true << qint64(30'000) << 400 << true << QString() << QStringLiteral("Развёртка");
}

void TestRunTaskBar::timingShowsFromItsOwnWidth()
{
    QFETCH(bool, program);
    QFETCH(qint64, runMs);
    QFETCH(int, width);
    QFETCH(bool, russian);
    QFETCH(QString, timing);
    QFETCH(QString, title);
    WindowRig rig;
    if (russian)
        rig.language.set(S::russian());
    // The bar starts wide and is narrowed after the run has been going, so the test covers a bar
    // that must lay itself out anew, not one built at its final width.
    BarWindow window(rig, 1280);
    QVERIFY(bringAbout(rig, Scene::armed));
    AppState& state = rig.app.state();
    if (program) {
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
    } else {
        state.startManualRun();
    }
    rig.app.run(runMs);
    window.resize(width);
    // A layout can keep a window from shrinking below its contents. If the bar did not reach the
    // asked width, the checks below would measure the wrong case.
    QCOMPARE(window.bar->width(), width);

    QCOMPARE(window.bar->timingLabel().isHidden(), timing.isEmpty());
    // The hidden label also has an empty text in the view, so an empty string in the row stands
    // for "not shown".
    QCOMPARE(window.bar->view().timing, timing);
    if (!timing.isEmpty())
        QCOMPARE(window.bar->timingLabel().text(), timing);
    QCOMPARE(window.bar->titleButton().text(), title);
    // Whatever shows fits the bar.
    for (const QWidget* part : {static_cast<const QWidget*>(&window.bar->titleButton()),
                                static_cast<const QWidget*>(&window.bar->timingLabel()),
                                static_cast<const QWidget*>(&window.bar->stopButton())}) {
        // right() is the last pixel column a part covers, so on a bar 400 wide it may be 399 at
        // most.
        if (!part->isHidden())
            QVERIFY(part->geometry().right() < width);
    }
}

void TestRunTaskBar::titleGoesToTheTabThatDrivesTheRun_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<AppTab>("tab");
    QTest::newRow("manual session") << Scene::manualRunning << AppTab::manual;
    QTest::newRow("ended manual session") << Scene::manualEnded << AppTab::manual;
    QTest::newRow("program") << Scene::programRunning << AppTab::automatic;
    // With no run to lead to, the title of an armed motor goes to the automatic tab.
    QTest::newRow("armed, no run") << Scene::armed << AppTab::automatic;
}

void TestRunTaskBar::titleGoesToTheTabThatDrivesTheRun()
{
    QFETCH(Scene, scene);
    QFETCH(AppTab, tab);
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, scene));
    // The start on a third tab matters: neither expected tab is current yet, so only the click can
    // bring it about.
    QCOMPARE(rig.navigator.current(), AppTab::device);

    QTest::mouseClick(&window.bar->titleButton(), Qt::LeftButton);
    QCOMPARE(rig.navigator.current(), tab);
}

void TestRunTaskBar::detailsInBothLanguages_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<std::optional<RunTask>>("runTask");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    using Task = std::optional<RunTask>;
    const AnalyzeMode manual = AnalyzeMode::manual;
    const AnalyzeMode sweep = AnalyzeMode::sweep;

    QTest::newRow("en, armed") << false << Task() << true << QStringLiteral("Motor armed")
                               << QStringLiteral("· idling at 0.0 %");
    // A count of 1 needs the singular, which the longer runs of the other tests never reach.
    QTest::newRow("en, 1 sample") << false << Task(task(manual, RunTaskStatus::running, 1)) << true
                                  << QStringLiteral("Manual Session")
                                  << QStringLiteral("· recording · 1 sample");
    // 1300 samples are 65 s against an estimate of 63, so the run is past its plan by two seconds.
    QTest::newRow("en, overrun") << false << Task(task(sweep, RunTaskStatus::overrun, 1300, 63.0))
                                 << true << QStringLiteral("Static Throttle Sweep")
                                 << QStringLiteral("· past its estimate, still running");
    QTest::newRow("en, done") << false << Task(task(sweep, RunTaskStatus::finished, 1261, 63.0))
                              << true << QStringLiteral("Static Throttle Sweep")
                              << QStringLiteral("· done · 1261 samples saved");
    // A run stopped with no samples must not speak of anything saved.
    QTest::newRow("en, stopped empty")
        << false << Task(task(manual, RunTaskStatus::stopped, 0)) << false
        << QStringLiteral("Manual Session") << QStringLiteral("· stopped · nothing recorded");
    QTest::newRow("en, stopped 1")
        << false << Task(task(manual, RunTaskStatus::stopped, 1)) << false
        << QStringLiteral("Manual Session") << QStringLiteral("· stopped · 1 sample saved");

    QTest::newRow("ru, armed") << true << Task() << true << QStringLiteral("Мотор взведён")
                               << QStringLiteral("· холостой ход, газ 0.0 %");
    // The Russian rows cover the three plural forms: 1 and 21 take the first, 3 and 1262 the
    // second, 5 and 11 the third. 21 shows that the last digit decides, 11 that it does not always
    // do so.
    QTest::newRow("ru, 1") << true << Task(task(manual, RunTaskStatus::running, 1)) << true
                           << QStringLiteral("Ручной сеанс")
                           << QStringLiteral("· запись · 1 отсчёт");
    QTest::newRow("ru, 3") << true << Task(task(manual, RunTaskStatus::running, 3)) << true
                           << QStringLiteral("Ручной сеанс")
                           << QStringLiteral("· запись · 3 отсчёта");
    QTest::newRow("ru, 11") << true << Task(task(manual, RunTaskStatus::running, 11)) << true
                            << QStringLiteral("Ручной сеанс")
                            << QStringLiteral("· запись · 11 отсчётов");
    QTest::newRow("ru, 21") << true << Task(task(manual, RunTaskStatus::running, 21)) << true
                            << QStringLiteral("Ручной сеанс")
                            << QStringLiteral("· запись · 21 отсчёт");
    QTest::newRow("ru, overrun") << true << Task(task(sweep, RunTaskStatus::overrun, 1300, 63.0))
                                 << true << QStringLiteral("Статическая развёртка газа")
                                 << QStringLiteral("· дольше расчётного, ещё идёт");
    // The verb changes with the count as well, so a single saved sample has its own form beside
    // the one for 1262.
    QTest::newRow("ru, done 1") << true << Task(task(sweep, RunTaskStatus::finished, 1, 63.0))
                                << true << QStringLiteral("Статическая развёртка газа")
                                << QStringLiteral("· готово · сохранён 1 отсчёт");
    QTest::newRow("ru, done 1262") << true << Task(task(sweep, RunTaskStatus::finished, 1262, 63.0))
                                   << true << QStringLiteral("Статическая развёртка газа")
                                   << QStringLiteral("· готово · сохранено 1262 отсчёта");
    QTest::newRow("ru, stopped empty")
        << true << Task(task(manual, RunTaskStatus::stopped, 0)) << false
        << QStringLiteral("Ручной сеанс") << QStringLiteral("· остановлено · ничего не записано");
    QTest::newRow("ru, stopped 5")
        << true << Task(task(manual, RunTaskStatus::stopped, 5)) << false
        << QStringLiteral("Ручной сеанс") << QStringLiteral("· остановлено · сохранено 5 отсчётов");
}

void TestRunTaskBar::detailsInBothLanguages()
{
    QFETCH(bool, russian);
    QFETCH(std::optional<RunTask>, runTask);
    QFETCH(bool, armed);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    const S& s = russian ? S::russian() : S::english();
    // The facts are filled in by hand, which allows cases that are hard to reach on a bench, such
    // as a run stopped before its first sample.
    RunBarFacts facts;
    facts.armed = armed;
    facts.task = runTask;
    const RunBarView view = RunBarView::of(s, facts, 800);
    QCOMPARE(view.title, title);
    QCOMPARE(view.detail, detail);
    QVERIFY(!view.detailAlert);
    // Stop depends on the motor alone, whether a run is going, ended or missing.
    QCOMPARE(view.stop, armed);

    // The fault outranks every detail.
    facts.recordingFault = true;
    const RunBarView faulted = RunBarView::of(s, facts, 800);
    QCOMPARE(faulted.title, title);
    QCOMPARE(faulted.detail,
             russian ? QStringLiteral("НЕ СОХРАНЯЕТСЯ") : QStringLiteral("NOT BEING SAVED"));
    QVERIFY(faulted.detailAlert);

    // A report that could not be written outranks the end's "saved".
    facts.recordingFault = false;
    // The recording fault is taken back first, so that the failed save is the only trouble left to
    // explain the text.
    facts.saveFailed = true;
    // The text depends on where the run still exists: in the journal it lasts until the next
    // start, otherwise only in memory.
    for (const bool inJournal : {true, false}) {
        facts.keptInJournal = inJournal;
        const RunBarView unsaved = RunBarView::of(s, facts, 800);
        QCOMPARE(unsaved.detail,
                 inJournal ? (russian ? QStringLiteral("· НЕ СОХРАНЕНО · в журнале до следующего "
                                                       "запуска")
                                      : QStringLiteral("· NOT SAVED · kept in the journal for the "
                                                       "next start"))
                           : (russian ? QStringLiteral("· НЕ СОХРАНЕНО · только в памяти")
                                      : QStringLiteral("· NOT SAVED · only in memory")));
        QVERIFY(unsaved.detailAlert);
    }
}

void TestRunTaskBar::languageSwitchRewritesTheBarAtOnce()
{
    WindowRig rig;
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, Scene::manualRunning));
    const RunTaskBar& bar = *window.bar;
    const S& ru = S::russian();

    // No time passes between the switch and the checks, so the bar must rewrite its texts right
    // away and not at its next frame.
    rig.language.set(ru);
    const qint64 samples = rig.app.state().runTask()->sampleCount();
    QCOMPARE(bar.titleButton().text(), modeLabel(ru, AnalyzeMode::manual));
    QCOMPARE(bar.detailLabel().text(), runBarRecording(ru, samples));
    QCOMPARE(bar.stopButton().toolTip(), runBarStopTestAndDisarm(ru));
    QVERIFY(bar.stopButton().toolTip() != runBarStopTestAndDisarm(S::english()));
}

void TestRunTaskBar::followsSamplesAtMostOnceAFrame()
{
    // A bench sampling far faster than the display: 200 samples a second.
    VirtualBenchConfig config;
    // The period is in milliseconds: 5 gives 200 samples a second. It has to be set before the rig
    // is built, since the rig takes the configuration in its constructor.
    config.profiles.front().samplingPeriod = 5;
    WindowRig rig(config);
    BarWindow window(rig, 800);
    QVERIFY(bringAbout(rig, Scene::manualRunning));
    const AppState& state = rig.app.state();

    const qint64 samplesBefore = state.runTask()->sampleCount();
    // Both counters are read before the span, so the refreshes made while the bar opened are not
    // counted.
    const int refreshesBefore = window.bar->refreshCount();
    constexpr qint64 spanMs = 2'000;
    rig.app.run(spanMs);
    const qint64 samples = state.runTask()->sampleCount() - samplesBefore;
    const int refreshes = window.bar->refreshCount() - refreshesBefore;
    // Two seconds would bring 400 samples. The bound of 300 makes sure the bench really ran fast;
    // with few samples the limit on refreshes would prove nothing.
    QVERIFY2(samples >= 300, qPrintable(QString::number(samples)));
    // One refresh for each frame of the span, and one more for a frame that began before it.
    QVERIFY2(refreshes <= spanMs / RunTaskBar::frameMs + 1, qPrintable(QString::number(refreshes)));
    // It still follows the run: what it shows is at most a batch and a frame old.
    QVERIFY(refreshes >= spanMs / LiveFeed::periodMs / 2);
    const QString shown = window.bar->detailLabel().text();
    const QString prefix = QStringLiteral("· recording · ");
    QVERIFY2(shown.startsWith(prefix), qPrintable(shown));
    // Takes the number out of the label: what follows the prefix, up to the next space. For "·
    // recording · 412 samples" that is 412.
    const qint64 shownSamples =
        shown.mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toLongLong();
    const qint64 now = state.runTask()->sampleCount();
    // The allowed lag is one batch and one frame, divided by the 5 ms a sample takes, plus one for
    // rounding. The label may never be ahead of the run.
    QVERIFY2(shownSamples <= now &&
                 shownSamples >= now - (LiveFeed::periodMs + RunTaskBar::frameMs) / 5 - 1,
             qPrintable(QStringLiteral("%1 of %2").arg(shownSamples).arg(now)));
}

void TestRunTaskBar::sitsAboveEveryTabOfTheShell()
{
    WindowRig rig;
    AppShell shell(rig.context);
    shell.resize(1280, 800);
    shell.show();
    RunTaskBar& bar = shell.runTaskBar();
    // indexOf() gives -1 for a widget the layout does not hold, so this shows that the bar sits in
    // the shell's own slot.
    QVERIFY(shell.runTaskBarSlot().indexOf(&bar) >= 0);
    QVERIFY(bar.isHidden());

    QVERIFY(bringAbout(rig, Scene::armed));
    QVERIFY(isOpenFully(bar));
    for (const AppTab tab : {AppTab::device, AppTab::logs, AppTab::settings}) {
        rig.navigator.go(tab);
        // Applies the layout after the change of tab, so the positions compared below are the
        // current ones.
        shell.layout()->activate();
        QVERIFY(bar.isVisible());
        const QWidget* screen = shell.screen(tab);
        QVERIFY(screen->isVisible());
        // Both points are turned into the shell's coordinates. The bar's lower edge may touch the
        // top of the screen but not reach below it, so the bar covers no part of the tab.
        QVERIFY(bar.mapTo(&shell, QPoint(0, bar.height())).y() <=
                screen->mapTo(&shell, QPoint(0, 0)).y());
    }
}

// Makes the main() of this test program; the moc output is included after it because the Q_OBJECT
// class lives in this source file.
QTEST_MAIN(TestRunTaskBar)
#include "test_run_task_bar.moc"
