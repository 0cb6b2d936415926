/*
 * Checks the report page end to end: runs are built in code, saved as JSON into a temporary
 * folder, read back by the application on its virtual bench, and opened as a page whose labels,
 * buttons and charts are then compared with the expected texts. The helpers at the top make the
 * runs with numbers simple enough to work out by hand, and ReportRig puts the application, the
 * page stack, the notice layer and the fake dialogs together in the order they depend on one
 * another. A test builds its own rig, opens a page by the run's start time, acts through the
 * page's real actions and buttons, and reads the result from widgets, notices, the run list or the
 * files on disk. Work that finishes through the event loop is awaited with QTRY_VERIFY.
 */
#include "domain/flight_controller_files.h"
#include "domain/format_fixed.h"
#include "domain/procedure_spec.h"
#include "l10n/archive_window_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/program_texts.h"
#include "l10n/report_screen_texts.h"
#include "l10n/report_texts.h"
#include "l10n/step_texts.h"
#include "l10n/tune_texts.h"
#include "state/app_on_virtual_bench.h"
#include "state/archive_keeper.h"
#include "state/unit_settings.h"
#include "support/recorded_program.h"
#include "ui/charts/xy_card.h"
#include "ui/charts/xy_chart.h"
#include "ui/controls/action_note.h"
#include "ui/controls/completed_mark.h"
#include "ui/controls/notice_card.h"
#include "ui/controls/notice_messenger.h"
#include "ui/controls/page_header.h"
#include "ui/controls/section_card.h"
#include "ui/export/desktop_share.h"
#include "ui/export/file_dialogs.h"
#include "ui/export/report_export.h"
#include "ui/screens/report/action_button.h"
#include "ui/screens/report/compare_sheet.h"
#include "ui/screens/report/fact_row.h"
#include "ui/screens/report/flight_controller_card.h"
#include "ui/screens/report/flight_controller_inputs.h"
#include "ui/screens/report/parameter_table.h"
#include "ui/screens/report/report_dock.h"
#include "ui/screens/report/report_screen.h"
#include "ui/screens/report/step_fit_panel.h"
#include "ui/screens/report/steps_card.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

// QTest keeps the values of a data column in typed storage looked up through Qt's meta-type
// system, so the mode has to be known there before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

// The start time doubles as the key by which the rig finds a run, so two runs in one rig need
// different minutes if both are to be opened. The date is fixed, which lets the tests spell out
// subtitles such as "7 Mar 2025, 09:00".
qint64 startAt(int minutes)
{
    // Runs count their start in microseconds; startAt(10) is 09:10 on the same day.
    return AnalysisRun::microsOf(QDateTime(QDate(2025, 3, 7), QTime(9, 0)).addSecs(minutes * 60));
}

// The fixed numbers come back in the expected texts: 2300 KV, 5×4.5 with 3 blades, 6S and 14
// poles. Changing one here breaks the device card's checks and the KV comparison. Just the name
// varies, for tests that must tell two devices apart.
MotorProfile profileNamed(const QString& name)
{
    MotorProfile profile;
    profile.name = name;
    profile.kv = QStringLiteral("2300");
    profile.diameter = 5;
    profile.pitch = 4.5;
    profile.blades = 3;
    profile.cells = 6;
    profile.poles = 14;
    return profile;
}

// A short sweep on a 2300 KV motor; the ESC runs hot (75 °C past a 70 °C warning level), the
// motor stays under it, and the motor probe misses its first two readings.
AnalysisRun sweep(int minutes, std::optional<MotorProfile> profile = profileNamed("2207"),
                  ParamValues params = ProcedureSpec::of(AnalyzeMode::sweep).defaults())
{
    // The bench name is given and the run's own label is left empty, so the page falls back to the
    // mode's name as its title.
    AnalysisRun run(AnalyzeMode::sweep, startAt(minutes), QStringLiteral("Bench-1"), QString(),
                    std::move(params), std::move(profile));
    // Eleven samples, 0 to 100 % in tens, half a second apart. The throttle moves with every
    // sample, so no step settles, and the tests use this run as the one without steady steps.
    for (int i = 0; i <= 10; ++i) {
        const double throttle = i * 10.0;
        // The end values are what the parameter table is checked against. At 100 % the ESC reaches
        // 30 + 45 = 75 °C, the motor 40 + 25 = 65 °C and the thrust 1200. The motor's first
        // reading comes at i = 2, where 40 + 20 / 4 gives its low of 45 °C.
        run.addSample(
            {.voltage = 16.0,
             .current = 0.5 + throttle * 0.3,
             .power = 16.0 * (0.5 + throttle * 0.3),
             .rpm = qint64(200 * throttle),
             .thrust = 12 * throttle,
             .escTemp = 30 + throttle * 0.45,
             .motorTemp = i < 2 ? std::nullopt : std::optional<double>(40 + throttle / 4)},
            i * 0.5, throttle);
    }
    // Marked as run to its end; tests of a cut run take this flag back themselves.
    run.setCompleted(true);
    return run;
}

// Takes the place of the system's file dialogs, which would block a test waiting for a person. It
// returns a prepared path at once and remembers what it was asked, so a test can count the
// requests and look at the suggested names.
class FakeDialogs : public FileDialogs {
public:
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString& suggested,
                                        const QString&) override
    {
        // Counted before the answer is given, so a cancelled request shows up too. That is how a
        // test tells "asked and cancelled" from "not asked".
        ++asked;
        suggestions.append(suggested);
        return answer;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override
    {
        // No value means the dialog was cancelled; no test here opens a file through it.
        return std::nullopt;
    }

    // Without a value the next save dialog counts as cancelled. Tests that want a file set it
    // before they trigger an export.
    std::optional<QString> answer;
    int asked = 0;
    QStringList suggestions;
};

// Takes the place of the desktop's sharing: it hands the file to no other program but keeps the
// path and reports success or refusal as the test has set it.
class FakeShare : public DesktopShare {
public:
    explicit FakeShare(QString folder) : m_folder(std::move(folder)) {}
    bool hand(const QString& path) override
    {
        // Kept even when the file is then refused, so a test can see that the hand-over was tried.
        handed.append(path);
        return takes;
    }
    QString folder() const override { return m_folder; }

    // False plays a desktop on which nothing accepts the file.
    bool takes = true;
    QStringList handed;

private:
    QString m_folder;
};

// The application on the virtual bench over a reports folder holding `runs`, a window's page
// stack under a notice layer, and a page to go back to.
struct ReportRig {
    // The report files must be on disk before the application is built, so they are written inside
    // the initialiser of `app`. This works because `folder` and `shareFolder` are declared above
    // `app` and `share`: members are built in the order of their declaration, not in the order
    // written here.
    explicit ReportRig(const std::vector<AnalysisRun>& runs)
        : app({}, writeFolder(runs)), share(shareFolder.path())
    {
        // Lies beneath the report, so that closing the report leaves a page on top. Tests see a
        // closed report by `pages.top()` no longer being it.
        pages.push(new QWidget);
        // A definite size gives the page a normal layout; the header test sets its own width
        // afterwards.
        messenger.resize(1000, 800);
    }

    QString writeFolder(const std::vector<AnalysisRun>& runs)
    {
        for (const AnalysisRun& run : runs) {
            // The '@' of a run's id is replaced by '_' in the file name. Tests later look for the
            // file under the name that reportPath() gets from the application, so both have to
            // come out the same.
            QFile file(QDir(folder.path()).filePath(run.id().replace('@', '_') + ".json"));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray::fromStdString(run.toJsonText()));
        }
        return folder.path();
    }

    // The listed run with its samples, as the results list opens it.
    StoredRun stored(qint64 startMicros) const
    {
        // Goes through the application's own list rather than the run the test built, so the page
        // gets what was written to JSON and read back. The first run with that start wins.
        for (const ListedReport& run : app.state().runs()) {
            if (run->startMicros() == startMicros)
                return app.opened(run);
        }
        // No listed run starts then, for instance because it has been deleted or archived.
        return nullptr;
    }

    // Opens the page the way a user would meet it, on top of the stack. A second call puts another
    // report above the first, and both pointers stay usable until their page is closed. A test
    // that closes a page and then asks about it has to hold it in a QPointer.
    ReportScreen* open(qint64 startMicros)
    {
        auto* page = new ReportScreen(context, stored(startMicros), exporter);
        pages.push(page);
        // A widget's isVisible() is true only when its ancestors are shown as well, so without
        // this the visibility checks would fail whatever the page did.
        messenger.show();
        return page;
    }

    // Asks the application for the file name instead of building it again. Take the path before
    // the report is deleted or moved: the run usually comes from the page, which goes away with
    // it.
    QString reportPath(const AnalysisRun& run) const
    {
        return QDir(folder.path()).filePath(app.state().reportFileBase(run) + ".json");
    }

    // The texts in the controller's order. The tests read the newest one with constLast().
    QStringList notices()
    {
        QStringList texts;
        for (const Notice& notice : messenger.controller().notices())
            texts.append(notice.message);
        return texts;
    }

    // Needs at least one notice, because constLast() must not be called on an empty list. The
    // tests check the notices first.
    NoteTone lastTone() { return messenger.controller().notices().constLast().tone; }

    // Stays first among the members: the constructor writes into it while `app` is being built. A
    // QTemporaryDir removes its folder when destroyed, so a rig leaves no reports behind.
    QTemporaryDir folder;
    QTemporaryDir shareFolder;
    // Reads the folder's reports, and supplies the clock and the settings that `messenger` and
    // `context` below take from it. It therefore has to be declared before them.
    AppOnVirtualBench app;
    TabNavigator navigator;
    WindowLanguage language{S::english()};
    // Made on the heap and handed to the messenger below as a plain pointer; the rig itself does
    // not delete it. `pages` is the same object under a handier name.
    PageStack* pagesOwned = new PageStack;
    PageStack& pages = *pagesOwned;
    NoticeMessenger messenger{app.clock, S::english(), pagesOwned};
    FakeDialogs dialogs;
    FakeShare share;
    // Bundles references to the members above with parts of the application. Anything it takes has
    // to be declared earlier, or it would be given an object that is not built yet.
    WindowContext context{app.state(),
                          app.composition().scan(),
                          app.composition().localeProvider(),
                          app.composition().exportSettings(),
                          app.preferences(),
                          app.clock,
                          navigator,
                          language,
                          pages,
                          app.composition().virtualBench(),
                          app.composition().seriesSelection(),
                          app.composition().unitSettings(),
                          app.composition().loadCellCheck(),
                          dialogs,
                          share};
    // Uses the same fakes as the context, so an export started from the page asks `dialogs` and
    // shares through `share`. It belongs to the rig and not to the page, so it outlives a page
    // closed in the middle of an export.
    ReportExport exporter{dialogs, share};
};

