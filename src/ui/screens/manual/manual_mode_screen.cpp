/*
 * Runs a session in which the operator arms the motor and moves the throttle by hand, with a live
 * rail, a chart and a status line. The bench state is the source of truth: its signals lead to
 * rebuild(), which sets every control from the stage and then calls updateStatus(), while
 * updateChart() separately picks the run to draw. Operator actions go the other way, through two
 * command runners whose callbacks leave a message for the status line. That message is kept as a
 * function of the language catalogue, so it is worded afresh at each update.
 */
#include "manual_mode_screen.h"

#include "l10n/bench_texts.h"
#include "l10n/limit_texts.h"
#include "l10n/low_voltage_texts.h"
#include "l10n/manual_texts.h"
#include "l10n/storage_texts.h"
#include "state/app_state.h"
#include "state/series_selection.h"
#include "state/unit_settings.h"
#include "ui/charts/run_chart_card.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_dock.h"
#include "ui/controls/dock_button.h"
#include "ui/run/bench_options_menu.h"
#include "ui/run/conditions_card.h"
#include "ui/run/hold_to_arm.h"
#include "ui/run/metric_preview_rail.h"
#include "ui/run/record_toggle.h"
#include "ui/run/shown_stored_run.h"
#include "ui/run/test_name_card.h"
#include "ui/run/throttle_control.h"
#include "ui/shell/run_layout.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"

#include <algorithm>

#include <QBoxLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Gives a null report when no manual session is stored. The comparison is strict, so of two
// sessions with the same start time the first one listed stays: starts of 5, 9 and 9 yield the
// second entry.
ListedReport newestSession(const AppState& state)
{
    ListedReport newest;
    for (const ListedReport& run : state.runsOf(AnalyzeMode::manual)) {
        if (!newest || run->startTime() > newest->startTime())
            newest = run;
    }
    return newest;
}

} // namespace

