/*
 * Drives the results screen as an operator would and reads back what it shows: the report list,
 * its filters, the figure history, the picks for a comparison and the archive beside the folder. A
 * screen test fills a temporary folder, or leaves it empty, starts a rig with the application on
 * it, and builds the screen on the rig's context. List rows are found by clock time and read
 * through the delegate that paints them. Picks from both sources gather in one ReportPicks, which
 * puts them in start order for the comparison. The program's main fixes the time zone first, since
 * day groups and clock texts depend on it.
 */
#include "domain/run_analysis.h"
#include "l10n/archive_window_texts.h"
#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "l10n/s.h"
#include "state/app_on_virtual_bench.h"
#include "state/archive_keeper.h"
#include "state/report_file_reader.h"
#include "support/run_builder.h"
#include "support/task_probe.h"
#include "ui/controls/action_note.h"
#include "ui/controls/empty_state.h"
#include "ui/controls/filter_chip.h"
#include "ui/controls/notice_messenger.h"
#include "ui/fake_run_archive.h"
#include "ui/models/report_filter_model.h"
#include "ui/models/reports_model.h"
#include "ui/screens/compare/run_set_screen.h"
#include "ui/screens/report/report_screen.h"
#include "ui/screens/results/archive_summary_card.h"
#include "ui/screens/results/archive_view.h"
#include "ui/screens/results/archived_run_delegate.h"
#include "ui/screens/results/compare_bar.h"
#include "ui/screens/results/figure_history_card.h"
#include "ui/screens/results/filter_card.h"
#include "ui/screens/results/report_list_delegate.h"
#include "ui/screens/results/report_list_view.h"
#include "ui/screens/results/results_screen.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/window_rig.h"

#include <ctime>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::FakeRunArchive;
using corvane::testing::TaskProbe;

namespace {

// One stored run as the archive lists it; an empty device means no profile was active.
struct Stored {
    // Tests fill these fields by position, so their order is part of every list of runs in this
    // file.
    AnalyzeMode mode;
    QDateTime start; // local time
    QString device;
    QString name{};
    // Passed on to the run builder. The sweeps in fourRuns() have 1.0 and 1.2, which the figure
    // history shows as a rise of about 20 %.
    double scale = 1.0;
    // Why the run stopped, when it keeps a reason: it did not complete then.
    std::optional<RunEndReason> endReason = std::nullopt;
};

// Builds a run from the samples of a ready-made one. The run is made anew around them so that its
// device, name and end are those the test asked for.
AnalysisRun runOf(const Stored& stored)
{
    // A run keeps its start in microseconds since the epoch, and Qt gives milliseconds: 1,000 ms
    // become 1,000,000 µs. The local time is turned into UTC on the way.
    const qint64 micros = stored.start.toMSecsSinceEpoch() * 1000;
    const AnalysisRun rich = testruns::richRun(stored.mode, stored.scale, micros);
    // Stays empty for an empty device, which makes a run without a profile and not one whose
    // profile has an empty name.
    std::optional<MotorProfile> profile;
    if (!stored.device.isEmpty()) {
        profile.emplace();
        profile->id = stored.device;
        profile->name = stored.device;
    }
    AnalysisRun run(stored.mode, micros, QStringLiteral("Bench 1"), stored.name, ParamValues(),
                    profile, rich.samples());
    // Completion follows from the reason: a run with a reason did not complete, and one without
    // did. No test can set the two against each other.
    run.setCompleted(!stored.endReason);
    run.setEndReason(stored.endReason);
    return run;
}

// The files named r0.json, r1.json, … in the order given.
void writeReports(const QString& folder, const QList<Stored>& runs)
{
    // The number is the run's place in the list. For fourRuns(), r0.json is the 09:05 sweep and
    // r1.json the KV run, and tests below read and remove them by these names.
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // Each file is closed when its turn of the loop ends, so the reports are whole on disk
        // before an application reads the folder.
        QFile file(QDir(folder).filePath(QStringLiteral("r%1.json").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(runOf(runs[i]).toJsonText()));
    }
}

// Without a zone given, the time is local. That is Berlin's time here, as main sets it before any
// test runs.
QDateTime at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Two days, three devices and a run without a profile, one run named.
QList<Stored> fourRuns()
{
    // Listed oldest first, so index 1 is the KV run. The two sweeps are of different devices, and
    // the endurance run has none.
    return {{AnalyzeMode::sweep, at(2025, 3, 7, 9, 5), QStringLiteral("Motor A")},
            {AnalyzeMode::kv, at(2025, 3, 7, 14, 30), QStringLiteral("Motor B"),
             QStringLiteral("Spare motor")},
            {AnalyzeMode::sweep, at(2025, 3, 8, 8, 0), QStringLiteral("Motor B"), {}, 1.2},
            {AnalyzeMode::endurance, at(2025, 3, 8, 10, 0), QString()}};
}

// The window's context around an application whose reports folder the test filled.
struct ArchiveRig : corvane::testing::WindowRig {
    explicit ArchiveRig(const QString& folder) : WindowRig({}, folder) {}
};

QStringList timesOf(const ResultsScreen& screen)
{
    QStringList times;
    const ReportFilterModel& listed = screen.listedReports();
    for (int row = 0; row < listed.rowCount(); ++row)
        times.append(listed.index(row, 0).data(ReportsModel::ClockRole).toString());
    return times;
}

// A listed run's row as the list shows it, found by its start time.
struct Row {
    ResultsScreen& screen;
    // A plain index holds only until the list changes. Tests therefore call rowAt again after a
    // filter, a pick or a change of language instead of keeping a Row for long.
    QModelIndex index;

    // False when rowAt found no such run. The other methods need a valid index.
    explicit operator bool() const { return index.isValid(); }
    // The rows are painted, not made of widgets, so there are no labels to look for. What a row
    // shows is asked of the delegate.
    const ReportListDelegate& delegate() const { return screen.reportList().delegate(); }
    QStringList lines() const { return delegate().linesOf(index).texts(); }
    bool completedShown() const { return delegate().linesOf(index).completed; }
    std::optional<QString> endBadge() const { return delegate().linesOf(index).endBadge; }
    // Whether picking is on belongs to the delegate as a whole, so the answer is the same for
    // every row.
    bool chevronShown() const { return !delegate().isPicking(); }
    QString pickText() const { return delegate().pickTextOf(index); }
    // As the keyboard chooses it: the row made current, then Enter.
    void click() const
    {
        // The key goes straight to the list, so this works on a screen that was never shown.
        // clickArchived uses the mouse and needs a list that is laid out.
        ReportListView& list = screen.reportList();
        list.setCurrentIndex(index);
        QTest::keyClick(&list, Qt::Key_Return);
    }
};

// Compares the clock text, as in "09:05", and takes the first match from the top. Of two runs at
// the same time on different days it gives the newer; with no match the Row is false.
Row rowAt(ResultsScreen& screen, const QString& time)
{
    const ReportFilterModel& listed = screen.listedReports();
    for (int row = 0; row < listed.rowCount(); ++row) {
        const QModelIndex index = listed.index(row, 0);
        if (index.data(ReportsModel::ClockRole).toString() == time)
            return {screen, index};
    }
    return {screen, {}};
}

// The subtitles of the day headings, newest day first.
QStringList daySubtitlesOf(const ResultsScreen& screen)
{
    QStringList subtitles;
    const ReportFilterModel& listed = screen.listedReports();
    // The delegate gives a heading only for some rows, those that open a day, so the result has
    // one entry for each day and not for each run.
    for (int row = 0; row < listed.rowCount(); ++row)
        if (const auto heading = screen.reportList().delegate().headingOf(listed.index(row, 0)))
            subtitles.append(heading->subtitle);
    return subtitles;
}

QStringList chipTexts(const QList<FilterChip*>& chips)
{
    QStringList texts;
    // A checked chip gets a star after its text, as in "Sweep*", so one comparison checks both the
    // texts and which chip is chosen.
    for (const FilterChip* chip : chips)
        texts.append(chip->text() + (chip->isChecked() ? QStringLiteral("*") : QString()));
    return texts;
}

} // namespace

