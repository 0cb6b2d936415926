/*
 * Builds every action of the dock once and afterwards only shows or hides them. Clicks leave as
 * signals, so the dock never calls the application state; the owner acts on them and calls set()
 * again with the new status, stage and armed flag. set() must run before the dock is of use, as
 * the buttons are created without captions.
 */
#include "program_dock.h"

#include "l10n/program_screen_texts.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_row.h"
#include "ui/run/run_status_line.h"
#include "ui/theme/theme_colors.h"

#include <QHBoxLayout>

namespace corvane {

ProgramDock::ProgramDock(WindowContext& context, QWidget* startControl, QWidget* optionsMenu,
                         QWidget* parent)
    : ActionDock(parent), m_line(new RunStatusLine(context)),
      m_startBlocked(new DockButton(IconGlyph::playArrow, QString(), ThemeColors::textMuted())),
      m_start(startControl),
      m_pause(new DockButton(IconGlyph::pause, QString(), ThemeColors::warning())),
      m_resume(new DockButton(IconGlyph::playArrow, QString(), ThemeColors::success(),
                              DockButton::Look::filled)),
      m_abort(new DockButton(IconGlyph::stop, QString(), ThemeColors::danger())),
      m_disarm(new DockButton(IconGlyph::powerSettingsNew, QString(), ThemeColors::danger())),
      m_runAgain(new DockButton(IconGlyph::replay, QString(), ThemeColors::success(),
                                DockButton::Look::filled)),
      m_menu(optionsMenu)
{
    // Stands in for the start control while the program is blocked, so it is never enabled and has
    // no click connected.
    m_startBlocked->setEnabled(false);
    // The hold's caption is the longest the dock offers; it must not be cut in either language.
    m_start->setMinimumWidth(startMinimumWidth);
    // This order is both the left-to-right order in the row and the order shownActions() reports.
    m_actions = {m_startBlocked, m_start, m_pause, m_resume, m_abort, m_disarm, m_runAgain};
    // One holder for the actions: the row re-shows what it is given when it changes form,
    // and the stage hides what it does not offer.
    auto* actions = new QWidget;
    auto* actionsRow = new QHBoxLayout(actions);
    actionsRow->setContentsMargins(0, 0, 0, 0);
    actionsRow->setSpacing(DockRow::actionGap);
    // Equal stretch lets the visible actions share the width, and hidden ones take no room. The
    // menu is added with no stretch and so gets no share of the spare width.
    for (QWidget* action : std::as_const(m_actions))
        actionsRow->addWidget(action, 1);
    actionsRow->addWidget(m_menu, 0);
    auto* row = new DockRow(breakpoint, m_line, {actions});
    addRow(row);
    // The row stacks when it is given less than its single line needs; the single line's
    // minimum must not keep it from being given less.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());

    connect(m_pause, &DockButton::clicked, this, &ProgramDock::pauseRequested);
    connect(m_resume, &DockButton::clicked, this, &ProgramDock::resumeRequested);
    connect(m_abort, &DockButton::clicked, this, &ProgramDock::abortRequested);
    connect(m_disarm, &DockButton::clicked, this, &ProgramDock::disarmRequested);
    connect(m_runAgain, &DockButton::clicked, this, &ProgramDock::runAgainRequested);
}

void ProgramDock::set(const S& s, const ProgramDockStatus& status, ProgramStage stage, bool armed)
{
    // Any dismiss value other than none makes the line a note, and a link in the status is then
    // not shown. The value is copied into the callback because the status is only a reference,
    // while the click comes after this call has returned.
    if (status.dismiss != ProgramDockStatus::Dismiss::none) {
        m_line->showNote({status.text, status.tone,
                          [this, what = status.dismiss] { emit dismissRequested(what); }});
    } else {
        std::optional<StatusLink> link;
        if (status.link)
            link = StatusLink{status.linkText, *status.link};
        m_line->showStage(
            {status.text, status.glyph, ThemeColors::tone(status.tone), std::move(link)});
    }

    // Captions are set on every call, which is also how a change of language reaches the buttons.
    m_startBlocked->setCaption(runStartProgram(s));
    m_pause->setCaption(runPause(s));
    m_resume->setCaption(runResume(s));
    m_abort->setCaption(runAbort(s));
    m_disarm->setCaption(runDisarm(s));
    m_runAgain->setCaption(runAgain(s));

    // An ended program offers by the motor's state: finished and armed gives disarm and run again,
    // finished and not armed gives the start control, which arms first. Running gives pause and
    // abort, paused gives resume and abort, and blocked only the disabled start.
    const bool ended = stage == ProgramStage::finished || stage == ProgramStage::aborted;
    m_startBlocked->setVisible(stage == ProgramStage::blocked);
    m_start->setVisible(stage == ProgramStage::ready || (ended && !armed));
    m_pause->setVisible(stage == ProgramStage::running);
    m_pause->setEnabled(stage == ProgramStage::running);
    m_resume->setVisible(stage == ProgramStage::paused);
    m_resume->setEnabled(stage == ProgramStage::paused);
    m_abort->setVisible(stage == ProgramStage::running || stage == ProgramStage::paused);
    m_disarm->setVisible(ended && armed);
    m_runAgain->setVisible(ended && armed);
}

QList<QWidget*> ProgramDock::shownActions() const
{
    QList<QWidget*> shown;
    for (QWidget* action : m_actions) {
        // Asks whether the action was itself hidden, not whether it is visible on screen:
        // isVisible() is false for every child while the window is not shown, and the list would
        // then be empty but for the menu.
        if (!action->isHidden())
            shown << action;
    }
    // Added without a test, since set() never hides the menu.
    shown << m_menu;
    return shown;
}

} // namespace corvane