// Builds the controls, lays them out, connects them and only then fills them. The members are
// created in the initializer list because the layouts and connections in the body use them
// straight away.
ManualModeScreen::ManualModeScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_testName(new TestNameCard(context, TestNameCard::Names::manualSession)),
      m_conditions(new ConditionsCard(context)),
      m_rail(new MetricPreviewRail(context, AnalyzeMode::manual, &manualRailTitle,
                                   &manualRailSubtitle)),
      m_chart(new RunChartCard(context)), m_storedRun(new ShownStoredRun(context.state, this)),
      m_status(new RunStatusLine(context)),
      m_throttle(new ThrottleControl(context, [this](double percent) { sendThrottle(percent); })),
      m_record(new RecordToggle(context)), m_armSlot(new QStackedWidget),
      m_armLocked(new DockButton(IconGlyph::flashOn, QString(), ThemeColors::textDimmed())),
      m_hold(new HoldToArm(
          context, [this] { arm(); }, holdMs)),
      m_disarm(new DockButton(IconGlyph::powerSettingsNew, QString(), ThemeColors::danger(),
                              DockButton::Look::filled)),
      m_options(new BenchOptionsMenu(context)), m_actions(new QWidget),
      m_controlRow(new QBoxLayout(QBoxLayout::LeftToRight)),
      m_operations(new ControlCommand(
          *this, [this]() -> const S& { return m_context.language.s(); },
          ControlCommand::Runs::overlapping)),
      m_arming(new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); }))
{
    // This page stands in for the hold control while the stage is blocked. It is disabled and has
    // no click handler, so it can't start an arming.
    m_armLocked->setEnabled(false);
    m_armSlot->addWidget(m_armLocked);
    m_armSlot->addWidget(m_hold);
    m_armSlot->addWidget(m_disarm);
    // The height follows the size hint; the width is pinned in rebuild() each time the page
    // changes.
    m_armSlot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(8);
    actions->addStretch(1);
    actions->addWidget(m_record);
    actions->addWidget(m_armSlot);
    actions->addWidget(m_options);

    auto* dock = new ActionDock;
    dock->addRow(m_status);
    auto* controls = new QWidget;
    controls->setLayout(m_controlRow);
    m_controlRow->setContentsMargins(0, 0, 0, 0);
    m_controlRow->setSpacing(12);
    // The stretch of 1 gives the throttle the spare width in a row. arrangeDock() changes it when
    // the row turns into a column.
    m_controlRow->addWidget(m_throttle, 1);
    m_controlRow->addWidget(m_actions);
    dock->addRow(controls);

    // The run layout shows every card it is given; the name card is hidden inside a holder.
    auto* nameHolder = new QWidget;
    auto* holderLayout = new QVBoxLayout(nameHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(12);
    holderLayout->addWidget(m_testName);
    holderLayout->addWidget(m_conditions);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RunLayout({nameHolder, m_rail}, m_chart, dock));

    connect(m_disarm, &DockButton::clicked, this, &ManualModeScreen::disarm);
    // The choice is held here and not in the menu: rebuild() hands it back through setState(), and
    // arm() reads it when the hold completes.
    connect(m_options, &BenchOptionsMenu::forceArmToggled, this, [this](bool on) {
        m_forceArm = on;
        rebuild();
    });
    connect(m_options, &BenchOptionsMenu::tareRequested, this, &ManualModeScreen::tare);
    connect(m_options, &BenchOptionsMenu::resetEscRequested, this, &ManualModeScreen::resetEsc);
    // One smoothing choice serves both views. The rail is told directly, the chart gets it from
    // m_smoothing inside updateChart().
    connect(m_chart, &RunChartCard::smoothChanged, this, [this](bool smooth) {
        m_smoothing = smooth;
        m_rail->setSmoothing(smooth);
        updateChart();
    });

    AppState& state = context.state;
    // rebuild() reads the whole state again, so it doesn't matter which of these signals came or
    // in what order. A new piece of state read there needs its signal in this list, or the
    // controls go stale.
    for (auto signal :
         {&AppState::sessionChanged, &AppState::armedChanged, &AppState::throttleChanged,
          &AppState::limitChanged, &AppState::refusalChanged, &AppState::activeProfileChanged,
          &AppState::firmwareUploadChanged, &AppState::runChanged, &AppState::benchStatusChanged,
          &AppState::passthroughChanged})
        connect(&state, signal, this, &ManualModeScreen::rebuild);
    // runChanged is connected twice: the controls follow it through rebuild(), and the chart may
    // have to switch between the live run and a stored one. The report signals matter because the
    // newest stored session can change with the list.
    connect(&state, &AppState::runChanged, this, &ManualModeScreen::updateChart);
    connect(&state, &AppState::reportsReset, this, &ManualModeScreen::updateChart);
    connect(&state, &AppState::reportsInserted, this, &ManualModeScreen::updateChart);
    connect(&state, &AppState::reportsRemoved, this, &ManualModeScreen::updateChart);
    // The live views move once per batch of the feed, never per sample.
    connect(&state.liveFeed(), &LiveFeed::samplesArrived, this, [this] {
        m_rail->refresh();
        updateChart();
    });
    connect(&state.liveFeed(), &LiveFeed::cleared, m_rail, &MetricPreviewRail::refresh);
    // The selection is kept per mode, so changes made for other modes are ignored.
    connect(&context.seriesSelection, &SeriesSelection::changed, this, [this](AnalyzeMode mode) {
        if (mode == AnalyzeMode::manual)
            updateChart();
    });
    // Captions and notes are renewed by rebuild(), the chart's idle text by updateChart(); both
    // are needed for a full change of language.
    connect(&context.language, &WindowLanguage::changed, this, [this] {
        rebuild();
        updateChart();
    });
    // Only the status line words a value in the operator's units here, in the limit cut note, so a
    // full rebuild isn't needed.
    connect(&context.units, &UnitSettings::changed, this, &ManualModeScreen::updateStatus);
    // The signals report changes only, so the first state has to be read by hand.
    rebuild();
    updateChart();
}

ManualModeScreen::~ManualModeScreen() = default;

ManualStage ManualModeScreen::stage() const
{
    return m_context.state.manualStage();
}