// Lets the reason be a column of test data, which Qt Test stores by its metatype. The macro has to
// stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(corvane::RunEndReason)

class TestResultsScreen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, whatever the order of their bodies, some
    // of which follow main. A slot ending in _data supplies the rows for the one it is named
    // after.
    void showsEmptyArchive();
    void filters_data();
    void filters();
    void chipsSetFilters();
    void listsUntitledRun();
    void opensAReportFromItsSummary();
    void aRunCutShortWearsItsReason_data();
    void aRunCutShortWearsItsReason();
    void theLogSpansTheStartTimes_data();
    void theLogSpansTheStartTimes();
    void groupsByLocalDay_data();
    void groupsByLocalDay();
    void picksTwoToCompare_data();
    void picksTwoToCompare();
    void refusesPicksOfDifferentTests();
    void aSeventhPickDropsTheFirst();
    void aSeventhPickDropsTheFirstAcrossSources_data();
    void aSeventhPickDropsTheFirstAcrossSources();
    void picksFromTheFolderAndTheArchiveCompareTogether();
    void archivedPicksLeaveWithTheirArchive();
    void anArchivedPickThatLeftTheArchiveLeavesThePicks();
    void copiesOfARunArePickedByTheirFiles();
    void deletesAllAfterAsking();
    void warnsWhenFolderCannotBeRead();
    void speaksRussian();
    void theArchiveIsOneChoiceAway();
    void theArchiveIsThereWithAnEmptyFolder();
    void anArchiveAwaySaysSoAndComesBack();
};

void TestResultsScreen::showsEmptyArchive()
{
    QTemporaryDir folder;
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    QVERIFY(screen.isEmptyShown());
    QCOMPARE(screen.emptyState().title(), QStringLiteral("No reports yet"));

    // The button changes the tab through the context's navigator, so the result is read there and
    // not on the screen.
    screen.emptyState().button()->click();
    QCOMPARE(rig.navigator.current(), AppTab::program);
}

void TestResultsScreen::filters_data()
{
    QTest::addColumn<int>("mode"); // -1: none
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("subtitle");
    // A history is expected once a single test is chosen and runs of it are left. A device alone
    // gives none, and neither does a choice that matches nothing.
    QTest::addColumn<bool>("history");
    // The note goes with a history that mixes devices: the sweeps of Motor A and Motor B have it,
    // those of Motor A alone do not.
    QTest::addColumn<bool>("devicesNote");

    QTest::newRow("none") << -1 << QString() << QStringList{"10:00", "08:00", "14:30", "09:05"}
                          << "Newest first. Narrow to one test and one device to read its history."
                          << false << false;
    QTest::newRow("sweeps of two devices")
        << int(AnalyzeMode::sweep) << QString() << QStringList{"08:00", "09:05"}
        << "Only Static Throttle Sweep." << true << true;
    QTest::newRow("sweeps on one device")
        << int(AnalyzeMode::sweep) << QStringLiteral("Motor A") << QStringList{"09:05"}
        << "Only Static Throttle Sweep on Motor A." << true << false;
    QTest::newRow("one device") << -1 << QStringLiteral("Motor B") << QStringList{"08:00", "14:30"}
                                << "Only on Motor B." << false << false;
    // A filter may name a device that no run has. The list is then empty, but the subtitle still
    // names the filter.
    QTest::newRow("a device with no runs left")
        << int(AnalyzeMode::sweep) << QStringLiteral("Gone") << QStringList{}
        << "Only Static Throttle Sweep on Gone." << false << false;
}

void TestResultsScreen::filters()
{
    QFETCH(int, mode);
    QFETCH(QString, device);
    QFETCH(QStringList, times);
    QFETCH(QString, subtitle);
    QFETCH(bool, history);
    QFETCH(bool, devicesNote);

    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    QVERIFY(!screen.isEmptyShown());
    QVERIFY(screen.filterCard().deviceRowShown());

    // -1 leaves the filter unset. Every other value is an AnalyzeMode put into the column as a
    // number.
    if (mode >= 0)
        screen.setModeFilter(AnalyzeMode(mode));
    // Only a null text means no device filter, as in the rows made with QString().
    if (!device.isNull())
        screen.setDeviceFilter(device);
    QCOMPARE(timesOf(screen), times);
    QCOMPARE(screen.historyCard() != nullptr, history);
    // The pointer is null when there is no card, so the note is looked at only where one is
    // expected. isVisibleTo is asked because the screen itself is not shown here, and isVisible
    // would be false throughout.
    if (history)
        QCOMPARE(screen.historyCard()->devicesNote().isVisibleTo(screen.historyCard()),
                 devicesNote);
    QCOMPARE(screen.filterCard().subtitle(), subtitle);
}

void TestResultsScreen::chipsSetFilters()
{
    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);

    // Tested kinds in catalogue order; devices as the model lists them.
    QCOMPARE(chipTexts(screen.filterCard().testChips()),
             (QStringList{"All tests*", "Sweep", "Endurance", "KV"}));
    // One chip for all devices, then Motor A, Motor B and the runs without a profile.
    QCOMPARE(screen.filterCard().deviceChips().size(), 4);

    // Chip 0 clears the filter, so the first test, Sweep, is chip 1.
    screen.filterCard().testChips().at(1)->click();
    QCOMPARE(screen.modeFilter(), AnalyzeMode::sweep);
    QCOMPARE(chipTexts(screen.filterCard().testChips()).at(1), QStringLiteral("Sweep*"));
    const FigureHistoryCard* history = screen.historyCard();
    QVERIFY(history);
    // Two sweeps of two devices, a day apart; the second ran 20 % harder.
    QVERIFY(history->subtitle().startsWith(QStringLiteral("2 runs, 7 Mar 2025 — 8 Mar 2025")));
    QVERIFY(history->subtitle().endsWith(QStringLiteral(" · 2 devices")));
    QVERIFY(history->table().rowCount() > 0);
    const QStringList headline = history->table().rowTexts(0);
    QCOMPARE(headline.size(), 4);
    // The last column gives the change from the first reading to the latest: 1.2 against 1.0 is 20
    // % up. Only the beginning is compared, which leaves the decimals open.
    QVERIFY2(headline.at(3).startsWith(QStringLiteral("+20.")), qPrintable(headline.join('|')));

    // Looked up by its text, as the order of the device chips is the model's affair.
    FilterChip* motorA = nullptr;
    for (FilterChip* chip : screen.filterCard().deviceChips()) {
        if (chip->text() == QStringLiteral("Motor A"))
            motorA = chip;
    }
    QVERIFY(motorA);
    motorA->click();
    QCOMPARE(screen.deviceFilter(), QStringLiteral("Motor A"));
    // The card is asked for again after the click; the pointer taken above belongs to the earlier
    // filter.
    QCOMPARE(screen.historyCard()->subtitle(), QStringLiteral("1 run, 7 Mar 2025 · Motor A"));
    // One reading: its date, no line and no pill.
    QVERIFY(screen.historyCard()->table().rowTexts(0).at(1).endsWith(QStringLiteral("7 Mar 2025")));
    QVERIFY(!screen.historyCard()->table().sparkline(0));

    // The first chip in each row takes its filter away, which leaves nullopt and not some value
    // that stands for all.
    screen.filterCard().testChips().front()->click();
    screen.filterCard().deviceChips().front()->click();
    QCOMPARE(screen.modeFilter(), std::nullopt);
    QCOMPARE(screen.deviceFilter(), std::nullopt);
    QCOMPARE(timesOf(screen).size(), 4);
}

