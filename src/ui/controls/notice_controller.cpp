/*
 * Takes each notice from live through dismissed to removed. Posting starts a lifetime timer whose
 * end dismisses the notice; dismissing marks it and starts a second timer that takes it off the
 * list once the exit animation has had its time. Listeners get a bare changed() and read the whole
 * list again. Both sets of timers are keyed by notice id, and erasing an entry cancels its timer.
 */
#include "notice_controller.h"

#include <algorithm>

namespace corvane {

// A new tone needs its own case here, as running past the switch is undefined behaviour.
qint64 NoticeController::lifetimeMs(NoteTone tone)
{
    switch (tone) {
    case NoteTone::info:
    case NoteTone::success:
        return 4000;
    case NoteTone::warning:
        return 7000;
    case NoteTone::danger:
        return 12000;
    }
    Q_UNREACHABLE();
}

NoticeController::NoticeController(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
}

NoticeController::~NoticeController()
{
    dispose();
}

int NoticeController::post(const QString& message, NoteTone tone)
{
    // A notice posted while the messenger goes is lost, as one posted where there is none.
    if (m_disposed)
        return m_nextId++;

    // A dismissed twin does not count, so a message posted again while its old card fades gets a
    // new notice.
    for (const Notice& notice : std::as_const(m_notices)) {
        if (!notice.dismissed && notice.tone == tone && notice.message == message) {
            startTimer(notice.id, tone);
            return notice.id;
        }
    }

    const int id = m_nextId++;
    m_notices.append(Notice{id, message, tone, false});

    const auto live = std::count_if(m_notices.cbegin(), m_notices.cend(),
                                    [](const Notice& notice) { return !notice.dismissed; });
    // The new notice is already listed and counted: a fourth live one dismisses the oldest, which
    // stays listed for its exit.
    if (live > maxLive) {
        const auto oldest = std::find_if(m_notices.cbegin(), m_notices.cend(),
                                         [](const Notice& notice) { return !notice.dismissed; });
        dismiss(oldest->id);
    }

    startTimer(id, tone);
    emit changed();
    return id;
}

void NoticeController::dismiss(int id)
{
    Notice* notice = find(id);
    if (m_disposed || !notice || notice->dismissed)
        return;
    notice->dismissed = true;
    m_timers.erase(id);
    // Dropping the hold makes a later release() of this id do nothing.
    m_held.erase(id);
    m_removals[id] = m_clock.singleShot(exitMs, [this, id] { remove(id); });
    emit changed();
}

void NoticeController::hold(int id)
{
    const Notice* notice = find(id);
    if (m_disposed || !notice || notice->dismissed)
        return;
    m_held.insert(id);
    m_timers.erase(id);
}

void NoticeController::release(int id)
{
    // Only a held notice gets its time back; a stray release leaves a running timer alone.
    if (m_disposed || m_held.erase(id) == 0)
        return;
    const Notice* notice = find(id);
    if (notice && !notice->dismissed)
        startTimer(id, notice->tone);
}

// Can run twice, from the messenger and again from the destructor.
void NoticeController::dispose()
{
    m_disposed = true;
    m_timers.clear();
    m_removals.clear();
}

// The pointer is good only until the list next changes.
Notice* NoticeController::find(int id)
{
    const auto found = std::find_if(m_notices.begin(), m_notices.end(),
                                    [id](const Notice& notice) { return notice.id == id; });
    return found == m_notices.end() ? nullptr : &*found;
}

void NoticeController::startTimer(int id, NoteTone tone)
{
    m_timers.erase(id);
    // A repeated post must not start the clock under a resting pointer; release() starts it later.
    if (m_held.contains(id))
        return;
    m_timers[id] = m_clock.singleShot(lifetimeMs(tone), [this, id] { dismiss(id); });
}

void NoticeController::remove(int id)
{
    m_notices.removeIf([id](const Notice& notice) { return notice.id == id; });
    m_removals.erase(id);
    emit changed();
}

} // namespace corvane
