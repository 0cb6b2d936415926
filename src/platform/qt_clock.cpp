/*
 * Reads wall and monotonic time and turns QTimers into Timer handles. singleShot() and periodic()
 * both go through start(), which parents the timer to the clock and wraps it in a control that
 * does not own it.
 */
#include "qt_clock.h"

#include <QPointer>
#include <QTimer>

namespace corvane {

namespace {

class QtTimerControl final : public TimerControl {
public:
    explicit QtTimerControl(QTimer* timer) : m_timer(timer) {}

    // deleteLater, not delete: a callback may cancel the very timer that is calling it.
    void cancel() override
    {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
            m_timer.clear();
        }
    }
    bool isActive() const override { return m_timer && m_timer->isActive(); }

private:
    // Becomes null once the timer is deleted, so cancel() and isActive() still work after a single
    // shot has fired.
    QPointer<QTimer> m_timer;
};

} // namespace

QtClock::QtClock()
{
    m_stopwatch.start();
}

QtClock::~QtClock() = default;

QDateTime QtClock::now() const
{
    return m_local.at(QDateTime::currentMSecsSinceEpoch());
}

qint64 QtClock::monotonicMs() const
{
    return m_stopwatch.elapsed();
}

Timer QtClock::singleShot(qint64 ms, std::function<void()> callback)
{
    return start(ms, false, std::move(callback));
}

Timer QtClock::periodic(qint64 periodMs, std::function<void()> callback)
{
    // At least 1 ms: a repeating QTimer with interval 0 would fire on every pass of the event
    // loop.
    return start(std::max<qint64>(periodMs, 1), true, std::move(callback));
}

Timer QtClock::start(qint64 ms, bool repeat, std::function<void()> callback)
{
    auto* timer = new QTimer(&m_timerParent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(std::chrono::milliseconds(std::max<qint64>(ms, 0)));
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, repeat, callback = std::move(callback)] {
                         // Only marks the timer for deletion: it and the callback it holds stay
                         // alive while the callback runs.
                         if (!repeat)
                             timer->deleteLater();
                         callback();
                     });
    timer->start();
    return Timer(std::make_unique<QtTimerControl>(timer));
}

} // namespace corvane
