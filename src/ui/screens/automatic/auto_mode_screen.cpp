/*
 * Joins the program summary, the readings rail, the chart and the dock into the run screen and
 * keeps them in step with the application state. Changes of state, units, series or language lead
 * to refresh(), which reads everything again instead of applying single changes; live samples take
 * a shorter path to the rail and chart only. Controls work the other way: their handlers call the
 * state's operations, and those that run through m_operations report back with setMessage(), which
 * refreshes the screen in turn.
 */
#include "auto_mode_screen.h"

#include "l10n/program_screen_texts.h"
#include "program_dock.h"
#include "program_dock_status.h"
#include "program_summary_card.h"
#include "state/app_state.h"
#include "state/live_feed.h"
#include "state/series_selection.h"
#include "state/unit_settings.h"
#include "ui/charts/run_chart_card.h"
#include "ui/commands/control_command.h"
#include "ui/controls/focus_order.h"
#include "ui/run/bench_options_menu.h"
#include "ui/run/hold_to_arm.h"
#include "ui/run/metric_preview_rail.h"
#include "ui/run/shown_stored_run.h"
#include "ui/shell/run_layout.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <QVBoxLayout>

namespace corvane {

AutoModeScreen::AutoModeScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_summary(new ProgramSummaryCard),
      m_chart(new RunChartCard(context)), m_storedRun(new ShownStoredRun(context.state, this)),
      m_operations(new ControlCommand(
          *this, [this]() -> const S& { return m_context.language.s(); },
          ControlCommand::Runs::overlapping))
{
    m_start = new HoldToArm(
        context, [this] { start(); }, holdMs, &runHoldToStart, &runHoldToStartTooltip);
    m_menu = new BenchOptionsMenu(context);
    m_dock = new ProgramDock(context, m_start, m_menu);
    // The holder keeps the rail's place in the layout, as followMode() deletes the rail and builds
    // another when the mode changes.
    auto* railHolder = new QWidget;
    m_railSlot = new QVBoxLayout(railHolder);
    m_railSlot->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RunLayout({m_summary, railHolder}, m_chart, m_dock, this));

    AppState& state = m_context.state;
    connect(m_summary, &ProgramSummaryCard::changeRequested, this,
            [this] { m_context.navigator.go(AppTab::program); });
    connect(m_chart, &RunChartCard::smoothChanged, this, [this](bool smooth) {
        // Kept here as well as in the widgets, because a rail built later has to be given the
        // current setting.
        m_smoothing = smooth;
        if (m_rail)
            m_rail->setSmoothing(smooth);
        refreshChart();
    });
    connect(m_menu, &BenchOptionsMenu::forceArmToggled, this, [this](bool on) {
        m_forceArm = on;
        refresh();
    });
    connect(m_menu, &BenchOptionsMenu::tareRequested, this, &AutoModeScreen::tare);
    connect(m_menu, &BenchOptionsMenu::resetEscRequested, this, &AutoModeScreen::resetEsc);
    // A limit cut and a refusal are cleared in the state, since ProgramDockStatus::of() reads them
    // there; only the message belongs to this screen.
    connect(m_dock, &ProgramDock::dismissRequested, this, [this](ProgramDockStatus::Dismiss what) {
        switch (what) {
        case ProgramDockStatus::Dismiss::limitCut:
            m_context.state.clearLimitCut();
            break;
        case ProgramDockStatus::Dismiss::refusal:
            m_context.state.clearRefusal();
            break;
        case ProgramDockStatus::Dismiss::message:
            // An empty TextOf makes message() return an empty string, so the dock falls back to
            // the stage line.
            setMessage(TextOf(), NoteTone::info);
            break;
        case ProgramDockStatus::Dismiss::none:
            break;
        }
    });
    connect(m_dock, &ProgramDock::pauseRequested, this, &AutoModeScreen::pause);
    connect(m_dock, &ProgramDock::resumeRequested, this, &AutoModeScreen::resume);
    connect(m_dock, &ProgramDock::abortRequested, this, &AutoModeScreen::abort);
    connect(m_dock, &ProgramDock::disarmRequested, this, &AutoModeScreen::disarm);
    connect(m_dock, &ProgramDock::runAgainRequested, this, &AutoModeScreen::runAgain);

