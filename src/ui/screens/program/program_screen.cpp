/*
 * Builds the program tab from cards for the procedure, its parameters and its readings, with a
 * dock that leads on to the run. The application state holds the settings: the widgets send
 * changes to it or to the series selection, and their change signals bring the screen up to date
 * through refresh and refreshReadings. A language change runs retranslate, which sets the fixed
 * titles and then refreshes the rest.
 */
#include "program_screen.h"

#include "domain/procedure_spec.h"
#include "l10n/program_screen_texts.h"
#include "param_grid.h"
#include "procedure_picker.h"
#include "program_plan_strip.h"
#include "state/app_state.h"
#include "state/series_selection.h"
#include "to_run_dock.h"
#include "ui/controls/focus_order.h"
#include "ui/controls/section_card.h"
#include "ui/run/conditions_card.h"
#include "ui/run/metric_choice_grid.h"
#include "ui/run/test_name_card.h"
#include "ui/shell/docked_pane.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

namespace corvane {

ProgramScreen::ProgramScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_testName(new TestNameCard(context, TestNameCard::Names::program)),
      m_conditions(new ConditionsCard(context)),
      m_readings(new MetricChoiceGrid(context,
                                      [&context](MetricSeries series) {
                                          // The mode is read at the time of the click, so the
                                          // toggle applies to the program selected then, not to
                                          // the one at construction.
                                          context.seriesSelection.toggle(context.state.mode(),
                                                                         series);
                                      })),
      m_picker(new ProcedurePicker), m_procedureCard(new SectionCard),
      m_paramsCard(new SectionCard), m_params(new ParamGrid(context.state)),
      m_defaults(new QPushButton), m_readingsCard(new SectionCard),
      m_readingsReset(new QToolButton), m_plan(new ProgramPlanStrip),
      m_pair(new QBoxLayout(QBoxLayout::TopToBottom)), m_dock(new ToRunDock)
{
    // The grids choose their columns from the width they are given; their minimum at the
    // columns they last had must not hold the window wide.
    for (QWidget* grid : {static_cast<QWidget*>(m_picker), static_cast<QWidget*>(m_params),
                          static_cast<QWidget*>(m_readings)})
        grid->setSizePolicy(QSizePolicy::Ignored, grid->sizePolicy().verticalPolicy());

    m_procedureCard->setStep(1);
    m_procedureCard->body()->addWidget(m_picker);

    m_paramsCard->setStep(2);
    m_paramsCard->body()->addWidget(m_params);
    auto* defaultsRow = new QHBoxLayout;
    defaultsRow->setContentsMargins(0, 0, 0, 0);
    defaultsRow->addWidget(m_defaults);
    defaultsRow->addStretch(1);
    m_paramsCard->body()->addLayout(defaultsRow);
    m_paramsCard->body()->addStretch(1);

    m_readingsReset->setIcon(IconProvider::icon(IconGlyph::refresh, ThemeColors::textMuted()));
    m_readingsReset->setAutoRaise(true);
    m_readingsReset->setCursor(Qt::PointingHandCursor);
    m_readingsCard->setTrailing(m_readingsReset);
    m_readingsCard->body()->addWidget(m_readings);
    m_readingsCard->body()->addWidget(m_plan);
    m_readingsCard->body()->addStretch(1);

    // Wrapping both cards in one widget makes them a single entry in the docked pane, while the
    // layout inside can turn from a column into a row.
    auto* pair = new QWidget;
    m_pair->setParent(nullptr);
    pair->setLayout(m_pair);
    m_pair->setContentsMargins(0, 0, 0, 0);
    m_pair->setSpacing(DockedPane::spacing);
    // Equal stretch shares the width evenly when the cards stand side by side; with the parameters
    // card hidden, the readings card takes all of it.
    m_pair->addWidget(m_paramsCard, 1);
    m_pair->addWidget(m_readingsCard, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new DockedPane({m_testName, m_procedureCard, pair, m_conditions}, m_dock, this));

    AppState& state = m_context.state;
    // The picker does not move its own mark on a click. The new mode goes to the state, and
    // refresh reads it back into the picker.
    connect(m_picker, &ProcedurePicker::chosen, &state, &AppState::setMode);
    connect(m_defaults, &QAbstractButton::clicked, m_params, &ParamGrid::resetDefaults);
    connect(m_dock, &ToRunDock::toRun, this, [this] { m_context.navigator.go(AppTab::automatic); });
    // The test name and the conditions are brought in line with the state whenever this tab is
    // entered, as refresh does not touch them.
    connect(&m_context.navigator, &TabNavigator::changed, this, [this](AppTab tab) {
        if (tab == AppTab::program) {
            m_testName->syncFromState();
            m_conditions->syncFromState();
        }
    });
    // Resets the readings of the current program. The grid is not updated here but through the
    // selection's changed signal.
    connect(m_readingsReset, &QToolButton::clicked, this,
            [this] { m_context.seriesSelection.reset(m_context.state.mode()); });
    connect(&m_context.seriesSelection, &SeriesSelection::changed, this,
            &ProgramScreen::refreshReadings);
    connect(&state, &AppState::programSettingsChanged, this, &ProgramScreen::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &ProgramScreen::retranslate);
    // Comes last because it writes to the widgets made above and, through refresh, fills in the
    // first values.
    retranslate();
}

QAbstractButton* ProgramScreen::defaultsButton() const
{
    return m_defaults;
}

bool ProgramScreen::cardsSideBySide() const
{
    // The layout's direction is the record of the arrangement, so there is no separate flag to
    // keep in step with resizeEvent.
    return m_pair->direction() == QBoxLayout::LeftToRight;
}

void ProgramScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A width of exactly pairBreakpoint already puts the cards side by side.
    m_pair->setDirection(event->size().width() >= pairBreakpoint ? QBoxLayout::LeftToRight
                                                                 : QBoxLayout::TopToBottom);
}