// Covers how a row puts its lines together: what serves as the title when a run has no name, and
// which line goes once a device filter makes it needless.
void TestResultsScreen::listsUntitledRun()
{
    QTemporaryDir folder;
    writeReports(folder.path(), {{AnalyzeMode::sweep, at(2025, 3, 7, 9, 5), "Motor A"},
                                 {AnalyzeMode::kv, at(2025, 3, 7, 11, 0), "Motor A", "Spare"}});
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    // One device: no device row.
    QVERIFY(!screen.filterCard().deviceRowShown());

    const Row untitled = rowAt(screen, QStringLiteral("09:05"));
    QVERIFY(untitled);
    const QStringList lines = untitled.lines();
    QCOMPARE(lines.size(), 4);
    // With no name given, the device stands in the title's place. The 11:00 run shows its own name
    // on this line.
    QCOMPARE(lines.at(1), QStringLiteral("Motor A"));
    QCOMPARE(lines.at(2), QStringLiteral("Static Throttle Sweep"));
    // The length of the run is kept on one line.
    QVERIFY2(lines.at(3).endsWith(QStringLiteral(" · Samples: 40 · 3.9\u00A0s")),
             qPrintable(lines.at(3)));
    QVERIFY(untitled.completedShown());
    QVERIFY(untitled.chevronShown());
    QCOMPARE(rowAt(screen, QStringLiteral("11:00")).lines().at(1), QStringLiteral("Spare"));

    // With a device filter the title names the test instead, and the second line goes.
    screen.setDeviceFilter(QStringLiteral("Motor A"));
    const QStringList filtered = rowAt(screen, QStringLiteral("09:05")).lines();
    QCOMPARE(filtered.size(), 3);
    QCOMPARE(filtered.at(1), QStringLiteral("Static Throttle Sweep"));

    QSignalSpy chosen(&screen, &ResultsScreen::reportChosen);
    rowAt(screen, QStringLiteral("09:05")).click();
    QCOMPARE(chosen.size(), 1);
    // The mode tells the two runs apart: the row at 09:05 is the sweep, the one at 11:00 the KV
    // run.
    QCOMPARE(chosen.front().front().value<StoredRun>()->mode(), AnalyzeMode::sweep);
}

// The list works from summaries alone, and a run's samples are read from its file when it is
// opened. This follows one report through that: the click, the wait, the page, and then a click on
// a report whose file is gone.
void TestResultsScreen::opensAReportFromItsSummary()
{
    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    // As the window has it: the folder read, and runs opened, away from the event loop.
    corvane::testing::WindowRig rig({}, folder.path(), FileWriter::standard(),
                                    ReportsReading::inBackground);
    AppState& state = rig.app.state();
    QSignalSpy read(&state, &AppState::reportsReset);
    // Runs the event loop until the reports have arrived, for at most ten seconds. The screen is
    // built after this, so that it starts with a full list.
    QVERIFY(read.wait(10'000));
    ResultsScreen screen(rig.context);
    QSignalSpy chosen(&screen, &ResultsScreen::reportChosen);

    const Row sweep = rowAt(screen, QStringLiteral("09:05"));
    QVERIFY(sweep);
    // The list is newest first and the state oldest first, so the row has to be mapped before it
    // can index runs(). The 09:05 sweep is row 3 of the list and run 0 of the state.
    const ListedReport listed =
        state.runs().at(size_t(screen.listedReports().mapToSource(sweep.index).row()));
    // Only the summary is in memory at this point. Were the whole run held already, the click
    // would not show the wait that the next checks look for.
    QVERIFY(!state.heldRun(*listed));
    sweep.click();
    // Its samples are on their way from the file: no page yet, and the pointer says so.
    QVERIFY(screen.isOpening());
    QCOMPARE(chosen.size(), 0);
    QVERIFY(!rig.pages.top());

    // Carries the pending file work to its end, the delivery of the run included. Until then the
    // screen counts as opening and nothing has been chosen.
    state.finishFileWork();
    QVERIFY(!screen.isOpening());
    QCOMPARE(chosen.size(), 1);
    auto* page = qobject_cast<ReportScreen*>(rig.pages.top());
    QVERIFY(page);
    // The run as the list held it before it kept summaries: its file read whole.
    const std::optional<AnalysisRun> whole =
        ReportFileReader::read(
            QFile::encodeName(QDir(folder.path()).filePath("r0.json")).toStdString())
            .run;
    QVERIFY(whole);
    const AnalysisRun& expected = *whole;
    // The run on the page is compared as a whole with one read directly from r0.json, samples
    // included, so nothing may be lost between the summary and the page.
    QCOMPARE(*page->run(), expected);
    // The page's findings are the figures the run gives read whole, and the list's summary
    // had them too.
    const std::vector<RunFigure> figures = RunAnalysis::of(expected).allFigures();
    // The summary was made when the folder was read, without the samples being kept. Its figures
    // must still equal those worked out from the full run.
    QCOMPARE(listed->figures(), figures);
    // The findings are gathered as the texts of all labels in the card. Each figure must be among
    // them, whatever their order and whatever else the card says.
    QStringList shown;
    for (const QLabel* label : page->findingsCard()->findChildren<QLabel*>())
        shown.append(label->text());
    for (const RunFigure& figure : figures)
        QVERIFY2(shown.contains(figure.display), qPrintable(figure.display));

    // A file gone behind the application's back opens no page.
    QVERIFY(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("r1.json"))));
    // Has to come before the click that causes the warning. It also makes the warning required: Qt
    // Test fails the test if the message never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ReportStore: cannot open ")));
    // r1.json is the 14:30 run. Its row stays in the list, as nothing has told the application
    // that the file is gone.
    rowAt(screen, QStringLiteral("14:30")).click();
    state.finishFileWork();
    QVERIFY(!screen.isOpening());
    // Still the one report from before: a failed read ends the wait without choosing anything.
    QCOMPARE(chosen.size(), 1);
}

void TestResultsScreen::aRunCutShortWearsItsReason_data()
{
    QTest::addColumn<RunEndReason>("reason");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("limit") << RunEndReason::limitCut << "Limit cut"
                           << "Отсечка по пределу";
    QTest::newRow("bench's limit") << RunEndReason::benchLimitCut << "Cut by bench"
                                   << "Отсечка стендом";
    QTest::newRow("fault") << RunEndReason::benchFault << "Bench fault"
                           << "Неисправность стенда";
    QTest::newRow("throttle") << RunEndReason::benchRefusedThrottle << "Throttle refused"
                              << "Газ отклонён";
}

// The reason given to a run shows as a badge in its row. The second run has no reason and so
// serves as the check that a completed run wears none.
void TestResultsScreen::aRunCutShortWearsItsReason()
{
    QFETCH(RunEndReason, reason);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QTemporaryDir folder;
    writeReports(folder.path(),
                 {{AnalyzeMode::sweep, at(2025, 3, 7, 9, 5), "Motor A", {}, 1.0, reason},
                  {AnalyzeMode::sweep, at(2025, 3, 7, 11, 0), "Motor A"}});
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    const Row cut = rowAt(screen, QStringLiteral("09:05"));
    QVERIFY(cut);
    // Wrapped in an optional because QCOMPARE wants the same type on both sides, and an absent
    // badge is different from an empty one.
    QCOMPARE(cut.endBadge(), std::optional(english));
    QVERIFY(!cut.completedShown());
    QCOMPARE(rowAt(screen, QStringLiteral("11:00")).endBadge(), std::nullopt);

    // The language changes under a screen already built. The badge must be in the new one without
    // the screen being made again.
    rig.language.set(S::russian());
    QCOMPARE(rowAt(screen, QStringLiteral("09:05")).endBadge(), std::optional(russian));
}