// The value of the fact labelled `label` on `card`, or a null string when there is none.
QString factOf(const QWidget* card, const QString& label)
{
    // Plain rows come first, as most facts are shown by them. The label has to match in full, in
    // the language the page shows at that moment.
    for (const FactRow* row : card->findChildren<FactRow*>()) {
        if (row->label() == label)
            return row->value();
    }
    // Some facts are shown in a line edit instead of a row. Such a field carries no label itself,
    // so the label is looked for among the texts under the field's parent.
    for (const QLineEdit* field : card->findChildren<QLineEdit*>()) {
        const auto* box = field->parentWidget();
        for (const QLabel* text : box->findChildren<QLabel*>()) {
            if (text->text() == label)
                return field->text();
        }
    }
    // A null string, not just an empty one: callers use isNull() to tell a missing row from a row
    // without a value.
    return {};
}

// Gathers the texts of labels at any depth and skips the empty ones. findChildren() does not look
// at visibility, so a hidden label's text is in the list too; where being shown matters, a test
// has to ask the widget itself.
QStringList textsOf(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

// A sweep that holds each of 20, 40, 60 and 80 % for three seconds, 20 samples a second, its
// thrust and power alternating around the step's level so that each step has a spread.
AnalysisRun settledSweep(int minutes)
{
    AnalysisRun run(AnalyzeMode::sweep, startAt(minutes), QStringLiteral("Bench-1"), QString(),
                    ProcedureSpec::of(AnalyzeMode::sweep).defaults(), profileNamed("2207"));
    // Kept outside the loops so that time runs on from one step to the next: 4 steps of 60 samples
    // at 0.05 s make 12 seconds. Starting again at zero for each step would give samples that go
    // back in time.
    double time = 0;
    for (const double throttle : {20.0, 40.0, 60.0, 80.0}) {
        for (int i = 0; i < 60; ++i, time += 0.05) {
            // Half of the 60 samples lie above the level and half below it, so the mean is the
            // level itself. At 20 % the thrust alternates between 238 and 242, which gives the
            // mean of 240 and the spread of about 2 that the tests look for.
            const double wobble = i % 2 ? 1 : -1;
            run.addSample({.voltage = 16.0,
                           .current = throttle * 0.3,
                           .power = 16.0 * throttle * 0.3 + wobble,
                           .rpm = qint64(200 * throttle),
                           .thrust = 12 * throttle + 2 * wobble,
                           .escTemp = 30 + throttle * 0.45,
                           .motorTemp = 40 + throttle / 4},
                          time, throttle);
        }
    }
    run.setCompleted(true);
    return run;
}

// A KV run on the 2300 KV profile: five steps of three seconds; a free motor's speed follows
// the motor voltage and its current grows with the speed, a loaded one's speed sags and its
// current grows with the speed's square.
AnalysisRun kvRun(int minutes, bool loaded)
{
    // Power, thrust and temperatures are left out of the samples; the KV figures need voltage,
    // speed and throttle, with the current to tell a loaded motor from a free one.
    AnalysisRun run(AnalyzeMode::kv, startAt(minutes), QStringLiteral("Bench-1"), QString(),
                    ProcedureSpec::of(AnalyzeMode::kv).defaults(), profileNamed("2207"));
    double time = 0;
    for (const double throttle : {20.0, 35.0, 50.0, 65.0, 80.0}) {
        for (int i = 0; i < 60; ++i, time += 0.05) {
            const double wobble = i % 2 ? 1 : -1;
            // The voltage at the motor is the throttle's share of the supply: 50 % of 16 V is 8 V,
            // so a free motor of 2300 KV turns at 18400 RPM.
            const double motorVoltage = 16.0 * throttle / 100;
            // The loss grows with throttle: a loaded motor keeps 94 % of its free speed at 20 %
            // throttle and 76 % at 80 %. A constant factor would merely look like a lower KV.
            const double sag = loaded ? 1 - 0.003 * throttle : 1;
            run.addSample(
                {.voltage = 16.0,
                 .current = loaded ? 0.5 + 0.004 * throttle * throttle : 0.5 + 0.01 * throttle,
                 .rpm = qint64(2300 * motorVoltage * sag + 3 * wobble)},
                time, throttle);
        }
    }
    run.setCompleted(true);
    return run;
}

// Shorthand for the English text, which the page shows unless a test switches the language. Tests
// in Russian call reportScreenText() directly.
QString text(ReportScreenText which)
{
    return reportScreenText(S::english(), which);
}

} // namespace

// QTest runs the private slots one after another; a slot named like a test with _data at its end
// fills that test's table, and the test then runs once for each row. No state is kept in the
// class, since a rig is built afresh inside a test.
class TestReportScreen : public QObject {
    Q_OBJECT

private slots:
    void sweepWithProfileFillsTheCards();
    void runWithoutProfileOrSettingsSaysSo();
    void runWithoutSettingsSaysWhy_data();
    void runWithoutSettingsSaysWhy();
    void aKvNeverGivenShowsNoKv();
    void settingValuesPrintAsStored_data();
    void settingValuesPrintAsStored();
    void recordedParametersFlagHeatAndGaps();
    void interruptedRunCarriesTheNote();
    void aCutRunSaysWhyItStopped();
    void theLoadCellCheckStandsAsOfTheRun_data();
    void theLoadCellCheckStandsAsOfTheRun();
    void deleteAsksFirstAndDropsTheLastOfItsKind();
    void movingToTheArchiveTakesTheReportOutOfTheFolder();
    void anArchiveThatCannotTakeItKeepsTheReport();
    void anArchivedRunOffersRestoreInsteadOfDelete();
    void firstReportCannotBeCompared();
    void compareSheetHandsOverTheOlderRunFirst_data();
    void compareSheetHandsOverTheOlderRunFirst();
    void exportOutcomesBecomeNotices_data();
    void exportOutcomesBecomeNotices();
    void aNoticeLeavesThePageHeaderFree_data();
    void aNoticeLeavesThePageHeaderFree();
    void busyPageTakesNoSecondRequest();
    void stepsCsvIsOfferedForARunWithSteps();
    void settledSweepShowsItsStepsAndMarkers();
    void thePageFollowsTheUnitsAsTheyChange();
    void conditionsShowWithTheCoefficients();
    void conditionsFollowTheTemperatureUnit_data();
    void conditionsFollowTheTemperatureUnit();
    void kvFitStandsBesideTheFigure_data();
    void kvFitStandsBesideTheFigure();
    void closedPageShowsNoNotice();
    void removedFileIsNotedAndExportStillWorks();
    void russianReachesEveryText();
    void flightControllerCardTunesASweepOfTheVirtualBench();
    void flightControllerCardSaysWhatTheRunMisses();
};

// The plain case, a finished sweep with profile, bench and settings, walked through card by card.
void TestReportScreen::sweepWithProfileFillsTheCards()
{
    ReportRig rig({sweep(0)});
    ReportScreen* page = rig.open(startAt(0));
    const S& s = S::english();

    QCOMPARE(page->header()->title(), modeLabel(s, AnalyzeMode::sweep));
    // Device name, then date and time to the minute; the run card further down shows the same
    // start with seconds.
    QCOMPARE(page->header()->subtitle(), QStringLiteral("2207 · 7 Mar 2025, 09:00"));
    QVERIFY(textsOf(page->deviceCard()).contains(QStringLiteral("2300 KV · 5×4.5 3-blade · 6S")));
    QCOMPARE(factOf(page->deviceCard(), text(ReportScreenText::motorKv)), QStringLiteral("2300"));
    // The propeller is written in two ways: "5×4.5 3-blade" in the one-line summary and "5×4.5, 3
    // blades" in its own row.
    QCOMPARE(factOf(page->deviceCard(), text(ReportScreenText::propeller)),
             QStringLiteral("5×4.5, 3 blades"));
    QCOMPARE(factOf(page->deviceCard(), text(ReportScreenText::battery)), QStringLiteral("6S"));
    QCOMPARE(factOf(page->deviceCard(), text(ReportScreenText::motorPoles)), QStringLiteral("14"));
    QCOMPARE(factOf(page->deviceCard(), text(ReportScreenText::bench)), QStringLiteral("Bench-1"));

    QCOMPARE(page->findingsCard()->title(), QStringLiteral("Findings"));
    QVERIFY(!textsOf(page->findingsCard()).isEmpty());
    QCOMPARE(factOf(page->runCard(), text(ReportScreenText::samples)), QStringLiteral("11"));
    QCOMPARE(factOf(page->runCard(), text(ReportScreenText::started)), QStringLiteral("09:00:00"));
    QCOMPARE(factOf(page->filesCard(), text(ReportScreenText::fileName)),
             rig.app.state().reportFileBase(*page->run()) + ".json");
    // The card shows the folder in the platform's own spelling, with backslashes on Windows, so
    // the expected path is converted as well.
    QCOMPARE(factOf(page->filesCard(), text(ReportScreenText::folder)),
             QDir::toNativeSeparators(rig.folder.path()));
    QVERIFY(!page->chartCards().empty());
    // isHidden() asks whether the widget itself is hidden, whatever its parents do, so it holds
    // even for a note scrolled out of view.
    QVERIFY(page->interruptedNote()->isHidden());
}

