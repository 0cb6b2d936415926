/*
 * Shows either a note or a stage in one dock line, with a dismiss control and a link beside it.
 * Each show call sets the line, the icon and colour, both controls, and the callback or tab behind
 * them, so nothing of the previous display stays active. A click on a control runs what the last
 * show call stored.
 */
#include "run_status_line.h"

#include "ui/controls/dock_dismiss.h"
#include "ui/controls/dock_jump.h"
#include "ui/controls/dock_line.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/tone_icon.h"

#include <QHBoxLayout>

namespace corvane {

RunStatusLine::RunStatusLine(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_dismiss(new DockDismiss(context.language.s())),
      m_link(new DockJump(QString()))
{
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Both controls were made without a parent; adding them to this layout makes them children of
    // `trailing`.
    row->addWidget(m_link);
    row->addWidget(m_dismiss);
    m_line = new DockLine(IconGlyph::info, ThemeColors::info(), QString(), trailing, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_line);
    m_dismiss->hide();
    m_link->hide();
    connect(m_dismiss, &DockDismiss::clicked, this, [this] {
        // Copied: dismissing makes the owner show something else, replacing this function.
        const auto dismiss = m_onDismiss;
        if (dismiss)
            dismiss();
    });
    // The tab is looked up at the click, so one connection serves whichever stage is showing.
    connect(m_link, &DockJump::clicked, this, [this] {
        if (m_linkTab)
            m_context.navigator.go(*m_linkTab);
    });
    connect(&context.language, &WindowLanguage::changed, this, &RunStatusLine::retranslate);
}

void RunStatusLine::showNote(const StatusNote& note)
{
    m_isNote = true;
    m_icon = toneIcon(note.tone);
    m_colour = ThemeColors::tone(note.tone);
    m_line->set(m_icon, m_colour, note.text);
    m_onDismiss = note.dismiss;
    m_dismiss->setVisible(bool(note.dismiss));
    // A note carries no link: without this, linkTab() would still report the last stage's tab.
    m_linkTab.reset();
    m_link->hide();
}

void RunStatusLine::showStage(const StatusStage& stage)
{
    m_isNote = false;
    m_icon = stage.icon;
    m_colour = stage.colour;
    m_line->set(m_icon, m_colour, stage.text);
    m_onDismiss = {};
    m_dismiss->hide();
    m_linkTab = stage.link ? std::optional<AppTab>(stage.link->tab) : std::nullopt;
    // Without a link the button keeps its old text, which does not show while it is hidden.
    if (stage.link)
        m_link->setText(stage.link->text);
    m_link->setVisible(bool(stage.link));
}

QString RunStatusLine::text() const
{
    return m_line->text();
}

void RunStatusLine::retranslate()
{
    // Note and stage texts arrive already worded, so the owner must show them again in the new
    // language.
    m_dismiss->setCatalogue(m_context.language.s());
}

} // namespace corvane
