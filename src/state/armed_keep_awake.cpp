/*
 * Turns two AppState signals into paired hold() and release() calls, with m_holding remembering
 * which side was called last.
 */
#include "armed_keep_awake.h"

#include "app_state.h"
#include "platform/keep_awake.h"

namespace corvane {

ArmedKeepAwake::ArmedKeepAwake(AppState& state, KeepAwake& keepAwake, QObject* parent)
    : QObject(parent), m_state(state), m_keepAwake(keepAwake)
{
    connect(&m_state, &AppState::armedChanged, this, &ArmedKeepAwake::follow);
    connect(&m_state, &AppState::sessionChanged, this, &ArmedKeepAwake::follow);
    follow();
}

ArmedKeepAwake::~ArmedKeepAwake()
{
    if (m_holding)
        m_keepAwake.release();
}

void ArmedKeepAwake::follow()
{
    const bool wanted = m_state.armed() && m_state.isConnected();
    // Either signal can arrive without changing the answer; returning here keeps a second hold()
    // or release() from going out.
    if (wanted == m_holding)
        return;
    m_holding = wanted;
    if (wanted)
        m_keepAwake.hold();
    else
        m_keepAwake.release();
}

} // namespace corvane