// The opposite of the plain case: a manual run with no bench name, no settings and no profile, in
// which a single sample reports thrust alone. What is unknown has to be said, not left blank or
// shown as zero.
void TestReportScreen::runWithoutProfileOrSettingsSaysSo()
{
    AnalysisRun bare(AnalyzeMode::manual, startAt(0), std::nullopt, QStringLiteral("hover check"),
                     {}, std::nullopt);
    bare.addSample({.thrust = 100.0}, 0, 20);
    ReportRig rig({bare});
    ReportScreen* page = rig.open(startAt(0));

    // A run with a label of its own carries it as the title, and the mode moves to the front of
    // the subtitle.
    QCOMPARE(page->header()->title(), QStringLiteral("hover check"));
    QVERIFY(page->header()->subtitle().startsWith(modeLabel(S::english(), AnalyzeMode::manual)));
    QVERIFY(textsOf(page->deviceCard()).contains(text(ReportScreenText::noProfile)));
    // Without a profile the KV row is missing altogether, while the bench row below stays and
    // shows a dash.
    QVERIFY(factOf(page->deviceCard(), text(ReportScreenText::motorKv)).isNull());
    QCOMPARE(factOf(page->deviceCard(), text(ReportScreenText::bench)), QStringLiteral("—"));
    QVERIFY(textsOf(page->settingsCard())
                .contains(reportNoSettings(S::english(), AnalyzeMode::manual)));
    QVERIFY(page->settingsCard()->findChildren<FactRow*>().isEmpty());
    // No sample has a speed, so the table says it was not reported instead of showing a peak of 0.
    QCOMPARE(page->parameterTable()->statsLabel(MetricSeries::rpm)->text(),
             text(ReportScreenText::notReported));
    QCOMPARE(page->parameterTable()->peakLabel(MetricSeries::rpm)->text(), QStringLiteral("—"));
}

// An empty set of settings has two different explanations, depending on the mode: a manual run had
// no program to set, while a program's run should have had settings but its report does not hold
// them.
void TestReportScreen::runWithoutSettingsSaysWhy_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    const QString byHand = QStringLiteral(
        "This run was driven by hand: the operator set the throttle, no program did.");
    QTest::newRow("manual") << AnalyzeMode::manual << "en" << byHand;
    QTest::newRow("manual, Russian")
        << AnalyzeMode::manual << "ru"
        << QStringLiteral("Этот прогон вели вручную: газ задавал оператор, а не программа.");
    // A program's report from before runs kept their settings.
    QTest::newRow("older sweep") << AnalyzeMode::sweep << "en"
                                 << QStringLiteral("This report was recorded before the app kept "
                                                   "a run's settings, so what it was asked to do "
                                                   "is not part of it.");
}

void TestReportScreen::runWithoutSettingsSaysWhy()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    // Empty parameters stand for a program's report that kept no settings; the manual rows replace
    // this run with one of their own.
    AnalysisRun run = sweep(0, profileNamed("2207"), {});
    if (mode == AnalyzeMode::manual) {
        run = AnalysisRun(AnalyzeMode::manual, startAt(0), QStringLiteral("Bench-1"), QString(), {},
                          profileNamed("2207"));
        run.addSample({.thrust = 100.0}, 0, 20);
    }
    ReportRig rig({run});
    ReportScreen* page = rig.open(startAt(0));
    // Set after the page is open, so the Russian row also shows that the explanation follows a
    // change of language.
    rig.language.set(language == QLatin1String("ru") ? S::russian() : S::english());
    // On failure the card's whole text is printed, which tells a wrong wording from a missing one.
    QVERIFY2(textsOf(page->settingsCard()).contains(shown),
             qPrintable(textsOf(page->settingsCard()).join(QLatin1Char('\n'))));
    // The explanation takes the place of the rows; a list of dashes beside it would suggest
    // settings that were there but unset.
    QVERIFY(page->settingsCard()->findChildren<FactRow*>().isEmpty());
}

void TestReportScreen::aKvNeverGivenShowsNoKv()
{
    // A profile saved without a KV comes back from the bench with the 0 the wire sends for it.
    MotorProfile profile = profileNamed("2207");
    // The profile keeps its KV as text, so the unknown value arrives as "0" and not as an empty
    // string.
    profile.kv = QStringLiteral("0");
    ReportRig rig({sweep(0, profile)});
    ReportScreen* page = rig.open(startAt(0));
    QVERIFY(textsOf(page->deviceCard()).contains(QStringLiteral("5×4.5 3-blade · 6S")));
    // The loop variable hides the text() helper inside the loop; after it, the name means the
    // helper again.
    for (const QString& text : textsOf(page->deviceCard()))
        QVERIFY2(!text.contains(QStringLiteral("0 KV")), qPrintable(text));
    // The row stays and shows a dash, unlike in a run without a profile, where there is no such
    // row.
    QCOMPARE(factOf(page->deviceCard(), text(ReportScreenText::motorKv)), QStringLiteral("—"));
}

// Whole values lose their decimals and others get two. 0.125 lies exactly halfway in binary too,
// so the row pins down that a half is rounded up to 0.13. In the last row nothing is stored, so
// its number is not used.
void TestReportScreen::settingValuesPrintAsStored_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole real") << true << false << 3.0 << QStringLiteral("3 %");
    QTest::newRow("fraction") << true << false << 2.5 << QStringLiteral("2.50 %");
    QTest::newRow("rounds to two") << true << false << 0.125 << QStringLiteral("0.13 %");
    QTest::newRow("integer") << true << true << 7.0 << QStringLiteral("7 %");
    QTest::newRow("missing") << false << false << 0.0 << QStringLiteral("—");
}

void TestReportScreen::settingValuesPrintAsStored()
{
    QFETCH(bool, stored);
    QFETCH(bool, integer);
    QFETCH(double, value);
    QFETCH(QString, shown);
    ParamValues params;
    // Stored in every row so that the settings are not empty even when "step" is missing; with
    // none at all the card would show its explanation instead of the rows.
    params.set(QStringLiteral("maxThrottle"), WireNumber(80.0));
    // An integer and a real are different kinds of WireNumber. Both are tried, because 7 stored as
    // an integer and 3.0 stored as a real should each print without decimals.
    if (stored)
        params.set(QStringLiteral("step"), integer ? WireNumber(qint64(value)) : WireNumber(value));
    ReportRig rig({sweep(0, profileNamed("2207"), params)});
    ReportScreen* page = rig.open(startAt(0));

    const ProcedureSpec& spec = ProcedureSpec::of(AnalyzeMode::sweep);
    // The label is taken from the program's own description, so the row is looked up by the name
    // the page gives it.
    const auto step = std::find_if(spec.params.begin(), spec.params.end(),
                                   [](const ProcedureParam& p) { return p.key == "step"; });
    QCOMPARE(factOf(page->settingsCard(), paramLabel(S::english(), *step)), shown);
    // Every parameter of the program is listed, in its order, whether stored or not.
    QCOMPARE(page->settingsCard()->findChildren<FactRow*>().size(), qsizetype(spec.params.size()));
}

void TestReportScreen::recordedParametersFlagHeatAndGaps()
{
    ReportRig rig({sweep(0)});
    ReportScreen* page = rig.open(startAt(0));
    const ParameterTable* table = page->parameterTable();

    QCOMPARE(table->peakLabel(MetricSeries::escTemp)->text(), QStringLiteral("75.0 °C"));
    // The colour is read from the label's palette: 75 °C is past the 70 °C warning level, so the
    // peak stands in the warning colour.
    QCOMPARE(table->peakLabel(MetricSeries::escTemp)->palette().color(QPalette::WindowText),
             ThemeColors::warning());
    // The motor's peak of 65 °C is the counter-example, which shows that the colour depends on the
    // value and is not given to every temperature.
    QVERIFY(table->peakLabel(MetricSeries::motorTemp)->palette().color(QPalette::WindowText) !=
            ThemeColors::warning());
    // The two samples without a reading are counted but kept out of the figures. The nine others
    // run from 45 to 65 in steps of 2.5, so their average is 55; taking the gaps as zeros would
    // give a low of 0.
    QCOMPARE(table->statsLabel(MetricSeries::motorTemp)->text(),
             QStringLiteral("peak 65.0 · low 45.0 · avg 55.0 · ended 65.0 · 2 samples without a "
                            "reading"));
    // Thrust runs evenly from 0 to 1200, so the average is 600. The text shows 1200 without
    // decimals and the smaller figures with one.
    QCOMPARE(table->statsLabel(MetricSeries::thrust)->text(),
             QStringLiteral("peak 1200 · low 0.0 · avg 600.0 · ended 1200"));
}