    // The elements of this list must share one pointer type, so a signal with other parameters
    // needs its own connect. Several signals for one change only repeat the refresh, which gives
    // the same result each time.
    for (const auto signal : {&AppState::sessionChanged, &AppState::armedChanged,
                              &AppState::limitChanged, &AppState::refusalChanged,
                              &AppState::activeProfileChanged, &AppState::programSettingsChanged,
                              &AppState::runChanged, &AppState::firmwareUploadChanged,
                              &AppState::benchStatusChanged, &AppState::passthroughChanged})
        connect(&state, signal, this, &AutoModeScreen::refresh);
    // The chart grows batch by batch, at the display's pace, never sample by sample.
    connect(&state.liveFeed(), &LiveFeed::samplesArrived, this, [this] {
        if (m_rail)
            m_rail->refresh();
        // Without a running analysis the chart shows a stored run, which new samples do not alter;
        // the rail shows live readings either way.
        if (m_context.state.analyzing())
            refreshChart();
    });
    // Stored reports feed nothing but the chart here, so a full refresh is not needed.
    connect(&state, &AppState::reportsReset, this, &AutoModeScreen::refreshChart);
    connect(&state, &AppState::reportsInserted, this, &AutoModeScreen::refreshChart);
    connect(&state, &AppState::reportsRemoved, this, &AutoModeScreen::refreshChart);
    connect(&m_context.seriesSelection, &SeriesSelection::changed, this, &AutoModeScreen::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &AutoModeScreen::retranslate);
    connect(&m_context.units, &UnitSettings::changed, this, &AutoModeScreen::refresh);
    // The first fill, which also creates the rail through followMode(). It comes last because
    // refresh() uses the summary, menu, dock and chart without null checks.
    retranslate();
}

AutoModeScreen::~AutoModeScreen() = default;

// Worded anew on each call from the stored function, so a message that stays up follows a change
// of language.
QString AutoModeScreen::message() const
{
    return m_message ? m_message(m_context.language.s()) : QString();
}

void AutoModeScreen::setMessage(TextOf text, NoteTone tone)
{
    m_message = std::move(text);
    m_messageTone = tone;
    refresh();
}

void AutoModeScreen::failed(const QString& error)
{
    // Worded when it came: the failure's own text is the bench's or the link's.
    setMessage([error](const S&) { return error; }, NoteTone::danger);
}

void AutoModeScreen::start()
{
    AppState& state = m_context.state;
    // The state is checked again here, whatever the dock was showing when the start was asked for;
    // a running or blocked program ends the call without a message.
    if (state.analyzing() || state.blockerOf(BenchUse::program))
        return;
    // Copied now, so that flipping the switch while the operation is under way does not change
    // what was asked for.
    const bool force = m_forceArm;
    // A forced arm is put to the operator by the state first; a "no" clears and arms
    // nothing. The program starts once the bench reports the motor armed, in its answer or
    // after it.
    m_operations->run<ArmOutcome>(
        [&state, force] { return state.armAndStartProgram(force); },
        [this](const QString& error) {
            // The sentence around the error follows the language; the error text inside it stays
            // as it arrived.
            setMessage([error](const S& s) { return runArmFailed(s, error); }, NoteTone::danger);
        },
        [this](ArmOutcome outcome) {
            // An outcome other than these two leaves the current message as it is.
            if (outcome == ArmOutcome::unconfirmed)
                setMessage(&runArmUnconfirmed, NoteTone::danger);
            else if (outcome == ArmOutcome::armed)
                setMessage(TextOf(), NoteTone::info);
        });
}

void AutoModeScreen::runAgain()
{
    // Cleared before start(), which may return early and would otherwise leave the last run's
    // message standing.
    setMessage(TextOf(), NoteTone::info);
    // Through the start's questions: another KV run asks for the propeller again.
    start();
}

void AutoModeScreen::pause()
{
    // A refusal outranks the stage line in the dock, so an old one would hide the result of this
    // request. The same holds for resume().
    m_context.state.clearRefusal();
    m_context.state.pauseAnalysis();
}

void AutoModeScreen::resume()
{
    m_context.state.clearRefusal();
    m_context.state.resumeAnalysis();
}