void ProgramScreen::retranslate()
{
    const S& s = m_context.language.s();
    m_procedureCard->setTitle(programProcedureTitle(s));
    m_procedureCard->setSubtitle(programProcedureSubtitle(s));
    m_picker->retranslate(s);
    m_paramsCard->setTitle(programParamsTitle(s));
    m_params->retranslate(s);
    m_defaults->setText(programDefaults(s));
    m_defaults->setToolTip(programDefaultsTooltip(s));
    m_readingsCard->setTitle(programReadingsTitle(s));
    m_readingsCard->setSubtitle(programReadingsSubtitle(s));
    m_readingsReset->setToolTip(programReadingsReset(s));
    m_readingsReset->setAccessibleName(programReadingsReset(s));
    // The plan and the dock get their language in refresh, so without this call they would keep
    // the old texts. The picker has its new texts by then, which its details line needs.
    refresh();
}

void ProgramScreen::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    const ProcedureSpec& spec = state.procedureSpec();
    m_picker->setSelected(state.mode());
    // A program without parameters hides that card, and the readings then become step 2 instead of
    // 3, so the numbering has no hole.
    const bool hasParams = !spec.params.empty();
    m_paramsCard->setVisible(hasParams);
    m_readingsCard->setStep(hasParams ? 3 : 2);
    m_plan->setPlan(s, spec, state.procedureParams());
    // The dock is ready when the state reports no issues with the procedure; one issue is enough
    // to make it not ready.
    m_dock->setReady(s, state.procedureIssues().empty());
    // The choice of readings is looked up by mode, so a change of program has to show another set
    // even when the selection itself sent no signal.
    refreshReadings();
    // A program's own fields are made when it is chosen and join the tab order at its end;
    // they read in their card.
    setReadingOrder(
        {m_testName, m_picker, m_params, m_defaults, m_readingsCard, m_conditions, m_dock});
}

void ProgramScreen::refreshReadings()
{
    // Pushes the stored choice into the grid, replacing what it showed; a toggle comes back this
    // way too, once the selection reports the change.
    m_readings->setSelected(m_context.seriesSelection.of(m_context.state.mode()));
}

} // namespace corvane
