/*
 * Fills the tab of a screen that has no widget of its own with an empty state made of the tab's
 * icon, its label and a text on what will come. The widget is created without words; retranslate
 * supplies them at the end of construction and again on each language change, so both cases share
 * one path.
 */
#include "unbuilt_screen.h"

#include "l10n/window_texts.h"
#include "ui/controls/empty_state.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

QString whatComes(const S& s, AppTab tab)
{
    switch (tab) {
    case AppTab::device:
        return unbuiltConnectionScreen(s);
    case AppTab::profile:
        return unbuiltProfilesScreen(s);
    case AppTab::manual:
        return unbuiltManualScreen(s);
    case AppTab::program:
        return unbuiltProgramScreen(s);
    case AppTab::automatic:
        return unbuiltRunScreen(s);
    case AppTab::results:
        return unbuiltReportsScreen(s);
    case AppTab::settings:
        return unbuiltSettingsScreen(s);
    // The logs tab has no text here, so it yields an empty message.
    case AppTab::logs:
        break;
    }
    return {};
}

} // namespace

UnbuiltScreen::UnbuiltScreen(WindowContext& context, AppTab tab, QWidget* parent)
    : QWidget(parent), m_context(context), m_tab(tab),
      m_empty(new EmptyState(tabIcon(tab), {}, {}, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(m_empty, 1);
    connect(&m_context.language, &WindowLanguage::changed, this, &UnbuiltScreen::retranslate);
    retranslate();
}

void UnbuiltScreen::retranslate()
{
    const S& s = m_context.language.s();
    m_empty->setTitle(tabLabel(s, m_tab) + QStringLiteral(" — ") + unbuiltScreenTitle(s));
    m_empty->setMessage(whatComes(s, m_tab));
}

} // namespace corvane