void AutoModeScreen::abort()
{
    AppState& state = m_context.state;
    // Success gets no message of its own: the dock shows the new stage once the state signals it.
    m_operations->run([&state] { return state.abort(); },
                      [this](const QString& error) { failed(error); });
}

void AutoModeScreen::disarm()
{
    AppState& state = m_context.state;
    m_operations->run([&state] { return state.disarm(); },
                      [this](const QString& error) { failed(error); },
                      [this] {
                          // Switched off only once the disarm has succeeded, and before
                          // setMessage(), whose refresh passes the switch to the menu.
                          m_forceArm = false;
                          setMessage(&runMotorDisarmed, NoteTone::info);
                      });
}

void AutoModeScreen::tare()
{
    benchAction(&AppState::tareThrust, &runLoadCellTared, NoteTone::success);
}

void AutoModeScreen::resetEsc()
{
    benchAction(&AppState::resetEsc, &runEscReset, NoteTone::info);
}

void AutoModeScreen::benchAction(QCoro::Task<void> (AppState::*operation)(),
                                 QString (*done)(const S&), NoteTone tone)
{
    AppState& state = m_context.state;
    // An older refusal would outrank the message set below and keep it from showing.
    state.clearRefusal();
    // Said at once, as on direct control; a failure, should it come, takes its place.
    setMessage(done, tone);
    m_operations->run([&state, operation] { return (state.*operation)(); },
                      [this](const QString& error) { failed(error); });
}

void AutoModeScreen::followMode()
{
    const AnalyzeMode mode = m_context.state.mode();
    // The pointer is tested too because m_railMode starts as sweep: by the mode alone, a first
    // call in sweep mode would build no rail.
    if (m_rail && m_railMode == mode)
        return;
    // Deleting the widget also takes it out of m_railSlot, so the slot never holds two rails. On
    // the first call the pointer is null, which delete accepts.
    delete m_rail;
    m_railMode = mode;
    m_rail =
        new MetricPreviewRail(m_context, mode, {}, &programReadingsSubtitle, &programReadingsReset);
    m_rail->setSmoothing(m_smoothing);
    // The rail chooses its columns from the width it is given; its minimum at the columns it
    // last had must not hold the window wide.
    m_rail->setSizePolicy(QSizePolicy::Ignored, m_rail->sizePolicy().verticalPolicy());
    m_railSlot->addWidget(m_rail);
    // A new rail joins the tab order at its end; it reads between the summary and the chart.
    setReadingOrder({m_summary, m_rail, m_chart, m_dock});
}

void AutoModeScreen::retranslate()
{
    refresh();
    // refresh() hands the chart no texts, so its wording is renewed separately.
    m_chart->retranslate();
}

void AutoModeScreen::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    m_summary->setProgram(s, state.mode(), programRunName(s, state),
                          runPlan(s, state.procedureSpec(), state.procedureParams()));
    // The way back to the program tab is offered only while no analysis runs.
    m_summary->setChangeShown(!state.analyzing());
    followMode();
    m_menu->setState(m_forceArm, state.armed());
    // Status line, stage and armed flag are read from the state in one go, so the dock's text and
    // its actions describe the same moment.
    m_dock->set(s,
                ProgramDockStatus::of(s, m_context.units.units(), state, message(), m_messageTone),
                state.programStage(), state.armed());
    refreshChart();
}

void AutoModeScreen::refreshChart()
{
    const AppState& state = m_context.state;
    const AnalyzeMode mode = state.mode();
    m_chart->setSelected(m_context.seriesSelection.of(mode));
    m_chart->setSmooth(m_smoothing);
    if (state.analyzing()) {
        // The shared pointer keeps the run alive during the call, as the chart is handed only a
        // raw pointer.
        const std::shared_ptr<const AnalysisRun> run = state.currentRun();
        m_chart->setRun(run.get(), true);
        return;
    }
    const std::vector<ListedReport> runs = state.runsOf(mode);
    // back() is taken as the newest run, which relies on runsOf() listing the oldest first. With
    // no stored run a null is passed on.
    m_storedRun->show(runs.empty() ? nullptr : runs.back(),
                      [this](const AnalysisRun* run) { m_chart->setRun(run, false); });
}

} // namespace corvane