void TestResultsScreen::theLogSpansTheStartTimes_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QDateTime>("newest");
    QTest::addColumn<QDateTime>("oldest");
    // The stored runs started from 7 Mar 2025, 09:05 to 8 Mar 2025, 10:00; one more is
    // recorded at the clock's time.
    QTest::newRow("clock after the stored runs")
        << at(2025, 6, 1, 10, 0) << at(2025, 6, 1, 10, 0) << at(2025, 3, 7, 9, 5);
    // Listed last, the new run started first.
    QTest::newRow("clock behind the stored runs")
        << at(2024, 6, 1, 10, 0) << at(2025, 3, 8, 10, 0) << at(2024, 6, 1, 10, 0);
}

// The card's newest and oldest must come from the start times and not from the order in which runs
// were filed; a bench computer's clock can be behind when a run is recorded.
void TestResultsScreen::theLogSpansTheStartTimes()
{
    QFETCH(QDateTime, clock);
    QFETCH(QDateTime, newest);
    QFETCH(QDateTime, oldest);
    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    ArchiveRig rig(folder.path());
    // Set before the run starts, so that the run takes its start time from this clock.
    rig.app.clock.setWallTime(clock);
    QVERIFY(rig.app.connect());
    ResultsScreen screen(rig.context);

    AppState& state = rig.app.state();
    state.startManualRun();
    rig.app.run(1'000);
    state.stopAnalysis();
    QCOMPARE(state.runs().size(), size_t(5));

    const S& s = S::english();
    const auto facts = screen.summaryCard().facts();
    // Facts 2 and 3 are the newest and the oldest start. With the clock behind, the run of 2024 is
    // last in runs() but must appear as the oldest, while 8 March 2025 stays the newest.
    QCOMPARE(facts.at(2), (QPair<QString, QString>{resultsNewest(s), formatStamp(s, newest)}));
    QCOMPARE(facts.at(3), (QPair<QString, QString>{resultsOldest(s), formatStamp(s, oldest)}));
}

void TestResultsScreen::groupsByLocalDay_data()
{
    // Each row brings the contents of its own folder, listed oldest first. The expected texts are
    // newest first, as the screen shows them.
    QTest::addColumn<QList<Stored>>("runs");
    QTest::addColumn<QStringList>("subtitles");
    QTest::addColumn<QStringList>("times");

    // The test runs in Berlin's time: CET, CEST from 30 Mar 2025 02:00, CET again from
    // 26 Oct 2025 03:00.
    QTest::newRow("across midnight")
        << QList<Stored>{{AnalyzeMode::sweep, at(2025, 3, 7, 23, 50), "Motor A"},
                         {AnalyzeMode::sweep, at(2025, 3, 8, 0, 10), "Motor A"}}
        << QStringList{"1 report · 8 Mar 2025", "1 report · 7 Mar 2025"}
        << QStringList{"00:10", "23:50"};
    // 00:30 here is still the 29th in UTC; 01:30 and 03:30 are an hour apart that day.
    QTest::newRow("clocks go forward")
        << QList<Stored>{{AnalyzeMode::sweep, at(2025, 3, 29, 23, 30), "Motor A"},
                         {AnalyzeMode::sweep, at(2025, 3, 30, 0, 30), "Motor A"},
                         {AnalyzeMode::sweep, at(2025, 3, 30, 3, 30), "Motor A"},
                         {AnalyzeMode::sweep, at(2025, 3, 30, 23, 45), "Motor A"}}
        << QStringList{"3 reports · 30 Mar 2025", "1 report · 29 Mar 2025"}
        << QStringList{"23:45", "03:30", "00:30", "23:30"};
    // A 25-hour day: its first and last minutes are still one day.
    QTest::newRow("clocks go back")
        << QList<Stored>{{AnalyzeMode::sweep, at(2025, 10, 26, 0, 5), "Motor A"},
                         {AnalyzeMode::sweep, at(2025, 10, 26, 23, 55), "Motor A"},
                         {AnalyzeMode::sweep, at(2025, 10, 27, 0, 5), "Motor A"}}
        << QStringList{"1 report · 27 Oct 2025", "2 reports · 26 Oct 2025"}
        << QStringList{"00:05", "23:55", "00:05"};
}

void TestResultsScreen::groupsByLocalDay()
{
    QFETCH(QList<Stored>, runs);
    QFETCH(QStringList, subtitles);
    QFETCH(QStringList, times);

    QTemporaryDir folder;
    writeReports(folder.path(), runs);
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);

    // The headings give the days and their sizes, the times the order inside them. Both are needed
    // where clocks repeat: in the last row 00:05 appears twice, once for each of two days.
    QCOMPARE(daySubtitlesOf(screen), subtitles);
    QCOMPARE(timesOf(screen), times);
}

void TestResultsScreen::picksTwoToCompare_data()
{
    // Both rows expect the same outcome, as the comparison goes by start time and not by the order
    // of picking.
    QTest::addColumn<QStringList>("order");

    QTest::newRow("older picked first") << QStringList{"09:05", "08:00"};
    QTest::newRow("newer picked first") << QStringList{"08:00", "09:05"};
}

// Takes the comparison through its whole course: open, refused for mixed tests, ready, sent,
// emptied by a filter, cancelled. The picks carry letters in the order picked, while the runs sent
// out are in start order.
void TestResultsScreen::picksTwoToCompare()
{
    QFETCH(QStringList, order);

    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    QSignalSpy compared(&screen, &ResultsScreen::comparisonChosen);
    QSignalSpy opened(&screen, &ResultsScreen::reportChosen);

    screen.filterCard().compareButton()->click();
    QVERIFY(screen.isComparing());
    // Asked relative to the screen, which is not shown in this test.
    QVERIFY(screen.compareBar().isVisibleTo(&screen));
    QVERIFY(!screen.filterCard().compareButton()->isVisibleTo(&screen));
    QCOMPARE(screen.compareBar().picksText(), QStringLiteral("Comparing"));
    QCOMPARE(screen.compareBar().issueText(), QStringLiteral("Pick 2 more reports to compare."));

    // A run of another test among the picks keeps the comparison closed, however many.
    rowAt(screen, QStringLiteral("14:30")).click();
    // The KV run is A and this sweep is B. With exactly two picks of different tests the bar has a
    // wording of its own; the third pick below changes it.
    rowAt(screen, order.at(0)).click();
    QCOMPARE(screen.compareBar().issueText(),
             QStringLiteral("Two runs of different tests measure different things. Pick two of "
                            "the same test."));
    QVERIFY(!screen.compareBar().compareButton()->isEnabled());
    rowAt(screen, order.at(1)).click();
    QCOMPARE(screen.compareBar().issueText(),
             QStringLiteral("Runs of different tests measure different things. Pick runs of one "
                            "test only."));
    // The letter is the place among the picks: the KV run came first and is A, the second sweep
    // came third and is C.
    QCOMPARE(rowAt(screen, QStringLiteral("14:30")).pickText(), QStringLiteral("A"));
    QCOMPARE(rowAt(screen, order.at(1)).pickText(), QStringLiteral("C"));
    QVERIFY(!screen.compareBar().compareButton()->isEnabled());

    // Unpicking it leaves the two sweeps, A and B in the order picked.
    rowAt(screen, QStringLiteral("14:30")).click();
    QCOMPARE(rowAt(screen, QStringLiteral("14:30")).pickText(), QString());
    // The letters close up when a pick goes. This sweep was B and becomes A, and the other goes
    // from C to B.
    QCOMPARE(rowAt(screen, order.at(0)).pickText(), QStringLiteral("A"));
    QCOMPARE(rowAt(screen, order.at(1)).pickText(), QStringLiteral("B"));
    QCOMPARE(screen.compareBar().issueText(), QStringLiteral("Ready to compare."));
    QVERIFY(!rowAt(screen, order.at(0)).chevronShown());
    // Enter on a row has picked or unpicked it each time; while comparing, it must not open the
    // report as well.
    QCOMPARE(opened.size(), 0);

    screen.compareBar().compareButton()->click();
    QCOMPARE(compared.size(), 1);
    const auto runs = compared.front().at(0).value<std::vector<StoredRun>>();
    QCOMPARE(runs.size(), size_t(2));
    // The run of 7 March is first in both data rows, although in one of them it was picked as B.
    QCOMPARE(runs[0]->startTime(), at(2025, 3, 7, 9, 5));
    QCOMPARE(runs[1]->startTime(), at(2025, 3, 8, 8, 0));

    // Unpicking B leaves A waiting for one more; a filter change empties the picks.
    rowAt(screen, order.at(1)).click();
    QCOMPARE(screen.compareBar().issueText(), QStringLiteral("Pick 1 more report to compare."));
    // The pick that remains is a sweep and would still be listed under this filter. It goes all
    // the same: a change of filter empties the folder's picks without looking at which rows stay.
    screen.setModeFilter(AnalyzeMode::sweep);
    QVERIFY(screen.picks().isEmpty());
    screen.compareBar().cancelButton()->click();
    QVERIFY(!screen.isComparing());
    QVERIFY(rowAt(screen, QStringLiteral("08:00")).chevronShown());
}

