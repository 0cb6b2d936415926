#include "diagnostics_screen.h"

#include "bench_health.h"
#include "bench_verdict.h"
#include "diagnostic_flag.h"
#include "l10n/diagnostics_texts.h"
#include "l10n/run_control_texts.h"
#include "load_cell_check_card.h"
#include "protocol/analizer_status.h"
#include "state/app_state.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_note.h"
#include "ui/controls/page_header.h"
#include "ui/controls/section_card.h"
#include "ui/shell/content_pane.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Empties a card before it is refilled. takeAt() passes ownership of the item to the caller, and
// an item does not own its widget, so both are deleted, the widget first because it is reached
// through the item. The loop ends when takeAt(0) returns null on an empty layout.
void clear(QVBoxLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// The label is returned without a parent, so the caller must add it to a layout, which then gives
// it one.
QLabel* textLabel(const QString& text, double size, const QColor& colour,
                  QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setFont(ThemeFonts::text(size, weight));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    setTextColour(*label, colour);
    return label;
}

// The 8 px above the heading set the group apart from the rows before it. An empty `text` adds no
// second label, so no blank line is left behind.
void addGroup(QVBoxLayout* body, const QString& title, const QString& text = {})
{
    QLabel* heading = textLabel(title, 13, ThemeColors::textBright(), QFont::DemiBold);
    heading->setContentsMargins(0, 8, 0, 0);
    body->addWidget(heading);
    if (!text.isEmpty())
        body->addWidget(textLabel(text, 12, ThemeColors::textMuted()));
}

void addNote(QVBoxLayout* body, IconGlyph glyph, NoteTone tone, const QString& text)
{
    auto* note = new ActionNote(tone, text);
    note->setGlyph(glyph);
    body->addWidget(note);
}

void addFlag(QVBoxLayout* body, FlagState state, const QString& label)
{
    body->addWidget(new DiagnosticFlag(state, label));
}

} // namespace

DiagnosticsScreen::DiagnosticsScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_header(new PageHeader(this)),
      m_verdictCard(new SectionCard), m_verdict(new BenchVerdict), m_manager(new SectionCard),
      m_analyzer(new SectionCard), m_warnings(new SectionCard), m_words(new SectionCard),
      m_loadCell(new LoadCellCheckCard(context)),
      m_tareCommand(
          new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); }))
{
    connect(m_tareCommand, &ControlCommand::finished, this, &DiagnosticsScreen::refresh);
    m_verdict->setDiagnosticsButtonShown(false);
    m_verdictCard->body()->addWidget(m_verdict);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(
        new ContentPane({m_verdictCard, m_manager, m_analyzer, m_loadCell, m_warnings, m_words},
                        this),
        1);

    connect(m_header, &PageHeader::backRequested, this, [this] { m_context.pages.pop(); });
    connect(&m_context.state, &AppState::benchStatusChanged, this, &DiagnosticsScreen::refresh);
    connect(&m_context.state, &AppState::sessionChanged, this, &DiagnosticsScreen::refresh);
    connect(&m_context.state, &AppState::armedChanged, this, &DiagnosticsScreen::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &DiagnosticsScreen::refresh);
    refresh();
}

DiagnosticsScreen* DiagnosticsScreen::open(WindowContext& context)
{
    // The constructor has already filled the page, so it is complete by the time it is pushed.
    auto* page = new DiagnosticsScreen(context);
    context.pages.push(page);
    return page;
}

void DiagnosticsScreen::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    const BenchHealth health =
        BenchHealth::of(s, state.benchStatus(), state.isConnected(), state.statusSeen());
    m_tare = nullptr;

    m_header->setTitle(diagnosticsTitle(s));
    m_header->setSubtitle(state.isConnected() && !state.benchName().isEmpty()
                              ? state.benchName()
                              : diagnosticsNoBench(s));
    m_header->setBackText(diagnosticsBack(s));

    m_verdictCard->setSubtitle(diagnosticsVerdictSubtitle(s));
    m_verdict->setHealth(s, health);

    m_manager->setTitle(diagnosticsManagerTitle(s));
    m_manager->setSubtitle(diagnosticsManagerSubtitle(s));
    fillManager(health);

    m_analyzer->setTitle(diagnosticsAnalyzerTitle(s));
    m_analyzer->setSubtitle(diagnosticsAnalyzerSubtitle(s));
    fillAnalyzer(health);

    m_warnings->setTitle(diagnosticsWarningsTitle(s));
    fillWarnings(health);

    m_words->setTitle(diagnosticsStatusWordsTitle(s));
    clear(m_words->body());
    QLabel* words = textLabel(
        diagnosticsStatusWords(s, state.benchStatus().manager(), state.benchStatus().analizer()),
        12, ThemeColors::textMuted());
    words->setFont(ThemeFonts::mono(12));
    words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_words->body()->addWidget(words);
}

