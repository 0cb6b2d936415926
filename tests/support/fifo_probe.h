#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace corvane::testing {

// A named pipe that tells whether anything opened it to read, and never lets such an opening
// hang the test: a writer knocks at it all the while, and a knock gets in only when a reader
// holds the pipe open. The reader then sees the pipe end at once and goes on, and the knock
// is counted, so a fault that opens the pipe fails the test instead of blocking it.
class FifoProbe {
public:
    explicit FifoProbe(QString path)
        : m_path(std::move(path)),
          m_ready(::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0),
          m_knocker([this](std::stop_token stop) { knock(stop); })
    {
    }
    FifoProbe(const FifoProbe&) = delete;
    FifoProbe& operator=(const FifoProbe&) = delete;

    const QString& path() const { return m_path; }
    bool isReady() const { return m_ready; }
    bool wasOpened() const { return m_opened.load(); }

private:
    void knock(const std::stop_token& stop)
    {
        const QByteArray path = QFile::encodeName(m_path);
        while (!stop.stop_requested()) {
            // Without a reader a writer that does not wait is turned away (ENXIO).
            const int descriptor = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0) {
                // A file written in the pipe's place is no reader of it.
                struct stat status {};
                if (::fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode))
                    m_opened = true;
                ::close(descriptor);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    QString m_path;
    bool m_ready;
    std::atomic<bool> m_opened = false;
    std::jthread m_knocker; // last: stopped and joined before the members it reads go
};

} // namespace corvane::testing