// Works on ReportPicks alone, with no screen and no application, and covers the rules that decide
// whether a set of picks may be compared.
void TestResultsScreen::refusesPicksOfDifferentTests()
{
    ReportPicks picks;
    const auto sweep = std::make_shared<const RunSummary>(
        RunSummary::of(runOf({AnalyzeMode::sweep, at(2025, 3, 7, 9, 5), "Motor A"})));
    const auto kv = std::make_shared<const RunSummary>(
        RunSummary::of(runOf({AnalyzeMode::kv, at(2025, 3, 6, 9, 5), "Motor A"})));
    picks.toggle(sweep);
    picks.toggle(kv);
    QCOMPARE(picks.issue(), ReportPicks::Issue::differentTests);
    // There is no order to give while an issue stands, so the result is empty and not a partial
    // list.
    QVERIFY(!picks.inStartOrder());
    // Toggling a run that is already picked takes it out again, which leaves one sweep and one
    // more to pick.
    picks.toggle(kv);
    QCOMPARE(picks.issue(), ReportPicks::Issue::pickMore);
    QCOMPARE(picks.missing(), 1);

    // An archived run is of its test by the kind's stored name.
    ArchivedRun archivedKv = FakeRunArchive::runs(1).front();
    // An archived run has no AnalyzeMode, only the name of its test as text. The name is taken
    // from the same function that names the kinds, so the two cannot drift apart in this test.
    archivedKv.program = analyzeModeName(AnalyzeMode::kv);
    picks.toggle(archivedKv);
    QCOMPARE(picks.issue(), ReportPicks::Issue::differentTests);
    // The KV run leaves first, so that the archived sweep joins the folder's sweep alone. One run
    // from each source is then enough for a comparison.
    picks.toggle(archivedKv);
    ArchivedRun archivedSweep = archivedKv;
    archivedSweep.program = analyzeModeName(AnalyzeMode::sweep);
    picks.toggle(archivedSweep);
    QCOMPARE(picks.issue(), ReportPicks::Issue::none);
}

// Six runs are the most a comparison takes. One more does not get refused: it pushes out the
// earliest pick, and the others move up by one place.
void TestResultsScreen::aSeventhPickDropsTheFirst()
{
    ReportPicks picks;
    // Seven sweeps, picked newest first: a day apart, the first pick the latest.
    std::vector<ListedReport> sweeps;
    // Counts down, so sweeps[0] is of 7 March and sweeps[6] of 1 March. Picking order and start
    // order are thus opposite, and a mix-up of the two would show.
    for (int day = 7; day >= 1; --day)
        sweeps.push_back(std::make_shared<const RunSummary>(
            RunSummary::of(runOf({AnalyzeMode::sweep, at(2025, 3, day, 9, 5), "Motor A"}))));
    for (size_t i = 0; i < 6; ++i) {
        picks.toggle(sweeps[i]);
        QCOMPARE(picks.runs().size(), i + 1);
    }
    QCOMPARE(picks.issue(), ReportPicks::Issue::none);
    QCOMPARE(picks.missing(), 0);
    // Positions count from 0, so the sixth pick is at 5.
    QCOMPARE(picks.positionOf(PickedRun::folderKey(*sweeps[5])), std::optional(5));

    picks.toggle(sweeps[6]);
    QCOMPARE(picks.runs().size(), size_t(6));
    QCOMPARE(picks.positionOf(PickedRun::folderKey(*sweeps[0])), std::nullopt);
    // What was second is now first: sweeps[1] moves from 1 to 0, and the new sweeps[6] takes the
    // place at 5.
    QCOMPARE(picks.positionOf(PickedRun::folderKey(*sweeps[1])), std::optional(0));
    QCOMPARE(picks.positionOf(PickedRun::folderKey(*sweeps[6])), std::optional(5));

    // The comparison opens with the run that started first first.
    const std::optional<std::vector<PickedRun>> runs = picks.inStartOrder();
    QVERIFY(runs);
    QCOMPARE(runs->size(), size_t(6));
    // Of the six left, sweeps[6] of 1 March started first and sweeps[1] of 6 March last. sweeps[0]
    // of 7 March is no longer among them.
    QCOMPARE(runs->front().key(), PickedRun::folderKey(*sweeps[6]));
    QCOMPARE(runs->back().key(), PickedRun::folderKey(*sweeps[1]));
}

void TestResultsScreen::aSeventhPickDropsTheFirstAcrossSources_data()
{
    // Needs seven letters, as the test reads one for each pick. The first letter is the source of
    // the run that has to drop out.
    QTest::addColumn<QString>("sources");
    // Which list each of the seven picks comes from, in the order picked: f the folder, a the
    // archive.
    QTest::newRow("an archived first pick") << "afffffa";
    QTest::newRow("a folder first pick") << "faaaaaf";
    QTest::newRow("by turns") << "fafafaf";
}

// The limit of six counts the picks of both sources together, and the one dropped is the earliest,
// wherever it came from.
void TestResultsScreen::aSeventhPickDropsTheFirstAcrossSources()
{
    QFETCH(QString, sources);

    // Seven sweeps a day apart, picked newest first; an archived one shares its start with
    // the folder's of that day, and so is told apart by where it was picked.
    std::vector<PickedRun> made;
    std::vector<ArchivedRun> archived = FakeRunArchive::runs(7);
    for (int i = 0; i < 7; ++i) {
        // The first pick is of 7 March and the seventh of 1 March, so start order is again the
        // reverse of picking order.
        const QDateTime start = at(2025, 3, 7 - i, 9, 5);
        if (sources.at(i) == QLatin1Char('f')) {
            made.emplace_back(std::make_shared<const RunSummary>(
                RunSummary::of(runOf({AnalyzeMode::sweep, start, "Motor A"}))));
        } else {
            // The same moment as the folder's run of that day would have, but held in UTC.
            archived[size_t(i)].start = start.toUTC();
            made.emplace_back(archived[size_t(i)]);
        }
    }
    ReportPicks picks;
    for (const PickedRun& pick : made)
        picks.toggle(pick);

    QCOMPARE(picks.runs().size(), size_t(ReportPicks::most));
    QCOMPARE(picks.positionOf(made[0].key()), std::nullopt);
    // With made[0] gone, each of the others is one place lower: made[1] at 0, up to made[6] at 5.
    for (int i = 1; i < 7; ++i)
        QCOMPARE(picks.positionOf(made[size_t(i)].key()), std::optional(i - 1));
    const std::optional<std::vector<PickedRun>> runs = picks.inStartOrder();
    QVERIFY(runs);
    QCOMPARE(runs->front().key(), made[6].key());
    QCOMPARE(runs->back().key(), made[1].key());
    // Date-times are equal when they mean the same moment, so this holds for a folder run in local
    // time and for an archived one in UTC.
    QCOMPARE(runs->back().startTime(), at(2025, 3, 6, 9, 5));
}