void TestReportScreen::interruptedRunCarriesTheNote()
{
    AnalysisRun cut = sweep(0);
    // Both flags are set, since a run that was interrupted has not been completed either.
    cut.setCompleted(false);
    cut.setInterrupted(true);
    ReportRig rig({cut, sweep(10)});
    ReportScreen* page = rig.open(startAt(0));
    QVERIFY(!page->interruptedNote()->isHidden());
    QCOMPARE(page->interruptedNote()->text(), text(ReportScreenText::interrupted));
    // The mark of a completed run has to be missing, not just the note present, or the page would
    // say two things at once.
    QVERIFY(!page->runCard()->findChild<CompletedMark*>());
}

void TestReportScreen::aCutRunSaysWhyItStopped()
{
    AnalysisRun cut = sweep(0);
    cut.setCompleted(false);
    cut.setEndReason(RunEndReason::benchLimitCut);
    // The limit, the last reading and the time are shown with their own precision: 8.0 becomes
    // 8.00 A, 9.314 becomes 9.31 A and the time stays at 4.2 s.
    cut.setEndLimit(RunEndLimit{LimitCode::current, 8.0, 9.314, 4.2});
    ReportRig rig({cut, sweep(10)});
    ReportScreen* page = rig.open(startAt(0));
    QVERIFY(!page->endNote()->isHidden());
    QCOMPARE(page->endNote()->text(),
             QStringLiteral("Stopped: Current went past the limit set for this device and the "
                            "bench put the motor down itself (limit 8.00 A, last reading 9.31 A, "
                            "at 4.2 s)"));
    // The reason says more than the general note, so the two are not shown together.
    QVERIFY(page->interruptedNote()->isHidden());

    // The second page opens on top of the first and shows that a completed run gets no such note.
    ReportScreen* whole = rig.open(startAt(10));
    QVERIFY(whole->endNote()->isHidden());
}

// The error is counted from the known mass of 500: 498 gives −0.4 %, 500.5 gives +0.1 % and 489
// gives −2.2 %. A warning comes from either of two causes, an error beyond 2 % or an age over 30
// days, and the last two rows try one cause each.
void TestReportScreen::theLoadCellCheckStandsAsOfTheRun_data()
{
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<double>("read");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("warns");

    QTest::newRow("three days, close")
        << 3 << 498.0 << QStringLiteral("Load cell checked 3 days ago: −0.4 %") << false;
    QTest::newRow("same day") << 0 << 500.5 << QStringLiteral("Load cell checked today: +0.1 %")
                              << false;
    QTest::newRow("off by more than 2 %")
        << 1 << 489.0
        << QStringLiteral("Load cell checked 1 day ago: −2.2 %\nThe load cell read more than 2 % "
                          "off the known mass: its thrust cannot be trusted. Have the bench "
                          "recalibrated, then check it again.")
        << true;
    QTest::newRow("older than 30 days")
        << 31 << 500.0
        << QStringLiteral("Load cell checked 31 days ago: +0.0 %\nThe load cell's last check is "
                          "more than 30 days old: check it again with a known mass.")
        << true;
}

// As of the run's start, not of the day the report is read: the report says what the run was
// measured under.
void TestReportScreen::theLoadCellCheckStandsAsOfTheRun()
{
    QFETCH(int, daysBefore);
    QFETCH(double, read);
    QFETCH(QString, note);
    QFETCH(bool, warns);
    AnalysisRun checked = sweep(0);
    // The check lies the given number of days and one more minute before the start, all in
    // microseconds. The minute keeps the "same day" check earlier than the run. The LL matters: 31
    // days are about 2.7 million million microseconds, far beyond a 32-bit int.
    checked.setLoadCellCheck(LoadCellCheckResult{
        startAt(0) - daysBefore * 24LL * 3600 * 1'000'000 - 60'000'000, 500.0, read});
    ReportRig rig({checked, sweep(10)});
    // Moves today 100 days on. If the age were counted from the day of reading, all the rows would
    // show more than 100 days and warn.
    rig.app.clock.setWallTime(rig.app.clock.now().addDays(100));

    ReportScreen* page = rig.open(startAt(0));
    QVERIFY(!page->loadCellNote()->isHidden());
    QCOMPARE(page->loadCellNote()->text(), note);
    QCOMPARE(page->loadCellNote()->tone(), warns ? NoteTone::warning : NoteTone::info);

    // A run recorded before checks were kept says nothing of one.
    QVERIFY(rig.open(startAt(10))->loadCellNote()->isHidden());
}

void TestReportScreen::deleteAsksFirstAndDropsTheLastOfItsKind()
{
    // A run of another kind, which stays behind so that the list of tested modes can be seen to
    // lose the sweep and keep this one.
    AnalysisRun kv(AnalyzeMode::kv, startAt(30), QStringLiteral("Bench-1"), QString(), {},
                   std::nullopt);
    ReportRig rig({sweep(0), kv});
    ReportScreen* page = rig.open(startAt(0));
    // Taken now, because after the deletion neither the page nor its run can be asked.
    const QString path = rig.reportPath(*page->run());
    QVERIFY(QFile::exists(path));

    page->deleteAction()->trigger();
    // A QPointer turns null when the dialog is destroyed, so an answered question cannot be used
    // by mistake.
    QPointer<QuestionDialog> question = page->question();
    QVERIFY(question);
    QCOMPARE(question->title(), text(ReportScreenText::deleteTitle));
    QCOMPARE(question->text(), QStringLiteral("The %1 run of 7 Mar 2025, 09:00 goes, with the 11 "
                                              "samples behind it.\n\n%2")
                                   .arg(modeLabel(S::english(), AnalyzeMode::sweep),
                                        archiveDeleteText(S::english())));
    QCOMPARE(question->safeButton().text(), QStringLiteral("Keep it"));
    QCOMPARE(question->preferredButton().text(), QStringLiteral("Move to the archive"));
    QCOMPARE(question->dangerButton().text(), QStringLiteral("Delete for good"));
    // The safe answer changes nothing: both runs stay in the list and the page stays open.
    question->safeButton().click();
    QCOMPARE(rig.app.state().runs().size(), size_t(2));
    QCOMPARE(rig.pages.top(), page);

    // Asked for a second time, so the first answer must not have left the page stuck. The new
    // dialog is fetched from the page again.
    page->deleteAction()->trigger();
    page->question()->dangerButton().click();
    // With the single sweep gone its mode disappears from the tested ones, so no empty group is
    // left over.
    QCOMPARE(rig.app.state().testedModes(), std::vector<AnalyzeMode>{AnalyzeMode::kv});
    QVERIFY(!QFile::exists(path));
    // Compares addresses and nothing more, as the page may already be destroyed here.
    QVERIFY(rig.pages.top() != page);
}

void TestReportScreen::movingToTheArchiveTakesTheReportOutOfTheFolder()
{
    ReportRig rig({sweep(0), sweep(10)});
    QTemporaryDir archiveFolder;
    ArchiveKeeper& keeper = rig.app.state().archiveKeeper();
    // The archive is one SQLite file inside a temporary folder of its own, away from the reports.
    keeper.setLocation(
        ArchiveLocation::parse("sqlite:" + archiveFolder.filePath("archive.sqlite")));
    ReportScreen* page = rig.open(startAt(0));
    const QString path = rig.reportPath(*page->run());

    page->deleteAction()->trigger();
    page->question()->preferredButton().click();

    // Moving has three effects to check: the file leaves the reports folder, the run leaves the
    // list, and the page closes because its report is no longer there.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(rig.app.state().runs().size(), size_t(1));
    QVERIFY(rig.pages.top() != page);
    // use() runs the function on the opened archive and passes its result back; the empty filter
    // finds all archived runs.
    const std::vector<ArchivedRun> archived =
        keeper.use([](RunArchive& archive) { return archive.find({}); });
    QCOMPARE(archived.size(), size_t(1));
    // The archive gives the start as a QDateTime, which counts milliseconds, so the run's
    // microseconds are divided by 1000.
    QCOMPARE(archived.front().start.toMSecsSinceEpoch(), startAt(0) / 1000);
}

