/*
 * Checks how the bench's two status words become a health summary, a one-line verdict and the
 * diagnostics page. The table tests feed raw words to BenchHealth::of and compare its lists and
 * counts, then pass the same kind of result to BenchVerdict for its wording. The page tests start
 * a virtual bench in a WindowRig, connect, open DiagnosticsScreen on the rig's page stack and read
 * back the flags and labels its cards hold. They also change the link and the language under an
 * open page.
 */
#include "l10n/s.h"
#include "protocol/analizer_status.h"
#include "protocol/manager_status.h"
#include "state/app_state.h"
#include "ui/controls/action_note.h"
#include "ui/controls/page_header.h"
#include "ui/controls/section_card.h"
#include "ui/screens/diagnostics/bench_health.h"
#include "ui/screens/diagnostics/bench_verdict.h"
#include "ui/screens/diagnostics/diagnostic_flag.h"
#include "ui/screens/diagnostics/diagnostics_screen.h"
#include "ui/theme/theme_fonts.h"
#include "window_rig.h"

#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using corvane::testing::TaskProbe;
using corvane::testing::WindowRig;

namespace {

using Flags = QList<std::pair<QString, FlagState>>;

// Keeps the order in which findChildren returns the flags, so a comparison with a full list also
// checks their sequence on the card.
Flags flagsOf(const SectionCard* card)
{
    Flags flags;
    for (const DiagnosticFlag* flag : card->findChildren<DiagnosticFlag*>())
        flags.append({flag->label(), flag->state()});
    return flags;
}

// Empty labels are dropped, so a match means the card really holds that text. Hidden labels are
// still included, because findChildren does not look at visibility.
QStringList textsOf(const SectionCard* card)
{
    QStringList texts;
    for (const QLabel* label : card->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

} // namespace

class TestDiagnostics : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the icon font is loaded by the time
    // theNewIconsAreInTheFont asks for it.
    void initTestCase() { ThemeFonts::load(); }

    // Nine manager items and eight analyzer items make up a full count of 17. The eight are five
    // start-up steps and three tasks. Items that are not expected in the bench's current mode
    // leave the count without becoming faults.
    void health_data()
    {
        QTest::addColumn<quint32>("manager");
        QTest::addColumn<quint32>("analizer");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("statusSeen");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("reporting");
        QTest::addColumn<bool>("analyzerRunning");
        QTest::addColumn<int>("managerItems");

        const quint32 tasks = AnalizerStatus::TaskBits;
        QTest::newRow("all but temperature reads: healthy, 9 + 8 reporting")
            << 0x1FFu << (tasks | 0x3C00u) << true << true << true << QStringList{} << QStringList{}
            << 17 << true << 9;
        // A start-up error hides the tasks even though their bits are set. Nine manager items,
        // plus the profile load and load cell steps that were reached, less the failed load cell,
        // give 10.
        QTest::newRow("load cell fails at start-up: 9 + 2 - 1")
            << 0x1FFu << (AnalizerStatus::Hx711Error | tasks) << true << true << true
            << QStringList{"Load cell"} << QStringList{} << 10 << true << 9;
        // Two error bits are set, but only the earliest failed step is a fault. No step before it
        // succeeded, so the count stays at the manager's 9.
        QTest::newRow("profile load outranks the later steps")
            << 0x1FFu << (AnalizerStatus::ProfileError | AnalizerStatus::DshotError) << true << true
            << true << QStringList{"Profile load"} << QStringList{} << 9 << true << 9;
        // The Analyzer bit is still set here, yet its item is left out, so 8 manager items remain
        // and all 8 report. The battery warning in the analyzer word is dropped too.
        QTest::newRow("passthrough: no analyzer item, warnings ignored")
            << (0x1FFu | ManagerStatus::EscPassthroughActive)
            << (tasks | AnalizerStatus::WarnBatteryLow) << true << true << true << QStringList{}
            << QStringList{} << 8 << false << 8;
        // 0x1BF is 0x1FF without 0x40, the bit behind the Analyzer item. During an update that
        // item is not expected, so its absence is no fault and the count is 8 of 8.
        QTest::newRow("firmware update with the analyzer off")
            << (0x1BFu | ManagerStatus::OtaActive) << 0u << true << true << true << QStringList{}
            << QStringList{} << 8 << false << 8;
        // The same words as the row above without the update bit: now the Analyzer item is
        // expected, giving 8 of 9 and one fault. The zero analyzer word adds no task faults,
        // because the analyzer is not running.
        QTest::newRow("analyzer missing with a silent analyzer")
            << 0x1BFu << 0u << true << true << true << QStringList{"Analyzer"} << QStringList{} << 8
            << false << 9;
        // One item is lost on each side: 8 of the 9 manager items and 7 of the 8 analyzer items
        // give 15. Manager faults are listed before analyzer faults.
        QTest::newRow("a task down and a manager queue down")
            << (0x1FFu & ~ManagerStatus::BleRxQueueOk)
            << (AnalizerStatus::DshotTaskRunning | AnalizerStatus::KissTelemTaskRunning) << true
            << true << true << QStringList{"RX queue", "Sensor task"} << QStringList{} << 15 << true
            << 9;
        // The flags are combined in another order than the expected texts, which shows that the
        // list does not depend on how the word was put together. Warnings leave the count at 17.
        QTest::newRow("warnings in bit order, the full profile store last")
            << 0x1FFu
            << (tasks | AnalizerStatus::WarnFullUsrCfgPrfls | AnalizerStatus::WarnOverRpm |
                AnalizerStatus::WarnBatteryLow)
            << true << true << true << QStringList{}
            << QStringList{"Battery low", "Over RPM", "Profile slots full"} << 17 << true << 9;
        // Good words do not count without a link: health is unknown and nothing reports.
        // managerItems stays at 9 because it is asked about the status directly, not through the
        // health.
        QTest::newRow("not connected") << 0x1FFu << tasks << false << true << false << QStringList{}
                                       << QStringList{} << 0 << false << 9;
        // Connected, but no status has arrived. The zero words must read as unknown and not as
        // nine faults.
        QTest::newRow("no status yet") << 0u << 0u << true << false << false << QStringList{}
                                       << QStringList{} << 0 << false << 9;
    }

    void health()
    {
        QFETCH(quint32, manager);
        QFETCH(quint32, analizer);
        QFETCH(bool, connected);
        QFETCH(bool, statusSeen);
        const BenchStatus status(manager, analizer);
        const BenchHealth health = BenchHealth::of(S::english(), status, connected, statusSeen);
        QTEST(health.known(), "known");
        QTEST(health.faults(), "faults");
        QTEST(health.warnings(), "warnings");
        QTEST(health.reporting(), "reporting");
        QTEST(health.analyzerRunning(), "analyzerRunning");
        // The item list shrinks from 9 to 8 while passthrough or an update keeps the bench busy,
        // which is what benchBusyElsewhere() passes on.
        QTEST(int(BenchHealth::managerItems(S::english(), status.benchBusyElsewhere()).size()),
              "managerItems");
        // Unknown health must not let details of an old or empty status word through.
        if (!health.known()) {
            QVERIFY(!health.passthrough() && !health.firmwareUpdate() &&
                    !health.profileSelected() && !health.startupError());
        }
    }

    void theLabelsSpeakTheCataloguesLanguage()
    {
        // No task bits are set, yet the load cell is the only fault expected, since a failed
        // start-up keeps the tasks out of the list.
        const BenchHealth health = BenchHealth::of(
            S::russian(), BenchStatus(0x1FF, AnalizerStatus::Hx711Error), true, true);
        QCOMPARE(health.faults(), QStringList{QStringLiteral("Тензодатчик")});
    }

    void verdict_data()
    {
        QTest::addColumn<quint32>("manager");
        QTest::addColumn<quint32>("analizer");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("line");

        const quint32 tasks = AnalizerStatus::TaskBits;
        QTest::newRow("unknown") << 0x1FFu << tasks << false << "Bench health unknown" << QString();
        QTest::newRow("healthy") << 0x1FFu << tasks << true << "Bench healthy"
                                 << "All 17 subsystems reporting";
        QTest::newRow("one warning") << 0x1FFu << (tasks | AnalizerStatus::WarnOverCurrent) << true
                                     << "Bench raising a warning"
                                     << "1 warning";
        // The KISS telemetry task bit is the one missing, hence "1 not reporting". The fault sets
        // the headline, while both warnings are still counted in the line.
        QTest::newRow("a fault outranks the warnings")
            << 0x1FFu
            << (AnalizerStatus::DshotTaskRunning | AnalizerStatus::SensorTaskRunning |
                AnalizerStatus::WarnOverCurrent | AnalizerStatus::WarnOverThrust)
            << true << "Bench reporting a fault"
            << "1 not reporting · 2 warnings";
    }

    void verdict()
    {
        QFETCH(quint32, manager);
        QFETCH(quint32, analizer);
        QFETCH(bool, connected);
        BenchVerdict row;
        // The catalogue goes in twice: of() uses it for the item labels and setHealth() for the
        // verdict's own wording. The status is always passed as seen, so only connected can make
        // the health unknown.
        row.setHealth(S::english(), BenchHealth::of(S::english(), BenchStatus(manager, analizer),
                                                    connected, true));
        QTEST(row.verdict(), "verdict");
        QTEST(row.line(), "line");
    }

    void theNewIconsAreInTheFont()
    {
        // A QRawFont stands for one physical font, so a glyph borrowed from a fallback font cannot
        // hide a missing icon.
        const QRawFont font = QRawFont::fromFont(ThemeFonts::icon(24));
        QVERIFY(font.isValid());
        for (IconGlyph glyph :
             {IconGlyph::search, IconGlyph::verticalAlignBottom, IconGlyph::pause, IconGlyph::share,
              IconGlyph::delete_, IconGlyph::filterAltOff, IconGlyph::help, IconGlyph::monitorHeart,
              IconGlyph::arrowBack, IconGlyph::systemUpdate, IconGlyph::usb, IconGlyph::remove,
              IconGlyph::priorityHigh, IconGlyph::arrowDownward}) {
            // On failure the message gives the glyph's code in hexadecimal.
            QVERIFY2(font.supportsCharacter(glyphChar(glyph)),
                     qPrintable(QString::number(int(glyph), 16)));
        }
    }

    void aLoadCellFailedAtStartUpShowsWhereStartUpStopped()
    {
        VirtualBenchConfig config;
        // Set before the rig is built, because the bench has to start up with the fault already
        // present.
        config.faults.startupSensorErrors = AnalizerStatus::Hx711Error;
        WindowRig rig(config);
        QVERIFY(rig.app.connect());
        DiagnosticsScreen* page = DiagnosticsScreen::open(rig.context);
        QCOMPARE(rig.pages.top(), page);

        QCOMPARE(page->header()->title(), QStringLiteral("Diagnostics"));
        QCOMPARE(page->header()->subtitle(), rig.app.state().benchName());
        QCOMPARE(page->verdict()->verdict(), QStringLiteral("Bench reporting a fault"));
        // The button would lead to the page already open. isHidden() reads the widget's own hidden
        // state, so this works whether or not the page is on screen.
        QVERIFY(page->verdict()->diagnosticsButton()->isHidden());

        // The steps stand in start-up order: the one before the failure is ok, and those after it
        // are not reached rather than faulty.
        const Flags expected{{"Profile load", FlagState::ok},
                             {"Load cell", FlagState::fault},
                             {"Temperature probe", FlagState::notReached},
                             {"KISS telemetry", FlagState::notReached},
                             {"DShot output", FlagState::notReached}};
        QCOMPARE(flagsOf(page->analyzerCard()), expected);
        const QStringList texts = textsOf(page->analyzerCard());
        // These two groups only make sense after a completed start-up, so their headings must be
        // absent.
        QVERIFY(!texts.contains(QStringLiteral("Tasks")));
        QVERIFY(!texts.contains(QStringLiteral("Last operations")));
        const auto notes = page->analyzerCard()->findChildren<ActionNote*>();
        QCOMPARE(notes.size(), 1);
        QVERIFY(notes.first()->text().startsWith(QStringLiteral("Start-up stopped here.")));
    }

    void aHealthyBenchListsItsTasksAndLastOperations()
    {
        VirtualBenchConfig config;
        // Loses only the ESC telemetry reads; start-up and the tasks still succeed.
        config.faults.escTelemetryLost = true;
        WindowRig rig(config);
        QVERIFY(rig.app.connect());
        rig.app.run(500);
        DiagnosticsScreen* page = DiagnosticsScreen::open(rig.context);

        // A lost read is not a broken bench: the verdict stays healthy.
        QCOMPARE(page->verdict()->verdict(), QStringLiteral("Bench healthy"));
        const Flags analyzer = flagsOf(page->analyzerCard());
        QVERIFY(analyzer.contains(std::pair{QStringLiteral("Start-up complete"), FlagState::ok}));
        QVERIFY(analyzer.contains(std::pair{QStringLiteral("Sensor task"), FlagState::ok}));
        QVERIFY(analyzer.contains(std::pair{QStringLiteral("Telemetry reads"), FlagState::fault}));
        const Flags manager = flagsOf(page->managerCard());
        QCOMPARE(manager.size(), 10); // nine subsystems and the profile
        QCOMPARE(manager.last(), (std::pair{QStringLiteral("Profile selected"), FlagState::ok}));
        QVERIFY(
            textsOf(page->warningsCard()).contains(QStringLiteral("The bench is raising none.")));
        // Read with no run() since the page was opened, so the words should match those the card
        // was filled from. Only the digits are put in upper case; the 0x prefix stays as it is.
        const BenchStatus status = rig.app.state().benchStatus();
        QVERIFY(textsOf(page->wordsCard())
                    .contains(QStringLiteral("Manager 0x%1 · Analyzer 0x%2")
                                  .arg(QString::number(status.manager(), 16).toUpper(),
                                       QString::number(status.analizer(), 16).toUpper())));
    }

    void followsTheLinkAndTheLanguage()
    {
        WindowRig rig;
        QVERIFY(rig.app.connect());
        DiagnosticsScreen* page = DiagnosticsScreen::open(rig.context);
        QCOMPARE(page->verdict()->verdict(), QStringLiteral("Bench healthy"));

        // The probe holds the disconnect task while run() gives it time to finish.
        TaskProbe<bool> leaving(rig.app.state().disconnect());
        rig.app.run(2'000);
        QVERIFY(!rig.app.state().isConnected());
        QCOMPARE(page->header()->subtitle(), QStringLiteral("No bench connected"));
        QCOMPARE(page->verdict()->verdict(), QStringLiteral("Bench health unknown"));
        QVERIFY(flagsOf(page->managerCard()).isEmpty());
        QVERIFY(textsOf(page->analyzerCard())
                    .contains(QStringLiteral("This bench does not report a self-test. Its "
                                             "readings still arrive; there is simply nothing to "
                                             "check them against.")));

        // The page is already open and disconnected, so it has to redraw its texts in place,
        // including the one for the missing link.
        rig.language.set(S::russian());
        QCOMPARE(page->header()->title(), QStringLiteral("Диагностика"));
        QCOMPARE(page->header()->subtitle(), QStringLiteral("Стенд не подключён"));
        QCOMPARE(page->header()->backButton()->accessibleName(), QStringLiteral("Назад"));
    }

    void theBackArrowLeavesAndEscapeDoesNot()
    {
        WindowRig rig;
        // A page underneath gives the back arrow somewhere to return to: the depth goes from 2 to
        // 1 and this widget is on top again.
        auto* shell = new QWidget;
        rig.pages.push(shell);
        DiagnosticsScreen* page = DiagnosticsScreen::open(rig.context);
        QCOMPARE(rig.pages.depth(), 2);
        // Escape belongs to the window, which disarms with it.
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(rig.pages.top(), page);
        QVERIFY(!page->header()->backButton()->toolTip().isEmpty());
        page->header()->backButton()->click();
        QCOMPARE(rig.pages.top(), shell);
        QCOMPARE(rig.pages.depth(), 1);
    }
};

QTEST_MAIN(TestDiagnostics)
#include "test_diagnostics.moc"
