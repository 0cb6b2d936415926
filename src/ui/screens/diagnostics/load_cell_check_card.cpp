/*
 * Builds the card's widgets once and then redraws them from a view computed by loadCellCardViewOf.
 * Changes of the check, the session, the arming, the language and the units all lead to the same
 * refresh, so no signal updates a widget by itself. Start goes through the control command and
 * cancel goes straight to the check; what they bring about comes back through the check's changed
 * signal. The start failure note stands outside this path: the command's error callback fills it
 * and the next start hides it.
 */
#include "load_cell_check_card.h"

#include "l10n/load_cell_texts.h"
#include "load_cell_card_view.h"
#include "state/app_state.h"
#include "state/load_cell_check.h"
#include "state/unit_settings.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_note.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The mass offered first: a common calibration weight, heavy enough that the cell's noise
// and drift are a small share of it.
constexpr double defaultMassGrams = 500;

// The label has no parent until a layout of the card takes it in. Plain text format keeps angle
// brackets in a text from being read as markup.
QLabel* mutedLabel()
{
    auto* label = new QLabel;
    label->setFont(ThemeFonts::text(12));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    setTextColour(*label, ThemeColors::textMuted());
    return label;
}

} // namespace

// The widgets are made without a parent and get one as the layouts take them in. The refresh has
// to come last: showing a widget that still has no parent would open it as a window of its own.
// The command is given a function for the texts, so it reads the language in use at the time of
// the call.
LoadCellCheckCard::LoadCellCheckCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context),
      m_command(new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); })),
      m_steps(mutedLabel()), m_nothingCorrected(new ActionNote(NoteTone::info, QString())),
      m_lastCheck(new QLabel), m_warnings(new QVBoxLayout), m_massLabel(new QLabel),
      m_mass(new QDoubleSpinBox), m_start(new QPushButton), m_cancel(new QPushButton),
      m_blocked(mutedLabel()), m_stage(new QLabel), m_progress(new QProgressBar),
      m_outcome(new ActionNote(NoteTone::info, QString())),
      m_startFailure(new ActionNote(NoteTone::danger, QString()))
{
    m_lastCheck->setFont(ThemeFonts::text(12.5, QFont::DemiBold));
    m_lastCheck->setWordWrap(true);
    setTextColour(*m_lastCheck, ThemeColors::textBright());
    m_stage->setFont(ThemeFonts::text(12.5));
    m_stage->setWordWrap(true);
    setTextColour(*m_stage, ThemeColors::textBright());
    m_warnings->setContentsMargins(0, 0, 0, 0);
    m_warnings->setSpacing(6);

    m_mass->setDecimals(1);
    // The range goes before the value: a fresh spin box ends near 100, and 500 set earlier would
    // be cut down to that.
    m_mass->setRange(1, LoadCellCheck::maxMassGrams);
    m_mass->setValue(defaultMassGrams);
    m_massLabel->setBuddy(m_mass);
    m_start->setProperty("accent", true);
    m_start->setCursor(Qt::PointingHandCursor);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    // An explicit hide outlasts the move into the layout, so the note stays out of sight when the
    // card first appears.
    m_startFailure->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 0);
    row->addWidget(m_massLabel);
    row->addWidget(m_mass);
    row->addStretch(1);
    row->addWidget(m_cancel);
    row->addWidget(m_start);

    body()->addWidget(m_lastCheck);
    body()->addLayout(m_warnings);
    body()->addWidget(m_steps);
    body()->addWidget(m_nothingCorrected);
    body()->addLayout(row);
    body()->addWidget(m_blocked);
    body()->addWidget(m_stage);
    body()->addWidget(m_progress);
    body()->addWidget(m_outcome);
    body()->addWidget(m_startFailure);

    LoadCellCheck& check = m_context.loadCellCheck;
    connect(m_start, &QPushButton::clicked, this, &LoadCellCheckCard::start);
    // The capture refers to the check itself and not to the local name, so it holds after the
    // constructor has returned.
    connect(m_cancel, &QPushButton::clicked, this, [&check] { check.cancel(); });
    connect(&check, &LoadCellCheck::changed, this, &LoadCellCheckCard::refresh);
    connect(&m_context.state, &AppState::sessionChanged, this, &LoadCellCheckCard::refresh);
    connect(&m_context.state, &AppState::armedChanged, this, &LoadCellCheckCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &LoadCellCheckCard::refresh);
    connect(&m_context.units, &UnitSettings::changed, this, &LoadCellCheckCard::refresh);
    refresh();
}