void TestReportScreen::anArchiveThatCannotTakeItKeepsTheReport()
{
    ReportRig rig({sweep(0), sweep(10)});
    // Where no file can be made: its folder is a file.
    QTemporaryDir archiveFolder;
    // A file stands where the archive's folder would have to be. This fails for every user, while
    // a folder without write permission would not stop an administrator account.
    QFile blocker(archiveFolder.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.app.state().archiveKeeper().setLocation(
        ArchiveLocation::parse("sqlite:" + archiveFolder.filePath("not-a-folder/archive.sqlite")));
    ReportScreen* page = rig.open(startAt(0));
    const QString path = rig.reportPath(*page->run());

    page->deleteAction()->trigger();
    page->question()->preferredButton().click();

    // A report may leave the folder only after the archive has taken it. When that fails, the
    // file, the list and the open page stay as they were, and one warning says so.
    QVERIFY(QFile::exists(path));
    QCOMPARE(rig.app.state().runs().size(), size_t(2));
    QCOMPARE(rig.pages.top(), page);
    QCOMPARE(rig.notices().size(), 1);
    // Only the start is compared, since the rest of the notice depends on the reason given for the
    // failure.
    QVERIFY2(rig.notices().front().startsWith("The report was not moved. The archive"),
             qPrintable(rig.notices().front()));
    QCOMPARE(rig.lastTone(), NoteTone::warning);
}

void TestReportScreen::anArchivedRunOffersRestoreInsteadOfDelete()
{
    ReportRig rig({sweep(0), sweep(10)});
    QTemporaryDir archiveFolder;
    AppState& state = rig.app.state();
    state.archiveKeeper().setLocation(
        ArchiveLocation::parse("sqlite:" + archiveFolder.filePath("archive.sqlite")));
    // Looked up while the run is still listed; after the move stored() would find nothing.
    const QString path = rig.reportPath(*rig.stored(startAt(0)));
    for (const ListedReport& listed : state.runs()) {
        if (listed->startMicros() == startAt(0)) {
            state.moveToArchive(*listed);
            // Leaves the loop at once, because the move has just taken a run out of the list being
            // walked.
            break;
        }
    }
    QVERIFY(!QFile::exists(path));
    // Only one run was archived, so the first one found is the right one.
    const qint64 id =
        state.archiveKeeper().use([](RunArchive& archive) { return archive.find({}).front().id; });

    // This page is not opened through the rig's open(), so the window has to be shown here for the
    // visibility checks to mean anything.
    rig.messenger.show();
    ReportScreen* page = ReportScreen::openArchived(rig.context, state.archivedRun(id), id);
    QCOMPARE(page->archiveId(), std::optional(id));
    // The actions are checked for their own visibility: a report that is already archived offers
    // its way back instead of another removal.
    QVERIFY(!page->deleteAction()->isVisible());
    QVERIFY(page->restoreAction()->isVisible());
    // Not in the folder, so no file of it to name or to miss.
    QVERIFY(page->filesCard()->isHidden());
    QVERIFY(page->fileGoneNote()->isHidden());
    // Compared against the working folder's runs of its kind, and exported like any other.
    QVERIFY(page->dock()->compareButton()->isEnabled());
    QTemporaryDir target;
    // An export has to work without a report file in the folder, with the samples taken from the
    // archived run.
    rig.dialogs.answer = QDir(target.path()).filePath("archived.csv");
    page->dock()->csvAction()->trigger();
    QTRY_VERIFY(!page->isBusy());
    QVERIFY(QFile::exists(*rig.dialogs.answer));

    page->restoreAction()->trigger();
    QCOMPARE(state.runs().size(), size_t(2));
    const auto restored =
        std::find_if(state.runs().begin(), state.runs().end(),
                     [](const ListedReport& run) { return run->startMicros() == startAt(0); });
    QVERIFY(restored != state.runs().end());
    // The restored report gets a file again, under the name the application gives it; the double
    // star goes through the iterator and then the list's pointer to the run.
    QVERIFY(QFile::exists(
        QDir(rig.folder.path()).filePath(state.reportFileBase(**restored) + ".json")));
    // The action is switched off once it has worked, so the same run cannot be restored a second
    // time from this page.
    QVERIFY(!page->restoreAction()->isEnabled());
    QCOMPARE(rig.notices().constLast(), archiveRestored(S::english()));
    QCOMPARE(rig.lastTone(), NoteTone::success);
}

void TestReportScreen::firstReportCannotBeCompared()
{
    ReportRig rig({sweep(0)});
    ReportScreen* page = rig.open(startAt(0));
    ReportDock* dock = page->dock();
    QVERIFY(!dock->firstReportText()->isHidden());
    QCOMPARE(dock->firstReportText()->text(), text(ReportScreenText::firstReport));
    QCOMPARE(dock->compareButton()->text(), text(ReportScreenText::compare));
    QVERIFY(!dock->compareButton()->isEnabled());
    // A click on a disabled button is ignored by Qt; the sheet's absence confirms that nothing
    // else opens it.
    dock->compareButton()->click();
    QVERIFY(!page->compareSheet());
}

// The row picked in the sheet decides whether the open run is the older or the newer one, and the
// comparison has to come out older first in both cases.
void TestReportScreen::compareSheetHandsOverTheOlderRunFirst_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("olderAt");
    QTest::addColumn<int>("newerAt");
    // The rows are the other sweeps, newest first: 20, then 0. The page shows the one at 10.
    QTest::newRow("newer chosen") << 0 << 10 << 20;
    QTest::newRow("older chosen") << 1 << 0 << 10;
}

void TestReportScreen::compareSheetHandsOverTheOlderRunFirst()
{
    QFETCH(int, row);
    QFETCH(int, olderAt);
    QFETCH(int, newerAt);
    // A run of another kind, placed between the sweeps in time. It must not appear in the sheet,
    // or the row numbers would shift.
    AnalysisRun kv(AnalyzeMode::kv, startAt(5), QStringLiteral("Bench-1"), QString(), {},
                   std::nullopt);
    // The other two sweeps differ in their device, one named "old" and one without a profile, so
    // the rows can be recognised by their text.
    ReportRig rig({sweep(0, profileNamed("old")), sweep(10), kv, sweep(20, std::nullopt)});
    ReportScreen* page = rig.open(startAt(10));
    // Connected before the click, as a spy records only the signals sent after it was made.
    QSignalSpy chosen(page, &ReportScreen::comparisonChosen);
    QVERIFY(page->dock()->firstReportText()->isHidden());
    QCOMPARE(page->dock()->compareButton()->text(), text(ReportScreenText::compareWith));

    page->dock()->compareButton()->click();
    QPointer<CompareSheet> sheet = page->compareSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->title(), text(ReportScreenText::compareAgainst));
    // Two rows out of four runs: the KV run and the report on the page itself are left out.
    QCOMPARE(sheet->rows().size(), size_t(2));
    QVERIFY(textsOf(sheet->rows()[0]).contains(S::english().reportNoDevice()));
    QVERIFY(textsOf(sheet->rows()[1]).contains(QStringLiteral("old")));

    sheet->rows()[size_t(row)]->click();
    QCOMPARE(chosen.size(), 1);
    // The signal's first argument is the older run and the second the newer one, whichever of them
    // the page shows.
    QCOMPARE(qvariant_cast<StoredRun>(chosen[0][0])->startMicros(), startAt(olderAt));
    QCOMPARE(qvariant_cast<StoredRun>(chosen[0][1])->startMicros(), startAt(newerAt));
    // The sheet is destroyed through the event loop after a choice, so the test waits for its
    // pointer to turn null.
    QTRY_VERIFY(!sheet);
}

// Two ways out of the page with their outcomes: saving can succeed, be cancelled or fail, and
// sharing can be taken or refused. Sharing uses no save dialog, so `answer` is 0 in its rows;
// `handedOver` matters in those rows alone.
void TestReportScreen::exportOutcomesBecomeNotices_data()
{
    QTest::addColumn<bool>("share");
    QTest::addColumn<int>("answer"); // 0: cancelled, 1: a writable path, 2: an unwritable one
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<QString>("notice"); // start of the notice; empty for none
    QTest::addColumn<NoteTone>("tone");
    QTest::newRow("saved") << false << 1 << true << "Saved to " << NoteTone::success;
    QTest::newRow("cancelled") << false << 0 << true << "" << NoteTone::info;
    QTest::newRow("write failed") << false << 2 << true
                                  << "The file could not be written: " << NoteTone::danger;
    QTest::newRow("shared") << true << 0 << true << "Saved to " << NoteTone::success;
    QTest::newRow("nothing took it")
        << true << 0 << false << "Nothing here would take the file. It is at " << NoteTone::warning;
}

void TestReportScreen::exportOutcomesBecomeNotices()
{
    QFETCH(bool, share);
    QFETCH(int, answer);
    QFETCH(bool, handedOver);
    QFETCH(QString, notice);
    QFETCH(NoteTone, tone);
    ReportRig rig({sweep(0)});
    QTemporaryDir target;
    const QString written = QDir(target.path()).filePath("out.csv");
    if (answer == 1)
        rig.dialogs.answer = written;
    // The folder in the path does not exist, so the file cannot be created there.
    if (answer == 2)
        rig.dialogs.answer = QDir(target.path()).filePath("no-such-folder/out.csv");
    rig.share.takes = handedOver;
    ReportScreen* page = rig.open(startAt(0));

    if (share)
        page->dock()->shareButton()->click();
    else
        page->dock()->csvAction()->trigger();
    // The export goes on after the click returns, so the outcome is awaited while the event loop
    // runs.
    QTRY_VERIFY(!page->isBusy());

    // Cancelling is the user's own choice and needs no notice. The count of one shows that the
    // dialog was reached, so the silence is not that of a button that did nothing.
    if (notice.isEmpty()) {
        QVERIFY(rig.notices().isEmpty());
        QCOMPARE(rig.dialogs.asked, 1);
        return;
    }
    QCOMPARE(rig.notices().size(), 1);
    QVERIFY2(rig.notices().first().startsWith(notice), qPrintable(rig.notices().first()));
    QCOMPARE(rig.lastTone(), tone);
    if (answer == 1) {
        QCOMPARE(rig.notices().first(), "Saved to " + QDir::toNativeSeparators(written));
        QVERIFY(QFile::exists(written));
    }
    // The file is handed over once, even in the row where nothing accepts it.
    if (share)
        QCOMPARE(rig.share.handed.size(), 1);
}

void TestReportScreen::aNoticeLeavesThePageHeaderFree_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 400;
    QTest::newRow("wide") << 1280;
}

