#pragma once

#include "notice.h"
#include "platform/clock.h"

#include <map>
#include <set>

#include <QList>
#include <QObject>

namespace corvane {

// The queue of notices behind one NoticeMessenger. A notice goes by itself after a time set
// by its tone, unless the pointer rests on it; the same message in the same tone is shown once
// and only gets its time back; at most three are live at once.
class NoticeController : public QObject {
    Q_OBJECT

public:
    static constexpr int maxLive = 3;
    // How long a dismissed notice stays listed while its card fades out.
    static constexpr qint64 exitMs = 200;
    static qint64 lifetimeMs(NoteTone tone);

    explicit NoticeController(Clock& clock, QObject* parent = nullptr);
    ~NoticeController() override;

    int post(const QString& message, NoteTone tone);
    void dismiss(int id);
    // The pointer rests on the notice: it stays until released.
    void hold(int id);
    // The pointer left: the notice gets its tone's full time from now.
    void release(int id);

    QList<Notice> notices() const { return m_notices; }
    bool isHeld(int id) const { return m_held.contains(id); }

    // Cancels every timer; nothing is announced any more. The messenger calls it when it goes.
    void dispose();

signals:
    void changed();

private:
    Notice* find(int id);
    void startTimer(int id, NoteTone tone);
    void remove(int id);

    Clock& m_clock;
    QList<Notice> m_notices;
    std::map<int, Timer> m_timers;
    std::map<int, Timer> m_removals;
    std::set<int> m_held;
    int m_nextId = 0;
    bool m_disposed = false;
};

} // namespace corvane
