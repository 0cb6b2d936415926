#include "live_feed.h"

#include <algorithm>
#include <utility>

namespace corvane {

LiveFeed::LiveFeed(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

LiveFeed::~LiveFeed()
{
    dispose();
}

void LiveFeed::push(const TelemetrySample& sample)
{
    if (m_disposed)
        return;
    m_pending.push_back(sample);
    m_latest = sample;
    if (m_flush.isActive())
        return;
    const qint64 now = m_clock.monotonicMs();
    const qint64 due = m_lastFlushMs ? *m_lastFlushMs + periodMs : now;
    // A zero delay still goes through the event loop, so samples that arrive together
    // (several in one radio packet) leave in one batch.
    m_flush = m_clock.singleShot(std::max<qint64>(0, due - now), [this] { flush(); });
}

void LiveFeed::flush()
{
    if (m_disposed || m_pending.empty())
        return;
    m_lastFlushMs = m_clock.monotonicMs();
    // The batch is swapped out before it is emitted: a listener that makes the bench send
    // again starts the next batch rather than growing this one.
    std::vector<TelemetrySample> batch;
    batch.reserve(m_pending.capacity());
    std::swap(batch, m_pending);
    emit samplesArrived(batch);
}

void LiveFeed::clear()
{
    if (m_disposed)
        return;
    m_flush.cancel();
    flush();
    m_latest.reset();
    emit cleared();
}

void LiveFeed::dispose()
{
    m_disposed = true;
    m_flush.cancel();
    m_pending.clear();
}

} // namespace corvane