// A notice lies above the page, and the way back is in the header, so the card has to start below
// it at narrow and wide window sizes.
void TestReportScreen::aNoticeLeavesThePageHeaderFree()
{
    QFETCH(int, width);
    ReportRig rig({sweep(0)});
    QTemporaryDir target;
    rig.dialogs.answer = QDir(target.path()).filePath("out.csv");
    // Resized before the page is opened, so that page and notice are laid out for this width from
    // the start.
    rig.messenger.resize(width, 800);
    ReportScreen* page = rig.open(startAt(0));
    page->dock()->csvAction()->trigger();
    QTRY_VERIFY(!page->isBusy());
    QCOMPARE(rig.notices().size(), 1);
    const NoticeCard* card = rig.messenger.cardOf(rig.messenger.controller().notices().front().id);
    QVERIFY(card);
    // Header and card have different parents; mapping the header's corner to the notice layer
    // makes the two heights comparable.
    const int headerBottom =
        page->header()->mapTo(&rig.messenger, QPoint(0, 0)).y() + page->header()->height();
    // The card's geometry includes the room for its shadow. The visible edge is that margin
    // further down, and the shadow itself may reach over the header.
    QVERIFY(card->geometry().top() + NoticeCard::shadowMargin >= headerBottom);
}

void TestReportScreen::thePageFollowsTheUnitsAsTheyChange()
{
    ReportRig rig({sweep(0), settledSweep(5)});
    ReportScreen* page = rig.open(startAt(5));
    UnitSettings& units = rig.app.composition().unitSettings();
    // Reads the table afresh at every call, with each heading before its cell, so one string shows
    // both the unit and the number as they stand now.
    const auto firstRow = [page] {
        const QTableWidget* table = page->stepsCard()->table();
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->horizontalHeaderItem(column)->text() << table->item(0, column)->text();
        return cells.join(QStringLiteral(" | "));
    };
    const auto findings = [page] {
        QStringList texts;
        for (const QLabel* label : page->findingsCard()->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(QStringLiteral(" | "));
    };
    QVERIFY2(firstRow().contains(QStringLiteral("240.0\u00a0±\u00a02.0")), qPrintable(firstRow()));

    units.setThrustUnit(ThrustUnit::kilogramForce);
    units.setTemperatureUnit(TemperatureUnit::fahrenheit);
    // 240.0 ± 2.0 g at the grams' resolution.
    QVERIFY2(firstRow().contains(QStringLiteral("0.2400\u00a0±\u00a00.0020")),
             qPrintable(firstRow()));
    // The unit stands on the heading's second line, which is why a line break comes before it.
    QVERIFY2(firstRow().contains(QStringLiteral("\nkgf")), qPrintable(firstRow()));
    QVERIFY2(findings().contains(QStringLiteral(" kgf")), qPrintable(findings()));
    // The space before the letter matters: " kgf" does not contain " g", so this finds only a
    // weight left in grams.
    QVERIFY2(!findings().contains(QStringLiteral(" g")), qPrintable(findings()));
    // The chart is fetched once and used again after the next change, so the units have to be
    // applied to the same chart and not to a new one.
    const XyChart* thrust = page->chartCards().front()->chart();
    QVERIFY2(thrust->yAxis().title.endsWith(QStringLiteral("(kgf)")),
             qPrintable(thrust->yAxis().title));
    // 240 g are 0.240 kgf, compared with a small tolerance because the conversion works in
    // floating point.
    QVERIFY(std::abs(thrust->markers().front().mean.y() - 0.240) < 1e-9);

    units.setThrustUnit(ThrustUnit::gram);
    QVERIFY2(firstRow().contains(QStringLiteral("240.0\u00a0±\u00a02.0")), qPrintable(firstRow()));
    // Back in grams the mean is exactly 240 again, with no rounding left over from the detour
    // through kilograms-force.
    QCOMPARE(thrust->markers().front().mean.y(), 240.0);
}

void TestReportScreen::settledSweepShowsItsStepsAndMarkers()
{
    ReportRig rig({sweep(0), settledSweep(5)});
    ReportScreen* page = rig.open(startAt(5));
    const SteadySteps& steps = page->steps();
    // One step for each of the throttles 20, 40, 60 and 80 %.
    QCOMPARE(steps.steps().size(), size_t(4));

    StepsCard* card = page->stepsCard();
    QVERIFY(card->isVisible());
    QCOMPARE(card->title(), stepText(S::english(), StepText::settledSteps));
    const QTableWidget* table = card->table();
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("20.0"));
    // Thrust is 240 ± 2 g at the first step, with a spread from the alternating readings.
    QStringList firstRow;
    for (int column = 0; column < table->columnCount(); ++column)
        firstRow << table->item(0, column)->text();
    const SteadyStep& first = steps.steps().front();
    QCOMPARE(*first.reading(StepReading::thrust).mean, 240.0);
    // Dividing by 60 samples gives a spread of 2.0 and dividing by 59 gives about 2.02; the
    // tolerance accepts either.
    QVERIFY(std::abs(*first.reading(StepReading::thrust).std - 2.0) < 0.05);
    // Mean and spread held together, so a narrow column never parts them.
    QVERIFY2(firstRow.contains(QStringLiteral("240.0\u00a0±\u00a02.0")),
             qPrintable(firstRow.join(" | ")));

    // Thrust against throttle: a marker at each step's mean with its ±1 std bar.
    const XyChart* thrust = page->chartCards().front()->chart();
    QCOMPARE(thrust->markers().size(), size_t(4));
    const SteadyStep& top = steps.steps().back();
    // The marker lies at the throttle held, 80 %, and at the mean thrust the table uses, so chart
    // and table cannot disagree.
    QCOMPARE(thrust->markers().back().mean, QPointF(80.0, *top.reading(StepReading::thrust).mean));
    QCOMPARE(thrust->markers().back().spread, top.reading(StepReading::thrust).std);
    QVERIFY(!page->chartCards().front()->legend().empty());
    // After the program's own charts: efficiency against thrust, with the steps on it.
    const XyCard* efficiency = page->chartCards().back();
    QCOMPARE(efficiency->title(), QStringLiteral("Efficiency vs thrust"));
    QCOMPARE(efficiency->chart()->markers().size(), size_t(4));
    QCOMPARE(efficiency->chart()->markers().front().mean.y(), *steps.steps().front().efficiency);
    // A sweep has no fit of its own to show beside its figures.
    QVERIFY(!page->stepFitPanel()->isVisibleTo(page));

    // A sweep whose throttle never holds has no card and no markers.
    ReportScreen* ramp = rig.open(startAt(0));
    QVERIFY(!ramp->stepsCard()->isVisibleTo(ramp));
    // The chart itself is still there; just its markers are missing.
    QVERIFY(ramp->chartCards().front()->chart()->markers().empty());
}

namespace {

// The steps card's column headed `header`, -1 when it has none.
int stepsColumn(const StepsCard& card, const QString& header)
{
    const QTableWidget* table = card.table();
    for (int column = 0; column < table->columnCount(); ++column) {
        // A heading may carry its unit after a line break, so its first line alone is compared.
        // The column is found whatever unit is chosen.
        if (table->horizontalHeaderItem(column)->text().section(u'\n', 0, 0) == header)
            return column;
    }
    return -1;
}

} // namespace

void TestReportScreen::conditionsShowWithTheCoefficients()
{
    AnalysisRun humid = settledSweep(5);
    // 30 °C, 1000 hPa and 50 % humidity; the third value is not given, and the density can still
    // be worked out.
    const TestConditions room{30.0, 1000.0, std::nullopt, 50.0};
    humid.setConditions(room);
    ReportRig rig({humid, settledSweep(10)});
    const S& s = S::english();
    const double density = *room.density();

    ReportScreen* page = rig.open(startAt(5));
    const SectionCard* conditions = page->conditionsCard();
    QVERIFY(conditions->isVisibleTo(page));
    QCOMPARE(conditions->title(), QStringLiteral("Test conditions"));
    QCOMPARE(factOf(conditions, QStringLiteral("Air temperature")), QStringLiteral("30.0 °C"));
    QCOMPARE(factOf(conditions, QStringLiteral("Air pressure")), QStringLiteral("1000.0 hPa"));
    QCOMPARE(factOf(conditions, QStringLiteral("Relative humidity")), QStringLiteral("50 %"));
    QCOMPARE(factOf(conditions, QStringLiteral("Air density")), airDensityText(s, density));

    // Each step's thrust in standard air beside its Ct and FM, the run's density said below.
    const StepsCard& card = *page->stepsCard();
    const int normalised = stepsColumn(card, conditionText(s, ConditionText::normalisedThrust));
    const int ct = stepsColumn(card, conditionText(s, ConditionText::ct));
    const int fm = stepsColumn(card, conditionText(s, ConditionText::fm));
    // Checks that the three columns exist, since a missing one would be -1, and that they stand in
    // this order.
    QVERIFY(normalised > 0 && ct > normalised && fm > ct);
    // Warm, humid air is thinner than the standard 1.225 kg/m³, at about 1.14. The 240 g of the
    // first step would therefore be about 258 g in standard air.
    QCOMPARE(card.table()->item(0, normalised)->text(), formatFixed(240 * 1.225 / density, 1));
    const PropellerCoefficients coefficients =
        PropellerCoefficients::of(page->steps(), humid.profile(), room);
    // Row 3 is the 80 % step. The expected value is worked out from the page's own steps, so this
    // checks that the right row and the right air density are used.
    QCOMPARE(card.table()->item(3, ct)->text(), ctText(coefficients.step(3).ct));
    QVERIFY2(card.notes()->text().contains(QStringLiteral("Ct and FM at the run's air density, ") +
                                           airDensityText(s, density)),
             qPrintable(card.notes()->text()));
    QVERIFY(card.notes()->text().contains(conditionText(s, ConditionText::fmNote)));

    rig.language.set(S::russian());
    QCOMPARE(conditions->title(), QStringLiteral("Условия испытания"));
    QCOMPARE(factOf(conditions, QStringLiteral("Температура воздуха")), QStringLiteral("30.0 °C"));

    // Without conditions: no card, nothing normalised, and standard air said to be assumed.
    rig.language.set(S::english());
    ReportScreen* plain = rig.open(startAt(10));
    QVERIFY(!plain->conditionsCard()->isVisibleTo(plain));
    const StepsCard& plainSteps = *plain->stepsCard();
    QCOMPARE(stepsColumn(plainSteps, conditionText(s, ConditionText::normalisedThrust)), -1);
    // Ct stays without any conditions, as it can be worked out with the standard density; the note
    // below the table has to say that this was assumed.
    QVERIFY(stepsColumn(plainSteps, conditionText(s, ConditionText::ct)) > 0);
    QVERIFY2(plainSteps.notes()->text().startsWith(QStringLiteral("Ct and FM in standard air")),
             qPrintable(plainSteps.notes()->text()));
}

