#include "manual_mode_screen.h"

#include "l10n/limit_texts.h"
#include "l10n/manual_texts.h"
#include "l10n/session_texts.h"
#include "l10n/storage_texts.h"
#include "state/app_state.h"
#include "state/operator_error_of.h"
#include "state/series_selection.h"
#include "ui/charts/run_chart_card.h"
#include "ui/controls/action_dock.h"
#include "ui/controls/dock_button.h"
#include "ui/run/bench_options_menu.h"
#include "ui/run/hold_to_arm.h"
#include "ui/run/metric_preview_rail.h"
#include "ui/run/record_toggle.h"
#include "ui/run/test_name_card.h"
#include "ui/run/throttle_control.h"
#include "ui/shell/run_layout.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"

#include <algorithm>

#include <QBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

std::shared_ptr<const AnalysisRun> shownRun(const AppState& state)
{
    if (state.recording())
        return state.currentRun();
    std::shared_ptr<const AnalysisRun> newest;
    for (const auto& run : state.runsOf(AnalyzeMode::manual)) {
        if (!newest || run->startTime() > newest->startTime())
            newest = run;
    }
    return newest;
}

} // namespace

ManualModeScreen::ManualModeScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_testName(new TestNameCard(context, TestNameCard::Names::manualSession)),
      m_rail(new MetricPreviewRail(context, AnalyzeMode::manual, &manualRailTitle,
                                   &manualRailSubtitle)),
      m_chart(new RunChartCard(context)), m_status(new RunStatusLine(context)),
      m_throttle(new ThrottleControl(context, [this](double percent) { sendThrottle(percent); })),
      m_record(new RecordToggle(context)), m_armSlot(new QStackedWidget),
      m_armLocked(new DockButton(IconGlyph::flashOn, QString(), ThemeColors::textDimmed())),
      m_hold(new HoldToArm(
          context, [this] { arm(); }, holdMs)),
      m_disarm(new DockButton(IconGlyph::powerSettingsNew, QString(), ThemeColors::danger(),
                              DockButton::Look::filled)),
      m_options(new BenchOptionsMenu(context)), m_actions(new QWidget),
      m_controlRow(new QBoxLayout(QBoxLayout::LeftToRight))
{
    m_armLocked->setEnabled(false);
    m_armSlot->addWidget(m_armLocked);
    m_armSlot->addWidget(m_hold);
    m_armSlot->addWidget(m_disarm);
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
    m_controlRow->addWidget(m_throttle, 1);
    m_controlRow->addWidget(m_actions);
    dock->addRow(controls);

    // The run layout shows every card it is given; the name card is hidden inside a holder.
    auto* nameHolder = new QWidget;
    auto* holderLayout = new QVBoxLayout(nameHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(m_testName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RunLayout({nameHolder, m_rail}, m_chart, dock));

    connect(m_disarm, &DockButton::clicked, this, &ManualModeScreen::disarm);
    connect(m_options, &BenchOptionsMenu::forceArmToggled, this, [this](bool on) {
        m_forceArm = on;
        rebuild();
    });
    connect(m_options, &BenchOptionsMenu::tareRequested, this, &ManualModeScreen::tare);
    connect(m_options, &BenchOptionsMenu::resetEscRequested, this, &ManualModeScreen::resetEsc);
    connect(m_chart, &RunChartCard::smoothChanged, this, [this](bool smooth) {
        m_smoothing = smooth;
        m_rail->setSmoothing(smooth);
        updateChart();
    });

    AppState& state = context.state;
    for (auto signal :
         {&AppState::sessionChanged, &AppState::armedChanged, &AppState::throttleChanged,
          &AppState::limitChanged, &AppState::refusalChanged, &AppState::activeProfileChanged,
          &AppState::firmwareUploadChanged, &AppState::runChanged})
        connect(&state, signal, this, &ManualModeScreen::rebuild);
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
    connect(&context.seriesSelection, &SeriesSelection::changed, this, [this](AnalyzeMode mode) {
        if (mode == AnalyzeMode::manual)
            updateChart();
    });
    connect(&context.language, &WindowLanguage::changed, this, [this] {
        rebuild();
        updateChart();
    });
    rebuild();
    updateChart();
}

ManualModeScreen::~ManualModeScreen() = default;

ManualStage ManualModeScreen::stage() const
{
    return manualStageOf(m_context.state);
}

std::optional<QString> ManualModeScreen::message() const
{
    return m_message ? std::optional<QString>(m_message->text(m_context.language.s()))
                     : std::nullopt;
}

QWidget* ManualModeScreen::armControl() const
{
    return m_armSlot->currentWidget();
}

void ManualModeScreen::setMessage(TextOf text, NoteTone tone, bool aboutArmedMotor)
{
    m_message = Message{std::move(text), tone, aboutArmedMotor};
    updateStatus();
}

void ManualModeScreen::keep(QCoro::Task<void> task)
{
    std::erase_if(m_tasks, [](const QCoro::Task<void>& kept) { return kept.isReady(); });
    m_tasks.push_back(std::move(task));
}

void ManualModeScreen::sendThrottle(double percent)
{
    const AppState& state = m_context.state;
    if (!state.isConnected() || !state.armed())
        return;
    keep(throttling(percent));
}

QCoro::Task<void> ManualModeScreen::throttling(double percent)
{
    const QPointer<ManualModeScreen> self(this);
    AppState& state = m_context.state;
    std::exception_ptr failure;
    try {
        co_await state.setThrottle(percent);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !failure)
        co_return;
    setMessage([error = operatorErrorOf(failure)](
                   const S& s) { return throttleError(s, operatorErrorText(s, error)); },
               NoteTone::danger, true);
}

void ManualModeScreen::arm()
{
    if (!m_context.state.isConnected() || m_operating)
        return;
    keep(arming());
}

QCoro::Task<void> ManualModeScreen::arming()
{
    const QPointer<ManualModeScreen> self(this);
    AppState& state = m_context.state;
    m_operating = true;
    std::exception_ptr failure;
    bool sent = false;
    try {
        // A forced arm is put to the operator by the state before anything is sent.
        sent = co_await state.tryArm(m_forceArm);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_operating = false;
    if (failure) {
        setMessage([error = operatorErrorOf(failure)](
                       const S& s) { return armFailed(s, operatorErrorText(s, error)); },
                   NoteTone::danger, false);
        co_return;
    }
    if (!sent)
        co_return;
    state.startManualRun();
    setMessage(&motorArmedMessage, NoteTone::success, true);
}

void ManualModeScreen::disarm()
{
    keep(disarming());
}

QCoro::Task<void> ManualModeScreen::disarming()
{
    const QPointer<ManualModeScreen> self(this);
    AppState& state = m_context.state;
    const bool wasRecording = state.recording();
    std::exception_ptr failure;
    try {
        co_await state.disarm();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        setMessage([error = operatorErrorOf(failure)](
                       const S& s) { return disarmFailed(s, operatorErrorText(s, error)); },
                   NoteTone::danger, true);
        co_return;
    }
    m_forceArm = false;
    // The session has ended with the disarm; what its report became is the state's to say.
    const std::optional<ReportSave>& save = state.taskSave();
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

QCoro::Task<void> ManualModeScreen::quietly(QCoro::Task<void> operation)
{
    try {
        co_await std::move(operation);
    } catch (...) {
        // The state logs what the bench refused; the status line shows the refusal.
    }
}

void ManualModeScreen::tare()
{
    if (m_context.state.armed())
        return;
    m_context.state.clearRefusal();
    keep(quietly(m_context.state.tareThrust()));
    setMessage(&loadCellTaredMessage, NoteTone::success, false);
}

void ManualModeScreen::resetEsc()
{
    if (m_context.state.armed())
        return;
    m_context.state.clearRefusal();
    keep(quietly(m_context.state.resetEsc()));
    setMessage(&escResetMessage, NoteTone::info, false);
}

void ManualModeScreen::rebuild()
{
    const AppState& state = m_context.state;
    const S& s = m_context.language.s();
    const ManualStage now = stage();
    const bool armed = now == ManualStage::armed;
    if (m_message && m_message->aboutArmedMotor != armed)
        m_message.reset();

    m_testName->setVisible(!armed);
    m_testName->syncFromState();
    m_record->refresh();
    m_options->setState(m_forceArm, armed);
    m_armLocked->setCaption(armMotorText(s));
    m_disarm->setCaption(disarmText(s));
    m_armSlot->setCurrentWidget(now == ManualStage::blocked ? static_cast<QWidget*>(m_armLocked)
                                : now == ManualStage::readyToArm ? static_cast<QWidget*>(m_hold)
                                                                 : m_disarm);
    m_armSlot->setFixedWidth(m_armSlot->currentWidget()->sizeHint().width());

    const bool usable = state.isConnected() && state.activeProfile().has_value();
    ThrottleInputs inputs;
    inputs.enabled = usable && armed;
    inputs.floor = state.armThrottlePercent();
    inputs.current = state.throttlePercent();
    inputs.raw = state.currentThrottleRaw();
    if (!inputs.enabled)
        inputs.reason = usable ? throttleNeedsArming(s) : throttleNeedsBench(s);
    m_throttle->setInputs(inputs);
    updateStatus();
}

void ManualModeScreen::updateStatus()
{
    AppState& state = m_context.state;
    const S& s = m_context.language.s();
    if (state.limitCut() != 0) {
        if (const auto text = limitCutText(s, state.limitCut())) {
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
    if (const auto& warning = state.limitWarning()) {
        m_status->showNote({limitWarningText(s, *warning), NoteTone::warning, {}});
        return;
    }
    if (m_message) {
        m_status->showNote({m_message->text(s), m_message->tone, [this] {
                                m_message.reset();
                                updateStatus();
                            }});
        return;
    }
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
    StatusStage blocked{QString(), IconGlyph::info, ThemeColors::warning(), std::nullopt};
    if (state.isConnected() && state.otaBusy()) {
        blocked.text = blockedByFirmware(s);
        blocked.link = StatusLink{connectionLink(s), AppTab::device};
    } else if (state.isConnected()) {
        blocked.text = blockedByProfile(s);
        blocked.link = StatusLink{profilesLink(s), AppTab::profile};
    } else {
        blocked.text = blockedByConnection(s);
        blocked.link = StatusLink{connectionLink(s), AppTab::device};
    }
    m_status->showStage(blocked);
}

void ManualModeScreen::updateChart()
{
    const AppState& state = m_context.state;
    m_chart->setSelected(m_context.seriesSelection.of(AnalyzeMode::manual));
    m_chart->setSmooth(m_smoothing);
    m_chart->setIdleText(manualChartIdle(m_context.language.s()));
    const auto run = shownRun(state);
    m_chart->setRun(run.get(), state.recording());
}

void ManualModeScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeDock();
}

void ManualModeScreen::arrangeDock()
{
    const bool oneRow = width() >= dockBreakpoint;
    m_controlRow->setDirection(oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_controlRow->setStretchFactor(m_throttle, oneRow ? 1 : 0);
}

} // namespace corvane
