/*
 * Checks the load cell check from its wording up to the real card on a virtual bench. The table
 * tests hand plain facts to loadCellCardViewOf and compare the texts and flags it returns, with no
 * widgets involved. The later tests build a WindowRig, press the card's own buttons and let time
 * pass with rig.app.run, in milliseconds, before reading the labels again. The last two follow the
 * tare: the button offered while the cell is untared, and the warning raised when a program starts
 * without one.
 */
#include "l10n/s.h"
#include "protocol/analizer_status.h"
#include "state/app_state.h"
#include "state/load_cell_check.h"
#include "state/unit_settings.h"
#include "state/virtual_bench_choice.h"
#include "ui/controls/action_note.h"
#include "ui/controls/notice_controller.h"
#include "ui/screens/diagnostics/diagnostic_flag.h"
#include "ui/screens/diagnostics/diagnostics_screen.h"
#include "ui/screens/diagnostics/load_cell_card_view.h"
#include "ui/screens/diagnostics/load_cell_check_card.h"
#include "ui/shell/untared_start_notice.h"
#include "ui/theme/theme_fonts.h"
#include "window_rig.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using corvane::testing::TaskProbe;
using corvane::testing::WindowRig;

// Lets these types be test data columns, which Qt stores by metatype. The macro specialises a Qt
// template, so it stands outside any other namespace and spells the names in full.
Q_DECLARE_METATYPE(corvane::LoadCellCheckStage)
Q_DECLARE_METATYPE(std::optional<corvane::LoadCellCheckFailure>)
Q_DECLARE_METATYPE(corvane::NoteTone)

namespace {

// A positive percentage makes the cell read high: with 3.0, a 400 g mass reads about 400 × 1.03 =
// 412 g.
VirtualBenchConfig benchReadingOff(double scaleErrorPercent)
{
    VirtualBenchConfig config;
    config.physics.loadCell.scaleErrorPercent = scaleErrorPercent;
    return config;
}

// Searches the card's children at every depth and matches the label exactly, so callers pass the
// text in the language shown. A missing flag gives nullopt, which differs from every FlagState, so
// a comparison fails plainly instead of reading a null pointer.
std::optional<FlagState> flagNamed(const QWidget* card, const QString& label)
{
    for (const DiagnosticFlag* flag : card->findChildren<DiagnosticFlag*>()) {
        if (flag->label() == label)
            return flag->state();
    }
    return std::nullopt;
}

} // namespace

class TestLoadCellCheckCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ThemeFonts::load(); }

    void viewFollowsTheCheck_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::addColumn<LoadCellCheckStage>("stage");
        QTest::addColumn<std::optional<LoadCellCheckFailure>>("failure");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<QString>("stageText");
        QTest::addColumn<int>("progress"); // -1: none shown
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<NoteTone>("tone");

        // An empty optional of the column's exact type: the type streamed into a row must match
        // the one given to addColumn, and a bare std::nullopt would not.
        const std::optional<LoadCellCheckFailure> none;
        QTest::newRow("idle") << false << LoadCellCheckStage::idle << none << true << false
                              << QString() << -1 << QString() << NoteTone::info;
        // Being armed is enough to keep Start disabled, even though no check is running.
        QTest::newRow("idle while armed")
            << true << LoadCellCheckStage::idle << none << false << false << QString() << -1
            << QString() << NoteTone::info;
        QTest::newRow("waiting for the mass")
            << false << LoadCellCheckStage::waitingForMass << none << false << true
            << QStringLiteral("Put the 500.0 g mass on the load cell.") << -1 << QString()
            << NoteTone::info;
        // 40 comes from the progress of 0.4 that viewFollowsTheCheck puts in the facts of every
        // row. The other rows get the same 0.4 and still expect no bar, so only this stage may
        // show it.
        QTest::newRow("reading") << false << LoadCellCheckStage::reading << none << false << true
                                 << QStringLiteral("Reading the load cell for 3 s…") << 40
                                 << QString() << NoteTone::info;
        // (498 − 500) / 500 = −0.4 %, near enough to earn the success tone. Start is enabled
        // again, so a check can be repeated straight away.
        QTest::newRow("done, within the limit")
            << false << LoadCellCheckStage::done << none << true << false << QString() << -1
            << QStringLiteral("Read 498.0 g of 500.0 g: −0.4 %") << NoteTone::success;
        QTest::newRow("failed")
            << false << LoadCellCheckStage::failed
            << std::optional(LoadCellCheckFailure::massNeverCame) << true << false << QString()
            << -1
            << QStringLiteral("No mass came on the load cell within two minutes of the tare. "
                              "Start again and put the mass on when asked.")
            << NoteTone::danger;
    }

    void viewFollowsTheCheck()
    {
        QFETCH(bool, armed);
        QFETCH(LoadCellCheckStage, stage);
        QFETCH(std::optional<LoadCellCheckFailure>, failure);
        QFETCH(bool, startEnabled);
        QFETCH(bool, cancelShown);
        QFETCH(QString, stageText);
        QFETCH(int, progress);
        QFETCH(QString, outcome);
        QFETCH(NoteTone, tone);

        // Mass, progress and standing are the same for every row, so the differences expected
        // between rows can come only from armed, stage and failure.
        LoadCellCardFacts facts{true, armed, stage, failure, 500, 0.4, {}, {}};
        facts.standing = loadCellStandingOf(LoadCellCheckResult{0, 500, 498}, 0);
        const LoadCellCardView view = loadCellCardViewOf(S::english(), facts);
        QCOMPARE(view.startEnabled, startEnabled);
        QCOMPARE(view.cancelShown, cancelShown);
        QCOMPARE(view.stage, stageText);
        // An absent progress becomes −1, which no real percentage can be, so one int column covers
        // both cases.
        QCOMPARE(view.progress.value_or(-1), progress);
        QCOMPARE(view.outcome, outcome);
        // Without an outcome the tone colours nothing, and the info in those rows is only a filler
        // for the column.
        if (!outcome.isEmpty())
            QCOMPARE(view.outcomeTone, tone);
        // Expected in every row, the failed one included: the last check's result stays on the
        // card whatever the current check is doing.
        QCOMPARE(view.lastCheck, QStringLiteral("Load cell checked today: −0.4 %"));
    }

    // The mass is asked for in grams, as it is entered; what the cell read and the mass it is
    // held against follow the chosen thrust unit.
    void resultFollowsTheThrustUnit_data()
    {
        QTest::addColumn<DisplayUnits>("units");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("grams") << DisplayUnits{}
                               << QStringLiteral("Read 498.0 g of 500.0 g: −0.4 %")
                               << QStringLiteral("Показание 498.0 г при массе 500.0 г: −0.4 %");
        // 0.498 kgf × 9.80665 = 4.884 N and 0.5 kgf × 9.80665 = 4.903 N. The percentage is a
        // ratio, so it stays −0.4 in every unit.
        QTest::newRow("newtons") << DisplayUnits{.thrust = ThrustUnit::newton}
                                 << QStringLiteral("Read 4.884 N of 4.903 N: −0.4 %")
                                 << QStringLiteral("Показание 4.884 Н при массе 4.903 Н: −0.4 %");
        QTest::newRow("kilogram-force")
            << DisplayUnits{.thrust = ThrustUnit::kilogramForce}
            << QStringLiteral("Read 0.4980 kgf of 0.5000 kgf: −0.4 %")
            << QStringLiteral("Показание 0.4980 кгс при массе 0.5000 кгс: −0.4 %");
        QTest::newRow("Fahrenheit leaves the thrust")
            << DisplayUnits{.temperature = TemperatureUnit::fahrenheit}
            << QStringLiteral("Read 498.0 g of 500.0 g: −0.4 %")
            << QStringLiteral("Показание 498.0 г при массе 500.0 г: −0.4 %");
    }

    void resultFollowsTheThrustUnit()
    {
        QFETCH(DisplayUnits, units);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        const LoadCellStanding standing = loadCellStandingOf(LoadCellCheckResult{0, 500, 498}, 0);
        // Only the language and the stage vary between calls; the standing and the row's units are
        // captured, so all four comparisons below speak of the same check.
        const auto viewIn = [&](const S& s, LoadCellCheckStage stage) {
            return loadCellCardViewOf(s, {true, false, stage, {}, 500, 0, standing, units});
        };
        QCOMPARE(viewIn(S::english(), LoadCellCheckStage::done).outcome, english);
        QCOMPARE(viewIn(S::russian(), LoadCellCheckStage::done).outcome, russian);
        QCOMPARE(viewIn(S::english(), LoadCellCheckStage::waitingForMass).stage,
                 QStringLiteral("Put the 500.0 g mass on the load cell."));
        QCOMPARE(viewIn(S::english(), LoadCellCheckStage::done).lastCheck,
                 QStringLiteral("Load cell checked today: −0.4 %"));
    }

    void withoutABenchNothingCanStart()
    {
        // Default facts describe no bench and no earlier check, so the card must give a reason for
        // the disabled button and leave the last check line empty.
        const LoadCellCardView view = loadCellCardViewOf(S::english(), LoadCellCardFacts{});
        QVERIFY(!view.startEnabled);
        QCOMPARE(view.blocked, QStringLiteral("Connect a bench to check its load cell."));
        QVERIFY(view.lastCheck.isEmpty());
    }

    void cardChecksTheVirtualBenchsScaleError()
    {
        WindowRig rig(benchReadingOff(3.0));
        VirtualBenchChoice& choice = rig.app.composition().virtualBench();
        choice.markInUse();
        // The hand puts the asked mass on the virtual bench. Nothing else in this test does so,
        // and without it the check would stay waiting for the mass, as it does in
        // cancelStopsTheCheckAndKeepsNothing().
        choice.setMassHand([&rig](double grams) { rig.app.bench().setPlacedMass(grams); });
        DiagnosticsScreen* page = DiagnosticsScreen::open(rig.context);
        LoadCellCheckCard* card = page->loadCellCard();
        // The page is opened before connecting on purpose: the same button must become enabled
        // when the connection comes, without the page being built again.
        QVERIFY(!card->startButton()->isEnabled());
        QVERIFY(rig.app.connect());
        QVERIFY(card->startButton()->isEnabled());
        QCOMPARE(card->lastCheckLabel()->text(),
                 QStringLiteral("Load cell never checked against a known mass"));
        const auto notes = card->findChildren<ActionNote*>();
        QVERIFY(std::any_of(notes.begin(), notes.end(), [](const ActionNote* note) {
            return note->text() == QStringLiteral("Nothing is corrected: the bench owns its "
                                                  "calibration. This only checks it.");
        }));

        card->massField()->setValue(400);
        QTest::mouseClick(card->startButton(), Qt::LeftButton);
        QCOMPARE(card->stageLabel()->text(), QStringLiteral("Taring the load cell…"));
        QVERIFY(!card->cancelButton()->isHidden());
        // Lands halfway through the reading, where the stage text and the progress bar are both
        // up. The full readMs that follows then passes the end of the reading with half of readMs
        // to spare.
        rig.app.run(LoadCellCheck::settleMs + LoadCellCheck::readMs / 2);
        QCOMPARE(card->stageLabel()->text(), QStringLiteral("Reading the load cell for 3 s…"));
        QVERIFY(!card->progress()->isHidden());
        rig.app.run(LoadCellCheck::readMs);

        QVERIFY(card->progress()->isHidden());
        QVERIFY(card->stageLabel()->isHidden());
        QVERIFY(!card->outcome()->isHidden());
        // The 3 % error lies beyond the 2 % limit named in the warning below, so the check
        // finishes with a result but not in the success tone.
        QCOMPARE(card->outcome()->tone(), NoteTone::warning);
        // About 412 g is expected for 400 g. Only the first digits are compared, which leaves room
        // for a reading a little to either side.
        QVERIFY2(card->outcome()->text().startsWith(QStringLiteral("Read 41")),
                 qPrintable(card->outcome()->text()));
        QVERIFY2(
            card->lastCheckLabel()->text().startsWith(QStringLiteral("Load cell checked today: +")),
            qPrintable(card->lastCheckLabel()->text()));
        QCOMPARE(card->warnings().size(), 1);
        QVERIFY(card->warnings().front().startsWith(
            QStringLiteral("The load cell read more than 2 % off the known mass")));

        // Choosing another unit shows the same check in it at once.
        rig.context.units.setThrustUnit(ThrustUnit::newton);
        // 0.4 kgf × 9.80665 = 3.923 N. No new check is run: the stored result is worded again in
        // the chosen unit.
        QVERIFY2(card->outcome()->text().contains(QStringLiteral(" N of 3.923 N: +")),
                 qPrintable(card->outcome()->text()));
        // The mass is still typed in grams, and the field says so.
        QCOMPARE(card->massField()->value(), 400.0);
        QCOMPARE(card->massField()->accessibleName(), QStringLiteral("Known mass (g)"));
        rig.language.set(S::russian());
        QCOMPARE(card->massField()->accessibleName(), QStringLiteral("Известная масса (г)"));
        QVERIFY2(card->outcome()->text().contains(QStringLiteral(" Н при массе 3.923 Н: +")),
                 qPrintable(card->outcome()->text()));
    }

    void cancelStopsTheCheckAndKeepsNothing()
    {
        WindowRig rig;
        QVERIFY(rig.app.connect());
        DiagnosticsScreen* page = DiagnosticsScreen::open(rig.context);
        LoadCellCheckCard* card = page->loadCellCard();
        QTest::mouseClick(card->startButton(), Qt::LeftButton);
        // Long enough for the tare to finish. No mass hand is set in this rig, so the check then
        // stops at asking for the mass, which gives Cancel something to interrupt.
        rig.app.run(500);
        QCOMPARE(card->stageLabel()->text(),
                 QStringLiteral("Put the 500.0 g mass on the load cell."));
        QTest::mouseClick(card->cancelButton(), Qt::LeftButton);
        QVERIFY(card->cancelButton()->isHidden());
        QVERIFY(card->startButton()->isEnabled());
        // A cancelled check must not count as one: the standing still holds no result, so the card
        // cannot claim that the cell was checked.
        QVERIFY(!rig.context.loadCellCheck.standing().check);
    }

    void tareIsOfferedWhileTheLoadCellReadsUntared()
    {
        WindowRig rig;
        QVERIFY(rig.app.connect());
        rig.app.run(500);
        DiagnosticsScreen* page = DiagnosticsScreen::open(rig.context);
        QCOMPARE(flagNamed(page->analyzerCard(), QStringLiteral("Load cell tare")),
                 FlagState::fault);
        QVERIFY(page->tareButton());
        QCOMPARE(page->tareButton()->text(), QStringLiteral("Tare load cell"));

        QTest::mouseClick(page->tareButton(), Qt::LeftButton);
        rig.app.run(500);
        QCOMPARE(flagNamed(page->analyzerCard(), QStringLiteral("Load cell tare")), FlagState::ok);
        // The page is asked for the button anew each time, because it offers one only while the
        // tare is missing. A pointer kept from before the click could outlive its button.
        QVERIFY(!page->tareButton());
        QVERIFY(rig.app.state().loadCellTaredSinceConnecting());
    }

    void aProgramStartedUntaredIsWarnedOfOnce()
    {
        WindowRig rig;
        NoticeController notices(rig.app.clock);
        UntaredStartNotice notice(rig.context, notices);
        // Counts the warnings still standing. Each comparison adds 0 or 1, a dismissed notice adds
        // nothing, and the message is matched as well, so warnings about other matters do not
        // disturb the count.
        const auto warnings = [&notices] {
            int count = 0;
            for (const Notice& each : notices.notices())
                count += each.tone == NoteTone::warning && !each.dismissed &&
                         each.message.startsWith(QStringLiteral("The load cell was not tared"));
            return count;
        };
        AppState& state = rig.app.state();
        QVERIFY(rig.app.connect());
        QVERIFY(rig.app.arm());
        state.startCurrentProcedure();
        QVERIFY(state.analyzing());
        QCOMPARE(warnings(), 1);
        state.stopAnalysis();
        // One second past the warning's lifetime, so it has gone by itself and the second start
        // below is counted from 0.
        rig.app.run(NoticeController::lifetimeMs(NoteTone::warning) + 1'000);
        QCOMPARE(warnings(), 0);

        // Disarming and taring each get their own run, so the first has time to finish before the
        // second is asked for. The probes are named variables and so live on through those runs.
        TaskProbe<void> disarming(state.disarm());
        rig.app.run(500);
        TaskProbe<void> taring(state.tareThrust());
        rig.app.run(500);
        QVERIFY(rig.app.arm());
        state.startCurrentProcedure();
        QVERIFY(state.analyzing());
        // The same start as before, but now after a tare, so no warning is due.
        QCOMPARE(warnings(), 0);
    }
};

QTEST_MAIN(TestLoadCellCheckCard)
#include "test_load_cell_check_card.moc"