namespace {

// A folder holding fourRuns() and a third sweep, the oldest run.
struct MixedFolder {
    // Earlier than each of the fourRuns(), so the archived run must come first in a comparison
    // even when it was picked last.
    static QDateTime archivedStart() { return at(2025, 3, 6, 16, 45); }
    static QList<Stored> runs()
    {
        QList<Stored> runs = fourRuns();
        // Added at the end, so that tests can reach it as runs().back(). Its device occurs nowhere
        // else, which makes the run easy to recognise.
        runs.append({AnalyzeMode::sweep, archivedStart(), QStringLiteral("Motor C"), {}, 0.8});
        return runs;
    }

    MixedFolder() { writeReports(dir.path(), runs()); }

    QTemporaryDir dir;
};

// The application on that folder, its third sweep moved to the archive.
struct MixedSourcesRig : MixedFolder, ArchiveRig {
    // The order of the bases matters. MixedFolder is built first, so the files are written before
    // the application of ArchiveRig reads them, and the folder is removed only after that
    // application is gone.
    MixedSourcesRig() : ArchiveRig(dir.path())
    {
        AppState& state = app.state();
        // Goes through a copy of the list, because moving a run to the archive takes it out of
        // state.runs() during the loop.
        for (const ListedReport& listed : std::vector<ListedReport>(state.runs())) {
            if (listed->startTime() == archivedStart())
                state.moveToArchive(*listed);
        }
    }
};

// Takes run `id` out of the archive's file behind the program's back, as a lab's cleanup would.
bool forgetArchived(const ArchiveLocation& where, qint64 id)
{
    // Stays false unless the archive opens and both deletions run, so a test can stop when its
    // setup did not work.
    bool done = false;
    {
        // A connection under its own name leaves the program's connections alone. The inner block
        // ends the life of the connection and its query before removeDatabase is called, which Qt
        // requires.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cleanup"));
        db.setDatabaseName(where.sqlitePath);
        QSqlQuery query(db);
        // The steps stop at the first failure. The stored report goes before the run it points to
        // by run_id, so no report is left without its run in between.
        done = db.open() &&
               query.exec(QStringLiteral("DELETE FROM run_reports WHERE run_id = %1").arg(id)) &&
               query.exec(QStringLiteral("DELETE FROM runs WHERE id = %1").arg(id));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cleanup"));
    return done;
}

// Chooses the archive's row `row` with the mouse.
void clickArchived(ResultsScreen& screen, int row)
{
    // The click goes to a place on the viewport, so the screen must have a size and be shown
    // first. visualRect answers in the viewport's coordinates, which is why the viewport gets the
    // event and not the list.
    QListView& list = screen.archiveView().list();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(screen.archiveView().runs().index(row)).center());
}

} // namespace

// Follows one set of picks across both lists: two from the folder, one from the archive, back to
// the folder, and on to the page that compares all three.
void TestResultsScreen::picksFromTheFolderAndTheArchiveCompareTogether()
{
    MixedSourcesRig rig;
    ResultsScreen screen(rig.context);
    // clickArchived below depends on a laid-out list.
    screen.resize(1000, 800);
    screen.show();
    // Five reports were written, and one has moved to the archive.
    QCOMPARE(screen.listedReports().rowCount(), 4);
    QSignalSpy compared(&screen, &ResultsScreen::comparisonChosen);

    screen.filterCard().compareButton()->click();
    rowAt(screen, QStringLiteral("08:00")).click();
    rowAt(screen, QStringLiteral("09:05")).click();
    QTest::mouseClick(&screen.archiveChoice(), Qt::LeftButton);
    // The bar and the picks go along to the archive.
    QVERIFY(screen.isComparing());
    QVERIFY(screen.compareBar().isVisibleTo(&screen));
    // While a comparison is being picked the shared bar has the controls, so the archive's own
    // button to start one is out of the way.
    QVERIFY(!screen.archiveView().compareButton().isVisibleTo(&screen));
    QCOMPARE(screen.archiveView().runs().rowCount(), 1);
    const ArchivedRunDelegate& marks = screen.archiveView().delegate();
    QCOMPARE(marks.pickTextOf(screen.archiveView().runs().index(0)), QString());
    clickArchived(screen, 0);
    // The letters run on across the sources: A and B were given in the folder, so the first
    // archived pick is C.
    QCOMPARE(marks.pickTextOf(screen.archiveView().runs().index(0)), QStringLiteral("C"));
    QCOMPARE(screen.picks().runs().size(), size_t(3));
    // In the bar an archived pick is named with its start time, so it can be told from the
    // folder's runs while the folder is on view.
    const QString archivedStamp = formatStamp(S::english(), MixedSourcesRig::archivedStart());
    QVERIFY2(
        screen.compareBar().picksText().endsWith(resultsArchivedPick(S::english(), archivedStamp)),
        qPrintable(screen.compareBar().picksText()));
    QCOMPARE(screen.compareBar().issueText(), QStringLiteral("Ready to compare."));

    // Back in the folder the picks are as they were, the archived one among them.
    QTest::mouseClick(&screen.folderChoice(), Qt::LeftButton);
    QVERIFY(screen.compareBar().isVisibleTo(&screen));
    QCOMPARE(rowAt(screen, QStringLiteral("08:00")).pickText(), QStringLiteral("A"));
    QCOMPARE(rowAt(screen, QStringLiteral("09:05")).pickText(), QStringLiteral("B"));
    screen.compareBar().compareButton()->click();

    QCOMPARE(compared.size(), 1);
    const auto runs = compared.front().at(0).value<std::vector<StoredRun>>();
    QCOMPARE(runs.size(), size_t(3));
    // The archived run, read from the archive with its samples, started first.
    QCOMPARE(runs[0]->startTime(), MixedSourcesRig::archivedStart());
    QCOMPARE(runs[0]->deviceLabel(), QStringLiteral("Motor C"));
    // Compared with the run as it was first written. An archive row alone could give the start and
    // the device, but not the samples.
    QCOMPARE(runs[0]->samples().count(), runOf(MixedSourcesRig::runs().back()).samples().count());
    // Picked as 8, 7 and 6 March, sent as 6, 7 and 8 March.
    QCOMPARE(runs[1]->startTime(), at(2025, 3, 7, 9, 5));
    QCOMPARE(runs[2]->startTime(), at(2025, 3, 8, 8, 0));
    auto* page = qobject_cast<RunSetScreen*>(rig.pages.top());
    QVERIFY(page);
    QCOMPARE(page->runs().size(), size_t(3));
    QCOMPARE(page->runs().run(0).startTime(), MixedSourcesRig::archivedStart());

    // A filter of the folder lets go of the folder's picks only.
    screen.setModeFilter(AnalyzeMode::sweep);
    // Three picks become one: the two folder runs go, though both are sweeps, and the archived one
    // stays because this filter does not apply to its list.
    QCOMPARE(screen.picks().runs().size(), size_t(1));
    QVERIFY(screen.picks().runs().front().archivedRun());
}

// An archived pick is known by its number in one archive. When the location changes, that number
// means another run or none, so such picks have to go, while those from the folder stay.
void TestResultsScreen::archivedPicksLeaveWithTheirArchive()
{
    MixedSourcesRig rig;
    ResultsScreen screen(rig.context);
    screen.resize(1000, 800);
    screen.show();
    screen.setComparing(true);
    rowAt(screen, QStringLiteral("08:00")).click();
    screen.showArchive(true);
    clickArchived(screen, 0);
    QCOMPARE(screen.picks().runs().size(), size_t(2));

    // Another archive numbers its runs anew: its run 1 is not the one picked.
    QTemporaryDir elsewhere;
    ArchiveKeeper& keeper = rig.app.state().archiveKeeper();
    // A new file in another folder, so the keeper turns to an archive that has none of the earlier
    // runs.
    keeper.setLocation(ArchiveLocation::parse("sqlite:" + elsewhere.filePath("other.sqlite")));
    keeper.check();
    QCOMPARE(screen.picks().runs().size(), size_t(1));
    // The pick left over is the 08:00 sweep, which never depended on the archive.
    QVERIFY(screen.picks().runs().front().folderRun());
    QCOMPARE(screen.compareBar().issueText(), QStringLiteral("Pick 1 more report to compare."));
}