// Words the kept message in the current language. It can differ from what the status line shows,
// since cuts, refusals and warnings rank above it.
std::optional<QString> ManualModeScreen::message() const
{
    return m_message ? std::optional<QString>(m_message->text(m_context.language.s()))
                     : std::nullopt;
}

QWidget* ManualModeScreen::armControl() const
{
    return m_armSlot->currentWidget();
}

// Replaces any earlier message. The flag says which motor state the text belongs to: rebuild()
// drops the message as soon as the flag and the armed stage differ.
void ManualModeScreen::setMessage(TextOf text, NoteTone tone, bool aboutArmedMotor)
{
    m_message = Message{std::move(text), tone, aboutArmedMotor};
    updateStatus();
}

// Does nothing unless connected and armed. Success leaves no message; only a failure is reported,
// as one that holds while the motor is armed.
void ManualModeScreen::sendThrottle(double percent)
{
    AppState& state = m_context.state;
    if (!state.isConnected() || !state.armed())
        return;
    m_operations->run([&state, percent] { return state.setThrottle(percent); },
                      [this](const QString& error) {
                          // The error is captured by value because the text is worded later, and
                          // again after a change of language.
                          setMessage([error](const S& s) { return throttleError(s, error); },
                                     NoteTone::danger, true);
                      });
}

// Arming has a command runner of its own, apart from the one that carries throttle and disarm.
void ManualModeScreen::arm()
{
    AppState& state = m_context.state;
    if (!state.isConnected())
        return;
    // A forced arm is put to the operator by the state before anything is sent.
    const bool force = m_forceArm;
    // The force choice is copied before the task starts, so toggling the menu while it runs
    // doesn't alter this attempt.
    m_arming->run<bool>([&state, force] { return state.tryArm(force); },
                        [this](const QString& error) {
                            setMessage([error](const S& s) { return armFailed(s, error); },
                                       NoteTone::danger, false);
                        },
                        [this](bool sent) {
                            // False means that nothing was sent and no error arose, so neither a
                            // run is started nor a message shown.
                            if (!sent)
                                return;
                            // The run starts only once the arm command has gone through, so a
                            // failed or declined arming leaves no run behind.
                            m_context.state.startManualRun();
                            setMessage(&motorArmedMessage, NoteTone::success, true);
                        });
}

// Sends the disarm with no check of connection or stage, unlike the throttle. The stage changes
// with the state's own signals, while the closing message waits for the command to finish.
void ManualModeScreen::disarm()
{
    AppState& state = m_context.state;
    // Read before the command goes out, because the disarm ends the session and the completion
    // handler could no longer tell whether it was being recorded.
    const bool wasRecording = state.recording();
    m_operations->run([&state] { return state.disarm(); },
                      [this](const QString& error) {
                          setMessage([error](const S& s) { return disarmFailed(s, error); },
                                     NoteTone::danger, true);
                      },
                      [this, wasRecording] { disarmed(wasRecording); });
}

// Picks the closing message. Without recording it says the motor is disarmed; with recording it
// names the save failure if there is one, otherwise that the session was saved, or that nothing
// was recorded when there is no save at all.
void ManualModeScreen::disarmed(bool wasRecording)
{
    // Forcing counts for the session just ended; the next one has to ask for it again. The
    // rebuild() at the end shows this in the menu.
    m_forceArm = false;
    // The session has ended with the disarm; what its report became is the state's to say.
    const std::optional<ReportSave>& save = m_context.state.taskSave();
    if (wasRecording && save && !save->saved() && save->failure)
        setMessage([failure = *save->failure, journal = save->journalPath](
                       const S& s) { return reportNotSavedText(s, failure, journal); },
                   NoteTone::danger, false);
    else
        setMessage(!wasRecording ? &motorDisarmedMessage
                   : save        ? &sessionSavedMessage
                                 : &nothingRecordedMessage,
                   NoteTone::info, false);
    rebuild();
}

