#include "clock.h"

namespace corvane {

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_control = std::move(other.m_control);
    }
    return *this;
}

void Timer::cancel()
{
    if (m_control)
        m_control->cancel();
}

namespace {

// Lives in the sleeping coroutine's frame, so the timer is cancelled if the frame is
// destroyed before it fires.
class SleepAwaiter {
public:
    SleepAwaiter(Clock& clock, qint64 ms) : m_clock(clock), m_ms(ms) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_timer = m_clock.singleShot(m_ms, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Clock& m_clock;
    qint64 m_ms;
    Timer m_timer;
};

} // namespace

QCoro::Task<void> Clock::sleep(qint64 ms)
{
    co_await SleepAwaiter(*this, ms);
}

} // namespace corvane