// Deleting all has to remove the finished reports and nothing else in the folder: an exported
// table and the journal of a run in progress stay. It must also do nothing until the operator has
// confirmed.
void TestResultsScreen::deletesAllAfterAsking()
{
    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    // A table the operator exported sits beside the report it came from.
    QFile table(QDir(folder.path()).filePath(QStringLiteral("r0.csv")));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("time,thrust\n");
    // Closed here so that the table is on disk before the application starts.
    table.close();
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);

    // A run being recorded keeps its journal through it all.
    QVERIFY(rig.app.connect());
    QVERIFY(rig.app.arm());
    rig.app.state().startManualRun();
    rig.app.run(300);
    // Lists the folder anew at each call. The pattern for reports, *.json, has to match a whole
    // name, so it does not take in the .jsonl journals and the counts stay apart.
    const auto journals = [&] {
        return QDir(folder.path()).entryList({QStringLiteral("*.jsonl")}, QDir::Files);
    };
    QCOMPARE(journals().size(), 1);

    screen.summaryCard().deleteAllButton()->click();
    QVERIFY(screen.question());
    QCOMPARE(screen.question()->title(), QStringLiteral("Delete every report?"));
    // The question speaks of four: the run still being recorded is not a report yet and is not
    // counted.
    QVERIFY(screen.question()->text().startsWith(QStringLiteral("All 4 reports go")));
    // The safe answer must leave both the list and the files as they were, so the next two checks
    // look at memory and at disk.
    screen.question()->safeButton().click();
    QCOMPARE(rig.app.state().runs().size(), size_t(4));
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 4);

    screen.summaryCard().deleteAllButton()->click();
    // The first question was answered, so a second click has to ask again.
    QVERIFY(screen.question());
    screen.question()->dangerButton().click();
    QVERIFY(rig.app.state().runs().empty());
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.json")}, QDir::Files), QStringList());
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.csv")}, QDir::Files),
             QStringList{QStringLiteral("r0.csv")});
    QCOMPARE(journals().size(), 1);
    // The run in progress is not in the list, so the screen counts as empty even while the bench
    // is recording.
    QVERIFY(screen.isEmptyShown());

    // Ends the recording before the rig and its folder are taken down. The probe holds the task
    // while the bench runs on.
    TaskProbe<void> disarming(rig.app.state().disarm());
    rig.app.run(500);
}

// Hiding and showing the screen stands for a change of tab. The folder is looked at again when the
// screen comes back, so both its loss and its return are noticed then.
void TestResultsScreen::warnsWhenFolderCannotBeRead()
{
    QTemporaryDir parent;
    const QString path = QDir(parent.path()).filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(path));
    writeReports(path, fourRuns());
    ArchiveRig rig(path);
    ResultsScreen screen(rig.context);
    screen.show();
    QVERIFY(!screen.folderNote().isVisibleTo(&screen));

    // Gone while the window was on another tab: coming back says so and keeps the list.
    screen.hide();
    QVERIFY(QDir(path).removeRecursively());
    screen.show();
    QVERIFY(screen.folderNote().isVisibleTo(&screen));
    QCOMPARE(screen.folderNote().tone(), NoteTone::warning);
    QVERIFY(screen.folderNote().text().contains(path));
    // The runs already listed stay, although their files are gone; the note tells the operator why
    // the list may be out of date.
    QCOMPARE(timesOf(screen).size(), 4);

    screen.hide();
    // The new folder is empty. The note goes all the same, as it is about whether the folder can
    // be read and not about what is in it.
    QVERIFY(QDir().mkpath(path));
    screen.show();
    QVERIFY(!screen.folderNote().isVisibleTo(&screen));
}

void TestResultsScreen::speaksRussian()
{
    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    // The filter is held as the text shown for a run without a profile, which makes it depend on
    // the language. This is the case the change below has to carry over.
    screen.setDeviceFilter(S::english().reportNoDevice());
    QCOMPARE(timesOf(screen), QStringList{QStringLiteral("10:00")});

    rig.language.set(S::russian());
    const S& ru = S::russian();
    // The run without a profile stays listed under the Russian name for that.
    QCOMPARE(screen.deviceFilter(), ru.reportNoDevice());
    QCOMPARE(timesOf(screen), QStringList{QStringLiteral("10:00")});
    // Taken away so that the counts below cover all four runs.
    screen.setDeviceFilter(std::nullopt);

    QCOMPARE(screen.filterCard().title(), QStringLiteral("Отчёты"));
    QCOMPARE(chipTexts(screen.filterCard().testChips()).front(), QStringLiteral("Все тесты*"));
    QCOMPARE(screen.summaryCard().title(), QStringLiteral("Архив"));
    const auto facts = screen.summaryCard().facts();
    // Three tests, as two of the four reports are sweeps. Russian nouns change with the number, so
    // the whole phrase is compared.
    QCOMPARE(facts.at(0), (QPair<QString, QString>{"4 отчёта", "3 теста"}));
    QCOMPARE(facts.at(1).first, QStringLiteral("Испытано устройств"));
    QCOMPARE(daySubtitlesOf(screen).front(),
             QStringLiteral("2 отчёта · ") + formatDate(ru, at(2025, 3, 8, 8, 0)));
    QVERIFY(rowAt(screen, QStringLiteral("09:05"))
                .lines()
                .back()
                .contains(QStringLiteral("Замеров: 40")));

    // The figure history writes its readings, in the value and in the note, in Russian units.
    screen.filterCard().testChips().at(1)->click();
    const FigureHistoryCard* history = screen.historyCard();
    QVERIFY(history);
    // With no rows, the loop below would check nothing and pass.
    QVERIFY(history->table().rowCount() > 0);
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (int row = 0; row < history->table().rowCount(); ++row) {
        const QStringList texts = history->table().rowTexts(row);
        for (const int column : {1, 2}) {
            // The C of °C is a Latin letter that stays in Russian text, so it is removed before
            // the search for units left in English.
            const QString text = QString(texts.at(column)).remove(QStringLiteral("°C"));
            QVERIFY2(!text.contains(latin), qPrintable(texts.join(QLatin1Char('|'))));
        }
    }
    screen.filterCard().testChips().front()->click();

    screen.setComparing(true);
    QCOMPARE(screen.compareBar().issueText(), ru.reportsPickMore(2));
    // The comparison above takes both sides from the catalogue; the literal word makes sure that
    // its text really is Russian.
    QVERIFY(screen.compareBar().issueText().startsWith(QStringLiteral("Выберите")));
}

// Written out instead of a Qt Test macro because the time zone has to be set before the
// application, or any date, is made.
int main(int argc, char** argv)
{
    // Day groups are local calendar days; Berlin changes its clocks twice a year.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the new value of TZ, which changing the environment alone does
    // not promise.
    tzset();
    QApplication app(argc, argv);
    TestResultsScreen test;
    return QTest::qExec(&test, argc, argv);
}