void DiagnosticsScreen::fillManager(const BenchHealth& health)
{
    const S& s = m_context.language.s();
    QVBoxLayout* body = m_manager->body();
    clear(body);
    if (!health.known()) {
        body->addWidget(textLabel(diagnosticsNotReported(s), 12.5, ThemeColors::textMuted()));
        return;
    }
    // Both notes can appear here, while the analyzer card shows at most one of them.
    if (health.firmwareUpdate())
        addNote(body, IconGlyph::systemUpdate, NoteTone::info, diagnosticsFirmwareUpdate(s));
    if (health.passthrough())
        addNote(body, IconGlyph::usb, NoteTone::info, diagnosticsPassthrough(s));
    const quint32 manager = m_context.state.benchStatus().manager();
    // During an update or passthrough the analyzer's row is left out instead of being marked as a
    // fault, since the note above already explains why it is stopped.
    for (const HealthItem& item :
         BenchHealth::managerItems(s, health.firmwareUpdate() || health.passthrough())) {
        addFlag(body, (manager & item.bit) != 0 ? FlagState::ok : FlagState::fault, item.label);
    }
    addGroup(body, diagnosticsProfileGroup(s), diagnosticsProfileText(s));
    if (health.profileSelected())
        addFlag(body, FlagState::ok, diagnosticsProfileSelected(s));
    else
        addFlag(body, FlagState::caution, diagnosticsNoProfileSelected(s));
}

void DiagnosticsScreen::fillAnalyzer(const BenchHealth& health)
{
    const S& s = m_context.language.s();
    QVBoxLayout* body = m_analyzer->body();
    clear(body);
    if (!health.known()) {
        body->addWidget(textLabel(diagnosticsNotReported(s), 12.5, ThemeColors::textMuted()));
        return;
    }
    if (!health.analyzerRunning()) {
        if (health.firmwareUpdate())
            addNote(body, IconGlyph::systemUpdate, NoteTone::info, diagnosticsFirmwareUpdate(s));
        else if (health.passthrough())
            addNote(body, IconGlyph::usb, NoteTone::info, diagnosticsPassthrough(s));
        else
            addNote(body, IconGlyph::pause, NoteTone::info, diagnosticsAnalyzerNotStarted(s));
        return;
    }
    addGroup(body, diagnosticsStartupGroup(s), diagnosticsStartupText(s));
    const quint32 analizer = m_context.state.benchStatus().analizer();
    if (const auto failed = health.startupError()) {
        FlagState state = FlagState::ok;
        for (const HealthItem& step : BenchHealth::startupSteps(s)) {
            if (step.bit == *failed) {
                addFlag(body, FlagState::fault, step.label);
                state = FlagState::notReached;
            } else {
                addFlag(body, state, step.label);
            }
        }
        addNote(body, IconGlyph::arrowDownward, NoteTone::danger, diagnosticsStartupStopped(s));
        return;
    }
    addFlag(body, FlagState::ok, diagnosticsStartupComplete(s));
    addGroup(body, diagnosticsTasksGroup(s));
    for (const HealthItem& task : BenchHealth::analyzerTasks(s))
        addFlag(body, (analizer & task.bit) != 0 ? FlagState::ok : FlagState::fault, task.label);
    addGroup(body, diagnosticsOperationsGroup(s), diagnosticsOperationsText(s));
    for (const HealthItem& operation : BenchHealth::analyzerOperations(s)) {
        addFlag(body, (analizer & operation.bit) != 0 ? FlagState::ok : FlagState::fault,
                operation.label);
    }
    if ((analizer & AnalizerStatus::Hx711TareOk) == 0)
        offerTare(body);
}

void DiagnosticsScreen::offerTare(QVBoxLayout* body)
{
    const S& s = m_context.language.s();
    const bool armed = m_context.state.armed();
    m_tare = new QPushButton(armed ? tareItemArmed(s) : tareItem(s));
    m_tare->setEnabled(!armed && !m_tareCommand->isRunning());
    m_tare->setCursor(Qt::PointingHandCursor);
    connect(m_tare, &QPushButton::clicked, this, &DiagnosticsScreen::tare);
    body->addWidget(m_tare, 0, Qt::AlignLeft);
    if (!m_tareFailure.isEmpty())
        addNote(body, IconGlyph::error, NoteTone::danger, m_tareFailure);
}

void DiagnosticsScreen::tare()
{
    AppState& state = m_context.state;
    m_tareFailure.clear();
    m_tareCommand->run([&state] { return state.tareThrust(); },
                       [this](const QString& error) {
                           m_tareFailure = error;
                           refresh();
                       });
}

void DiagnosticsScreen::fillWarnings(const BenchHealth& health)
{
    const S& s = m_context.language.s();
    QVBoxLayout* body = m_warnings->body();
    clear(body);
    if (!health.known()) {
        body->addWidget(textLabel(diagnosticsNotReported(s), 12.5, ThemeColors::textMuted()));
        return;
    }
    // Tested after known(), as the list is empty in both cases. It is also empty while the
    // analyzer is not running, since warnings are gathered only from a running one.
    if (health.warnings().isEmpty()) {
        body->addWidget(textLabel(diagnosticsNoWarnings(s), 12.5, ThemeColors::textMuted()));
        return;
    }
    for (const QString& warning : health.warnings())
        addFlag(body, FlagState::caution, warning);
}

} // namespace corvane