void TestReportScreen::conditionsFollowTheTemperatureUnit_data()
{
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("Celsius") << DisplayUnits{} << "30.0 °C"
                             << "30.0 °C";
    // 30 °C × 9 / 5 + 32 = 86 °F.
    QTest::newRow("Fahrenheit") << DisplayUnits{.temperature = TemperatureUnit::fahrenheit}
                                << "86.0 °F"
                                << "86.0 °F";
    // A change of the thrust unit must not touch the temperature.
    QTest::newRow("newtons leave it") << DisplayUnits{.thrust = ThrustUnit::newton} << "30.0 °C"
                                      << "30.0 °C";
}

void TestReportScreen::conditionsFollowTheTemperatureUnit()
{
    QFETCH(DisplayUnits, units);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    AnalysisRun humid = settledSweep(5);
    humid.setConditions(TestConditions{30.0, 1000.0, std::nullopt, 50.0});
    ReportRig rig({humid});
    ReportScreen* page = rig.open(startAt(5));
    UnitSettings& chosen = rig.app.composition().unitSettings();
    const SectionCard* conditions = page->conditionsCard();
    // The value before the change, so that the check after it shows a real difference in the
    // Fahrenheit row.
    QCOMPARE(factOf(conditions, QStringLiteral("Air temperature")), QStringLiteral("30.0 °C"));

    // Chosen while the page is open.
    chosen.setThrustUnit(units.thrust);
    chosen.setTemperatureUnit(units.temperature);
    QCOMPARE(factOf(conditions, QStringLiteral("Air temperature")), english);
    // Pressure has no choice of unit here and keeps its hPa.
    QCOMPARE(factOf(conditions, QStringLiteral("Air pressure")), QStringLiteral("1000.0 hPa"));
    rig.language.set(S::russian());
    QCOMPARE(factOf(conditions, QStringLiteral("Температура воздуха")), russian);
}

void TestReportScreen::kvFitStandsBesideTheFigure_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("free motor") << false;
    QTest::newRow("loaded motor") << true;
}

// The same profile is measured with a free and with a loaded motor. A propeller's load pulls the
// speed down, so the KV found under load is not the motor's own, and the page has to warn about
// it.
void TestReportScreen::kvFitStandsBesideTheFigure()
{
    QFETCH(bool, loaded);
    ReportRig rig({kvRun(0, loaded)});
    ReportScreen* page = rig.open(startAt(0));
    const StepFitPanel* panel = page->stepFitPanel();
    QVERIFY(panel->isVisibleTo(page));
    const std::optional<FitEstimate> kv = page->steps().kv();
    QVERIFY(kv);
    // One point for each of the five throttles, not one for each sample.
    QCOMPARE(kv->count, 5);
    // The numbers come from the page's own estimate, so this checks the wording and the rounding
    // to whole RPM/V, not the fit.
    QCOMPARE(panel->fitLabel()->text(),
             QStringLiteral("KV over the steps: %1 ± %2 RPM/V (95 %, 5 steps)")
                 .arg(qRound(kv->value))
                 .arg(qRound(kv->halfWidth95)));
    QVERIFY(panel->profileLabel()->isVisibleTo(page));
    // How far a loaded motor falls short depends on the fit, so only the end of the text is
    // compared. The free motor's "+0.0 %" is checked in full below.
    QVERIFY2(panel->profileLabel()->text().endsWith(QStringLiteral(" % against the profile's "
                                                                   "2300 KV")),
             qPrintable(panel->profileLabel()->text()));
    QCOMPARE(panel->loadedNote()->isVisibleTo(page), loaded);
    QCOMPARE(panel->loadedNote()->tone(), NoteTone::warning);
    if (!loaded)
        QCOMPARE(panel->profileLabel()->text(),
                 QStringLiteral("+0.0 % against the profile's 2300 KV"));
}

void TestReportScreen::stepsCsvIsOfferedForARunWithSteps()
{
    // Five seconds at half throttle, 0.1 s apart: one step.
    AnalysisRun held(AnalyzeMode::endurance, startAt(5), QStringLiteral("Bench-1"), QString(),
                     ProcedureSpec::of(AnalyzeMode::endurance).defaults(), profileNamed("2207"));
    // 50 samples at one throttle. The thrust alternates between 500 and 501, small enough to count
    // as steady.
    for (int i = 0; i < 50; ++i)
        held.addSample({.voltage = 16.0, .current = 10.0, .power = 160.0, .thrust = 500.0 + i % 2},
                       i * 0.1, 50.0);
    ReportRig rig({sweep(0), held});

    // The sweep's throttle moves with every sample: nothing settles.
    ReportScreen* ramp = rig.open(startAt(0));
    QVERIFY(ramp->steps().isEmpty());
    QVERIFY(!ramp->dock()->stepsCsvAction()->isVisible());
    QVERIFY(ramp->dock()->csvAction()->isVisible());

    ReportScreen* page = rig.open(startAt(5));
    QCOMPARE(page->steps().steps().size(), size_t(1));
    QAction* action = page->dock()->stepsCsvAction();
    QVERIFY(action->isVisible());
    QCOMPARE(action->text(), text(ReportScreenText::exportStepsCsv));
    QTemporaryDir target;
    const QString written = QDir(target.path()).filePath("steps.csv");
    rig.dialogs.answer = written;
    action->trigger();
    QTRY_VERIFY(!page->isBusy());
    // The suggested name ends differently from that of the samples' CSV, so the two exports of one
    // run do not overwrite each other.
    QVERIFY(rig.dialogs.suggestions.constLast().endsWith("-steps.csv"));
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The three bytes at the front are the UTF-8 byte-order mark, by which spreadsheet programs
    // recognise the encoding.
    QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF# Corvane settled steps\n"));
    QCOMPARE(rig.notices().constLast(), "Saved to " + QDir::toNativeSeparators(written));
}

// While one export is under way the page refuses others by any path, and says so in the tooltip
// and the disabled button. A second dialog or a second notice would show that a request slipped
// through.
void TestReportScreen::busyPageTakesNoSecondRequest()
{
    ReportRig rig({sweep(0)});
    QTemporaryDir target;
    rig.dialogs.answer = QDir(target.path()).filePath("out.pdf");
    ReportScreen* page = rig.open(startAt(0));
    ReportDock* dock = page->dock();

    dock->pdfAction()->trigger();
    // Checked straight after the trigger, before the event loop has had a chance to finish the
    // work.
    QVERIFY(page->isBusy());
    QCOMPARE(dock->shareButton()->toolTip(), text(ReportScreenText::building));
    QVERIFY(!dock->exportButton()->isEnabled());
    // Actions can also be triggered without the disabled menu button, so both the CSV action and
    // the share button are tried.
    dock->csvAction()->trigger();
    dock->shareButton()->click();
    QCOMPARE(rig.dialogs.asked, 1);

    QTRY_VERIFY(!page->isBusy());
    QCOMPARE(rig.share.handed.size(), 0);
    QCOMPARE(rig.notices().size(), 1);
    // The building text must not stay behind: when the work ends the tooltip and the button go
    // back to normal.
    QCOMPARE(dock->shareButton()->toolTip(), text(ReportScreenText::shareTip));
    QVERIFY(dock->exportButton()->isEnabled());
}

void TestReportScreen::closedPageShowsNoNotice()
{
    ReportRig rig({sweep(0)});
    QTemporaryDir target;
    rig.dialogs.answer = QDir(target.path()).filePath("out.pdf");
    // Held in a QPointer because the page is destroyed while the export still runs, and the test
    // has to see that.
    QPointer<ReportScreen> page = rig.open(startAt(0));

    page->dock()->pdfAction()->trigger();
    // Plays a press of the header's back button by sending its signal.
    emit page->header()->backRequested();
    QTRY_VERIFY(!page);
    // The file is still written: the run and the exporter outlive the page.
    QTRY_VERIFY(QFile::exists(*rig.dialogs.answer));
    // The page has gone, so the task ends without a word once the file is written.
    QTest::qWait(100);
    QVERIFY(rig.notices().isEmpty());
}