// Reads the texts back from the notes in the layout, so there is no second list to keep in step.
// The comparison in refresh relies on a note giving back the text it was made with.
QStringList LoadCellCheckCard::warnings() const
{
    QStringList texts;
    for (int i = 0; i < m_warnings->count(); ++i) {
        if (const auto* note = qobject_cast<ActionNote*>(m_warnings->itemAt(i)->widget()))
            texts.append(note->text());
    }
    return texts;
}

// The note of an earlier attempt goes first, so that it does not stand beside a new one. The mass
// is read at the click and captured by value, so a later edit of the field does not change what is
// requested.
void LoadCellCheckCard::start()
{
    m_startFailure->hide();
    LoadCellCheck& check = m_context.loadCellCheck;
    const double grams = m_mass->value();
    m_command->run([&check, grams] { return check.start(grams); },
                   [this](const QString& error) {
                       m_startFailure->setText(error);
                       m_startFailure->show();
                   });
}

void LoadCellCheckCard::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    const LoadCellCheck& check = m_context.loadCellCheck;
    // The facts are filled by position, so this order must match the struct's members. Connected
    // and armed are both bools, mass and progress both doubles: swapping such a pair would still
    // compile.
    const LoadCellCardView view = loadCellCardViewOf(
        s, LoadCellCardFacts{state.isConnected(), state.armed(), check.stage(), check.failure(),
                             check.massGrams(), check.readProgress(), check.standing(),
                             m_context.units.units()});

    setTitle(loadCellCardTitle(s));
    setSubtitle(loadCellCardSubtitle(s));
    m_steps->setText(loadCellCardSteps(s));
    m_nothingCorrected->setText(loadCellNothingCorrected(s));
    m_massLabel->setText(loadCellMassLabel(s));
    m_mass->setAccessibleName(loadCellMassLabel(s));
    m_start->setText(loadCellStartAction(s));
    m_cancel->setText(loadCellCancelAction(s));

    m_lastCheck->setText(view.lastCheck);
    m_lastCheck->setVisible(!view.lastCheck.isEmpty());
    // Refreshed with every reading while a check reads: the notes are made again only when
    // what they say has changed.
    if (view.warnings != warnings()) {
        // Taking an item out of a layout leaves its widget alive on the card, so both are deleted.
        // takeAt returns null once the layout is empty, which ends the loop.
        while (QLayoutItem* item = m_warnings->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const QString& warning : view.warnings)
            m_warnings->addWidget(new ActionNote(NoteTone::warning, warning));
    }

    // cancelShown doubles as the sign of a running check: the mass cannot be edited until it ends.
    m_mass->setEnabled(!view.cancelShown);
    m_start->setEnabled(view.startEnabled);
    m_cancel->setVisible(view.cancelShown);
    m_blocked->setText(view.blocked);
    m_blocked->setVisible(!view.blocked.isEmpty());
    m_stage->setText(view.stage);
    m_stage->setVisible(!view.stage.isEmpty());
    m_progress->setVisible(view.progress.has_value());
    m_progress->setValue(view.progress.value_or(0));
    m_outcome->setText(view.outcome);
    m_outcome->setTone(view.outcomeTone);
    m_outcome->setVisible(!view.outcome.isEmpty());
}

} // namespace corvane