// Moves between the folder and the archive on one screen, with the archive's list kept up to date
// while it is on view, and opens an archived run on the same kind of page as a report.
void TestResultsScreen::theArchiveIsOneChoiceAway()
{
    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    ArchiveRig rig(folder.path());
    AppState& state = rig.app.state();
    // The named KV run leaves the folder for the archive; the rest stay.
    for (const ListedReport& listed : std::vector<ListedReport>(state.runs())) {
        if (listed->mode() == AnalyzeMode::kv)
            state.moveToArchive(*listed);
    }
    ResultsScreen screen(rig.context);
    screen.resize(1000, 800);
    screen.show();
    QVERIFY(!screen.isArchiveShown());
    QCOMPARE(screen.listedReports().rowCount(), 3);

    QTest::mouseClick(&screen.archiveChoice(), Qt::LeftButton);
    QVERIFY(screen.isArchiveShown());
    QVERIFY(screen.archiveChoice().isChecked());
    QVERIFY(!screen.folderChoice().isChecked());
    // Held by reference over the move below, so the same model has to take in the new run.
    const ArchivedRunsModel& archived = screen.archiveView().runs();
    QCOMPARE(archived.rowCount(), 1);
    QCOMPARE(archived.index(0).data().toString(), QStringLiteral("Spare motor"));

    // A report leaving the folder meanwhile shows up in the archive at once.
    const QDateTime firstSweep = at(2025, 3, 7, 9, 5);
    for (const ListedReport& listed : std::vector<ListedReport>(state.runs())) {
        if (listed->startTime() == firstSweep)
            state.moveToArchive(*listed);
    }
    QCOMPARE(archived.rowCount(), 2);
    // The KV run of 14:30 is newer than the sweep of 09:05 that just came in, so it keeps the top
    // row and the click below still lands on it.
    QCOMPARE(archived.index(0).data().toString(), QStringLiteral("Spare motor"));

    QListView& list = screen.archiveView().list();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(archived.index(0)).center());
    auto* page = qobject_cast<ReportScreen*>(rig.pages.top());
    QVERIFY(page);
    // The page knows the run by its archive number, which is how it differs from a page opened
    // from the folder.
    QCOMPARE(page->archiveId(), std::optional(archived.runAt(0).id));
    QCOMPARE(page->run()->name(), QStringLiteral("Spare motor"));
    // fourRuns()[1] is the KV run. An equal count of samples means that the run was read in full
    // and not just shown from its row in the list.
    QCOMPARE(page->run()->samples().count(), runOf(fourRuns()[1]).samples().count());

    QTest::mouseClick(&screen.folderChoice(), Qt::LeftButton);
    QVERIFY(!screen.isArchiveShown());
}

void TestResultsScreen::theArchiveIsThereWithAnEmptyFolder()
{
    QTemporaryDir folder;
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    screen.show();
    QVERIFY(screen.isEmptyShown());
    // The empty state fills in for the list only. The choice of the archive stays in reach, as
    // runs may be there when the folder has none.
    QVERIFY(screen.archiveChoice().isVisibleTo(&screen));
    QTest::mouseClick(&screen.archiveChoice(), Qt::LeftButton);
    QVERIFY(screen.archiveView().isVisibleTo(&screen));
    QCOMPARE(screen.archiveView().countText(), archiveNothingMatches(S::english()));
}

// An archive that cannot be opened is reported in its view, with the place named, and the list
// returns without the screen being built again.
void TestResultsScreen::anArchiveAwaySaysSoAndComesBack()
{
    QTemporaryDir folder;
    writeReports(folder.path(), fourRuns());
    ArchiveRig rig(folder.path());
    AppState& state = rig.app.state();
    state.moveToArchive(*state.runs().front());
    ArchiveKeeper& keeper = state.archiveKeeper();
    // Copied before the location changes, so that the test can go back to the archive that holds
    // the moved run.
    const ArchiveLocation there = keeper.location();
    // Where no file can be made: its folder is a file.
    QTemporaryDir elsewhere;
    QFile blocker(elsewhere.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // The path needs "file" to be a folder, but it is a plain file, so the database cannot be
    // created whoever runs the test.
    keeper.setLocation(ArchiveLocation::parse("sqlite:" + elsewhere.filePath("file/a.sqlite")));
    // Checked before the screen exists, so the screen meets an archive that is already away.
    keeper.check();
    ResultsScreen screen(rig.context);
    screen.show();

    screen.showArchive(true);
    QVERIFY(screen.archiveView().failureNote().isVisibleTo(&screen));
    QVERIFY(screen.archiveView().failureNote().text().contains(elsewhere.filePath("file")));

    // Back where it answers: the view asks it again once the keeper has said so.
    keeper.setLocation(there);
    keeper.check();
    // The answer comes after the event loop has turned, so the count is tried again for a while
    // instead of being compared once.
    QTRY_COMPARE(screen.archiveView().runs().rowCount(), 1);
    QVERIFY(!screen.archiveView().failureNote().isVisibleTo(&screen));
}

// An archived run can vanish between being picked and being compared. The comparison is then not
// sent, a notice names the run, the stale pick goes, and a second try works with what is left.
void TestResultsScreen::anArchivedPickThatLeftTheArchiveLeavesThePicks()
{
    MixedSourcesRig rig;
    auto* screen = new ResultsScreen(rig.context);
    NoticeMessenger messenger(rig.app.clock, S::english(), screen);
    // The messenger is the window here and shows the screen, so it gets the size that the mouse
    // click needs.
    messenger.resize(1000, 800);
    messenger.show();
    QSignalSpy compared(screen, &ResultsScreen::comparisonChosen);
    screen->setComparing(true);
    rowAt(*screen, QStringLiteral("08:00")).click();
    rowAt(*screen, QStringLiteral("09:05")).click();
    screen->showArchive(true);
    clickArchived(*screen, 0);
    // Read while the run is still listed; both the deletion and the expected notice need it.
    const qint64 id = screen->archiveView().runs().runAt(0).id;
    QVERIFY(forgetArchived(rig.app.state().archiveKeeper().location(), id));

    screen->compareBar().compareButton()->click();
    // The two folder sweeps would be enough to compare, but the set chosen was three, so nothing
    // goes out until the operator asks again.
    QCOMPARE(compared.size(), 0);
    QVERIFY(!screen->isOpening());
    const QList<Notice> notices = messenger.controller().notices();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.front().message,
             archiveRunUnreadable(S::english(), archiveRunGone(S::english(), id)));
    // The folder's two stay picked, and compare without it.
    QCOMPARE(screen->picks().runs().size(), size_t(2));
    QVERIFY(screen->picks().runs().front().folderRun());
    QVERIFY(screen->picks().runs().back().folderRun());
    screen->compareBar().compareButton()->click();
    QCOMPARE(compared.size(), 1);
}

// Picks from the folder are told apart by their files. Two files with equal contents are two rows,
// and picking one must leave the other unmarked.
void TestResultsScreen::copiesOfARunArePickedByTheirFiles()
{
    // The same run in two files, as a copy made by hand leaves it: two rows, two picks.
    QTemporaryDir folder;
    const Stored sweep{AnalyzeMode::sweep, at(2025, 3, 7, 9, 5), QStringLiteral("Motor A")};
    // The same run twice gives r0.json and r1.json with the same text.
    writeReports(folder.path(), {sweep, sweep});
    ArchiveRig rig(folder.path());
    ResultsScreen screen(rig.context);
    QCOMPARE(screen.listedReports().rowCount(), 2);
    screen.setComparing(true);
    // Finds rows by number, because rowAt goes by the clock time and would give the first of the
    // two each time.
    const auto rowOf = [&screen](int row) {
        return Row{screen, screen.listedReports().index(row, 0)};
    };

    rowOf(0).click();
    QCOMPARE(rowOf(0).pickText(), QStringLiteral("A"));
    // Were the pick known by the run's contents, this row would carry an A as well.
    QCOMPARE(rowOf(1).pickText(), QString());
    rowOf(1).click();
    QCOMPARE(rowOf(1).pickText(), QStringLiteral("B"));
    QCOMPARE(screen.picks().runs().size(), size_t(2));
}

#include "test_results_screen.moc"
