/*
 * Shows whether the program can be run and passes the button's click on as toRun. The line's text
 * and the button's caption start empty, so setReady has to run before the dock has anything to
 * say, and again when the language changes.
 */
#include "to_run_dock.h"

#include "l10n/program_screen_texts.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_line.h"
#include "ui/controls/dock_row.h"
#include "ui/theme/theme_colors.h"

namespace corvane {

ToRunDock::ToRunDock(QWidget* parent)
    : ActionDock(parent),
      m_line(new DockLine(IconGlyph::checkCircle, ThemeColors::success(), QString())),
      m_button(new DockButton(IconGlyph::arrowForward, QString(), ThemeColors::accentText(),
                              DockButton::Look::filled))
{
    addRow(new DockRow(breakpoint, m_line, {m_button}));
    connect(m_button, &DockButton::clicked, this, &ToRunDock::toRun);
}

void ToRunDock::setReady(const S& s, bool ready)
{
    if (ready)
        m_line->set(IconGlyph::checkCircle, ThemeColors::success(), programToRunReady(s));
    else
        m_line->set(IconGlyph::warning, ThemeColors::warning(), programToRunFix(s));
    m_button->setCaption(programToRun(s));
    // A disabled widget takes no mouse or key input, so toRun stays quiet until the settings are
    // ready.
    m_button->setEnabled(ready);
}

} // namespace corvane