// Shared path of the options menu actions. Both outcomes are marked as not about an armed motor,
// so they vanish when it is armed.
void ManualModeScreen::benchAction(QCoro::Task<void> (AppState::*operation)(),
                                   QString (*done)(const S&), NoteTone tone)
{
    AppState& state = m_context.state;
    // A refusal outranks messages in updateStatus(), so an old one left standing would hide the
    // outcome of this action.
    state.clearRefusal();
    m_operations->run([&state, operation] { return (state.*operation)(); },
                      // Worded when it came: the failure's own text is the bench's or the link's.
                      [this](const QString& error) {
                          setMessage([error](const S&) { return error; }, NoteTone::danger, false);
                      },
                      [this, done, tone] { setMessage(done, tone, false); });
}

// Ignored while the motor is armed, whatever the menu shows at that moment; resetEsc() has the
// same guard.
void ManualModeScreen::tare()
{
    AppState& state = m_context.state;
    if (state.armed())
        return;
    benchAction(&AppState::tareThrust, &loadCellTaredMessage, NoteTone::success);
}

void ManualModeScreen::resetEsc()
{
    AppState& state = m_context.state;
    if (state.armed())
        return;
    benchAction(&AppState::resetEsc, &escResetMessage, NoteTone::info);
}

// Brings all controls in line with the state and may be called at any time, as it sends nothing to
// the bench.
void ManualModeScreen::rebuild()
{
    const AppState& state = m_context.state;
    const S& s = m_context.language.s();
    const ManualStage now = stage();
    const bool armed = now == ManualStage::armed;
    // Example: "motor armed" carries true, so the first rebuild with the motor down removes it.
    // This comes before updateStatus() below, which would otherwise show the outdated text.
    if (m_message && m_message->aboutArmedMotor != armed)
        m_message.reset();

    m_testName->setVisible(!armed);
    m_testName->syncFromState();
    m_conditions->setVisible(!armed);
    m_conditions->syncFromState();
    m_record->refresh();
    m_options->setState(m_forceArm, armed);
    m_armLocked->setCaption(armMotorText(s));
    m_disarm->setCaption(disarmText(s));
    // The disarm button is the fallback, so it is on show whenever the stage is armed.
    m_armSlot->setCurrentWidget(now == ManualStage::blocked ? static_cast<QWidget*>(m_armLocked)
                                : now == ManualStage::readyToArm ? static_cast<QWidget*>(m_hold)
                                                                 : m_disarm);
    // A stacked widget asks for the width of its widest page. Pinning it to the current page
    // avoids an empty gap, and has to follow the new captions and the page change, since both
    // alter the hint.
    m_armSlot->setFixedWidth(m_armSlot->currentWidget()->sizeHint().width());

    // No blocker means the bench can be used for the motor. Armed alone isn't enough for the
    // throttle: a blocker that appears while armed disables it too.
    const bool usable = !state.blockerOf(BenchUse::motor);
    ThrottleInputs inputs;
    inputs.enabled = usable && armed;
    inputs.floor = state.armThrottlePercent();
    inputs.current = state.throttlePercent();
    inputs.raw = state.currentThrottleRaw();
    // A usable bench that isn't armed gives the arming reason; a blocked one gives the bench
    // reason, even if the motor is armed.
    if (!inputs.enabled)
        inputs.reason = usable ? throttleNeedsArming(s) : throttleNeedsBench(s);
    m_throttle->setInputs(inputs);
    updateStatus();
}

