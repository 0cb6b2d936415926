/*
 * Shows the bench's health as a verdict in a card and opens the diagnostics screen when the
 * verdict asks for it. The card keeps no result of its own: a change of bench status, session or
 * language makes it judge the current state again.
 */
#include "self_test_card.h"

#include "l10n/connection_texts.h"
#include "state/app_state.h"
#include "ui/screens/diagnostics/bench_health.h"
#include "ui/screens/diagnostics/bench_verdict.h"
#include "ui/screens/diagnostics/diagnostics_screen.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <QVBoxLayout>

namespace corvane {

SelfTestCard::SelfTestCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_verdict(new BenchVerdict(this))
{
    body()->addWidget(m_verdict);
    connect(m_verdict, &BenchVerdict::diagnosticsRequested, this,
            [this] { DiagnosticsScreen::open(m_context); });
    connect(&m_context.state, &AppState::benchStatusChanged, this, &SelfTestCard::refresh);
    connect(&m_context.state, &AppState::sessionChanged, this, &SelfTestCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &SelfTestCard::refresh);
    refresh();
}

void SelfTestCard::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    setTitle(selfTestTitle(s));
    setSubtitle(selfTestSubtitle(s));
    // The health is worked out with the language's texts, so a change of language needs a new one
    // and not just new titles.
    m_verdict->setHealth(
        s, BenchHealth::of(s, state.benchStatus(), state.isConnected(), state.statusSeen()));
}

} // namespace corvane