void TestReportScreen::removedFileIsNotedAndExportStillWorks()
{
    ReportRig rig({sweep(0), sweep(10)});
    ReportScreen* page = rig.open(startAt(0));
    QVERIFY(page->fileGoneNote()->isHidden());

    // Removed on disk, without the application being told. The page has to find out by itself, so
    // the next check waits for it.
    QVERIFY(QFile::remove(rig.reportPath(*page->run())));
    QTRY_VERIFY(!page->fileGoneNote()->isHidden());
    QCOMPARE(page->fileGoneNote()->text(), text(ReportScreenText::fileRemoved));
    QVERIFY(!page->header()->title().isEmpty());

    // The samples come from the run the page holds, so an export does not need the report's file.
    QTemporaryDir target;
    rig.dialogs.answer = QDir(target.path()).filePath("out.csv");
    page->dock()->csvAction()->trigger();
    QTRY_VERIFY(!page->isBusy());
    QVERIFY(QFile::exists(*rig.dialogs.answer));

    // Deleting has to work with the file already missing, and leaves only the other sweep in the
    // list.
    page->deleteAction()->trigger();
    page->question()->dangerButton().click();
    QCOMPARE(rig.app.state().runs().size(), size_t(1));
}

void TestReportScreen::russianReachesEveryText()
{
    ReportRig rig({sweep(0)});
    ReportScreen* page = rig.open(startAt(0));
    // Switched while the page is open: texts already on the screen have to change, not just those
    // made later.
    rig.language.set(S::russian());
    const S& ru = S::russian();

    QCOMPARE(page->deviceCard()->title(), reportScreenText(ru, ReportScreenText::deviceTitle));
    // Makes sure the two languages differ in this title; were they the same, the check above would
    // pass without any translation.
    QVERIFY(page->deviceCard()->title() != text(ReportScreenText::deviceTitle));
    QCOMPARE(page->header()->title(), modeLabel(ru, AnalyzeMode::sweep));
    QCOMPARE(page->dock()->shareButton()->toolTip(),
             reportScreenText(ru, ReportScreenText::shareTip));
    QCOMPARE(page->dock()->compareButton()->text(),
             reportScreenText(ru, ReportScreenText::compare));
    // The same numbers as in the English test, 65, 45, 55 and 65 with 2 gaps, so only the words
    // may differ.
    QCOMPARE(page->parameterTable()->statsLabel(MetricSeries::motorTemp)->text(),
             reportSeriesStats(ru, "65.0", "45.0", "55.0", "65.0") + " · " +
                 reportMissingReadings(ru, 2));

    QTemporaryDir target;
    rig.dialogs.answer = QDir(target.path()).filePath("out.csv");
    page->dock()->csvAction()->trigger();
    QTRY_VERIFY(!page->isBusy());
    // The whole list is compared, which also shows that there is exactly one notice, worded in the
    // new language.
    QCOMPARE(rig.notices(),
             QStringList{reportSavedTo(ru, QDir::toNativeSeparators(*rig.dialogs.answer))});
}

void TestReportScreen::flightControllerCardTunesASweepOfTheVirtualBench()
{
    using Field = FlightControllerInputs::Field;
    // A sweep recorded on the virtual bench, not one made by formula, so the tuning works on
    // settled steps that a program really produced.
    const std::optional<AnalysisRun> swept = recordProgram(roomyBench(), AnalyzeMode::sweep);
    QVERIFY(swept);
    ReportRig rig({*swept});
    ReportScreen* page = rig.open(swept->startMicros());
    FlightControllerCard* card = page->flightControllerCard();
    QVERIFY(card);
    QCOMPARE(card->title(), QStringLiteral("For the flight controller"));
    // The controllers' defaults and no aircraft yet: the curve, but nothing at hover.
    QVERIFY(card->tune().isValid());
    QCOMPARE(factOf(card, "MOT_THST_HOVER"), QStringLiteral("—"));
    QVERIFY(card->shownLines().contains(tuneText(S::english(), TuneText::noWeight)));
    // The measured curve and the linearised one; the line of the hover point joins them once a
    // weight is known.
    QCOMPARE(card->chart()->lines().size(), size_t(2));

    // Typed key by key as a user would, so reading the field and working out the tune again are
    // part of the test.
    QTest::keyClicks(card->inputs()->edit(Field::allUpWeight), QStringLiteral("1200"));
    QTest::keyClicks(card->inputs()->edit(Field::capacity), QStringLiteral("1500"));

    // The other settings keep their defaults, as the card does with fields not filled in.
    FlightControllerSettings settings;
    settings.allUpWeight = 1200;
    settings.capacity = 1500;
    // Worked out directly from the samples, past the page, and used below to check the card, the
    // file and the clipboard against one source.
    const FlightControllerTune expected =
        FlightControllerTune::of(SteadySteps::of(swept->samples()).steps(), settings);
    // The values are optional and are used without further checks below, so the test stops here if
    // one is missing.
    QVERIFY(expected.hoverActuator && expected.hover && expected.hover->minutes);
    QCOMPARE(card->tune().settings, settings);
    QCOMPARE(factOf(card, "MOT_THST_HOVER"), formatFixed(*expected.hoverActuator, 4));
    QVERIFY(factOf(card, "MOT_THST_EXPO")
                .startsWith(formatFixed(expected.fit->roundedExpo(), 3) + " (spread "));
    QCOMPARE(factOf(card, "THR_MDL_FAC"), formatFixed(*expected.thrustModelFactor, 2));
    QCOMPARE(factOf(card, "Current"), formatFixed(*expected.hover->current, 2) + " A");
    QCOMPARE(factOf(card, "Hover time"), formatFixed(*expected.hover->minutes, 1) + " min");
    QVERIFY(card->shownLines().contains(tuneText(S::english(), TuneText::currentNote)));
    // Measured, linearised, and the hover point as a line up to its share of the weight.
    const std::vector<XyChart::Line>& lines = card->chart()->lines();
    QCOMPARE(lines.size(), size_t(3));
    // The chart's throttle axis is in percent and the actuator value is a fraction, hence the
    // factor of 100.
    QCOMPARE(lines.back().points.front(), QPointF(100 * *expected.hoverActuator, 0));
    // The line ends at 300, a quarter of the 1200 typed in: the thrust one motor has to give when
    // four carry the weight.
    QCOMPARE(lines.back().points.back(), QPointF(100 * *expected.hoverActuator, 300));

    // The parameter file, read back: the card's values, no byte-order mark.
    QTemporaryDir target;
    rig.dialogs.answer = QDir(target.path()).filePath("quad.param");
    card->saveParamButton()->click();
    QVERIFY(rig.dialogs.suggestions.constLast().endsWith(".param"));
    QFile file(*rig.dialogs.answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Byte for byte equal to the text, so a byte-order mark or changed line ends would fail here.
    QCOMPARE(bytes, ardupilotParamText(expected).toUtf8());
    QVERIFY(bytes.startsWith("MOT_THST_EXPO,"));
    // The line break before the name makes sure that the parameter starts its own line.
    QVERIFY(bytes.contains("\nMOT_THST_HOVER," + formatFixed(*expected.hoverActuator, 4).toUtf8()));
    QCOMPARE(rig.notices().constLast(),
             reportSavedTo(S::english(), QDir::toNativeSeparators(*rig.dialogs.answer)));

    card->copyPx4Button()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), px4CommandText(expected));
    QCOMPARE(rig.notices().constLast(), tuneText(S::english(), TuneText::copied));

    // A field that does not read says so and changes nothing.
    QTest::keyClicks(card->inputs()->edit(Field::motors), QStringLiteral("x"));
    QVERIFY(card->inputs()->problem()->isVisibleTo(card));
    QCOMPARE(card->tune().settings, settings);

    // Remembered for the run's profile: the run's page opened again tunes for the same quad.
    ReportScreen* again = rig.open(swept->startMicros());
    QCOMPARE(again->flightControllerCard()->inputs()->edit(Field::allUpWeight)->text(),
             QStringLiteral("1200"));
    QCOMPARE(again->flightControllerCard()->tune().hoverActuator, expected.hoverActuator);
}

// Two kinds of missing data are kept apart: a sweep without settled steps still has the card, with
// the reason and nothing to save, while a KV run has no card at all.
void TestReportScreen::flightControllerCardSaysWhatTheRunMisses()
{
    // One sample a throttle settles nowhere; a KV run holds no thrust curve at all.
    AnalysisRun kv(AnalyzeMode::kv, startAt(5), QStringLiteral("Bench-1"), QString(), {},
                   profileNamed("2207"));
    kv.setCompleted(true);
    ReportRig rig({sweep(0), kv});
    FlightControllerCard* card = rig.open(startAt(0))->flightControllerCard();
    QVERIFY(card);
    QVERIFY(!card->tune().isValid());
    QVERIFY(card->shownLines().constFirst().startsWith(QStringLiteral("No settled step")));
    // Without a valid tune there is nothing to write or copy, so both ways out are closed instead
    // of giving an empty file.
    QVERIFY(!card->saveParamButton()->isEnabled());
    QVERIFY(!card->copyPx4Button()->isEnabled());
    QVERIFY(card->chart()->isHidden());
    QVERIFY(!rig.open(startAt(5))->flightControllerCard());
}

// Supplies main() with the application object that widgets need, then runs the class. The include
// below it brings in the code that moc makes for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestReportScreen)
#include "test_report_screen.moc"