// Shows exactly one thing: the first case that applies wins and returns, so the order of the
// blocks is the order of importance. Lower notes aren't lost; they appear once the higher ones are
// cleared.
void ManualModeScreen::updateStatus()
{
    AppState& state = m_context.state;
    const S& s = m_context.language.s();
    if (state.limitCut() != 0) {
        // A cut that yields no text doesn't end the search; the next cases still get their turn.
        if (const auto text =
                limitCutText(s, m_context.units.units(), state.limitCut(), state.limitCutLimit())) {
            m_status->showNote({*text, NoteTone::danger, [&state] { state.clearLimitCut(); }});
            return;
        }
    }
    if (const auto& refusal = state.lastRefusal()) {
        m_status->showNote(
            {benchRefusedText(s, refusal->command, refusal->message.value_or(QString())),
             NoteTone::danger, [&state] { state.clearRefusal(); }});
        return;
    }
    // This note and the limit warning carry no callback: they describe a condition that still
    // lasts, so they go when the state no longer reports it.
    if (state.packLow() && state.packFloor()) {
        m_status->showNote(
            {lowVoltageWarning(s, state.lowVoltageSetting().cut(), *state.packFloor()),
             NoteTone::warning,
             {}});
        return;
    }
    if (const auto& warning = state.limitWarning()) {
        m_status->showNote({limitWarningText(s, *warning), NoteTone::warning, {}});
        return;
    }
    if (m_message) {
        // The message belongs to this screen and no state signal tells of its removal, so the
        // callback has to refresh the line itself.
        m_status->showNote({m_message->text(s), m_message->tone, [this] {
                                m_message.reset();
                                updateStatus();
                            }});
        return;
    }
    // Armed and ready return from here; only the blocked stage goes on to find its reason below.
    switch (stage()) {
    case ManualStage::armed:
        if (state.recording())
            m_status->showStage({manualRecordingStage(s), IconGlyph::fiberManualRecord,
                                 ThemeColors::danger(), std::nullopt});
        else
            m_status->showStage({manualArmedNotRecordingStage(s), IconGlyph::flashOn,
                                 ThemeColors::danger(), std::nullopt});
        return;
    case ManualStage::readyToArm:
        m_status->showStage({manualReadyStage(s, state.manualRecording()), IconGlyph::checkCircle,
                             ThemeColors::success(), std::nullopt});
        return;
    case ManualStage::blocked:
        break;
    }
    // The link leads to the device tab by default; the two profile cases replace it.
    StatusStage blocked{QString(), IconGlyph::info, ThemeColors::warning(),
                        StatusLink{connectionLink(s), AppTab::device}};
    // The stage and the blocker are asked for separately, so an empty answer is possible by type
    // and reads as not connected.
    const BenchBlock block = state.blockerOf(BenchUse::motor).value_or(BenchBlock::notConnected);
    switch (block) {
    case BenchBlock::notConnected:
        blocked.text = blockedByConnection(s);
        break;
    case BenchBlock::firmwareUpdate:
        blocked.text = blockedByFirmware(s);
        break;
    case BenchBlock::escPassthrough:
    case BenchBlock::recording:
    case BenchBlock::motorArmed:
        blocked.text = benchLockText(s, block).value_or(QString());
        break;
    case BenchBlock::benchFault:
        blocked.text = benchFaultBlockText(s);
        break;
    case BenchBlock::noActiveProfile:
    case BenchBlock::programIssues:
        blocked.text = blockedByProfile(s);
        blocked.link = StatusLink{profilesLink(s), AppTab::profile};
        break;
    }
    m_status->showStage(blocked);
}

// Settings go to the chart before the run. While recording, the live run is drawn; otherwise the
// newest stored session.
void ManualModeScreen::updateChart()
{
    const AppState& state = m_context.state;
    m_chart->setSelected(m_context.seriesSelection.of(AnalyzeMode::manual));
    m_chart->setSmooth(m_smoothing);
    m_chart->setIdleText(manualChartIdle(m_context.language.s()));
    if (state.recording()) {
        m_chart->setRun(state.currentRun().get(), true);
        return;
    }
    // The stored run arrives through a callback, so the chart is set there and not on return.
    m_storedRun->show(newestSession(state),
                      [this](const AnalysisRun* run) { m_chart->setRun(run, false); });
}

void ManualModeScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeDock();
}

// At 760 px the throttle and actions share a row, at 759 px they stack. The stretch is dropped in
// the column, where it would act on height instead of width.
void ManualModeScreen::arrangeDock()
{
    const bool oneRow = width() >= dockBreakpoint;
    m_controlRow->setDirection(oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_controlRow->setStretchFactor(m_throttle, oneRow ? 1 : 0);
}

} // namespace corvane
