#include "journal_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

namespace corvane {

namespace {

// About a quarter of an hour of samples.
constexpr qint64 largestWindow = qint64(1) << 20;

} // namespace

JournalFile::JournalFile(const QString& path) : m_file(path) {}

JournalFile::~JournalFile()
{
    if (isOpen())
        close();
}

bool JournalFile::open()
{
    // Read access too: a shared mapping of the file needs it.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failWith(m_file.errorString());
    // Non-blocking, so a second opener fails at once instead of waiting for the first to finish.
    if (::flock(m_file.handle(), LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because closing the file may overwrite errno.
        const int error = errno;
        m_file.close();
        return failWithErrno(error);
    }
    m_length = m_file.size();
    m_syncer = std::make_unique<JournalSyncer>(m_file.handle());
    return true;
}

bool JournalFile::isBeingWritten(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A shared lock is refused only while someone holds the exclusive one; a lock gained here goes
    // with the descriptor.
    const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return locked;
}

bool JournalFile::append(std::string_view bytes)
{
    const auto size = qint64(bytes.size());
    // With a window of 8192 bytes starting at 4096, a length of 12000 and 300 new bytes, 12300
    // passes the end at 12288, so a new window is reserved.
    if (m_length + size > m_windowStart + m_windowSize && !reserve(size))
        return false;
    std::memcpy(m_window + (m_length - m_windowStart), bytes.data(), bytes.size());
    m_length += size;
    return true;
}

bool JournalFile::reserve(qint64 bytes)
{
    unmap();
    qint64 size = std::max(bytes, m_nextReservation);
    m_nextReservation = std::min(m_nextReservation * 2, largestWindow);
    // The blocks are allocated now: writing to a mapped page the disk has no room for would
    // kill the process instead of failing here. A nearly full disk may still take a smaller
    // step ahead, or at least what is needed now.
    int error = ::posix_fallocate(m_file.handle(), m_length, size);
    while (error != 0 && size > bytes) {
        size = std::max(bytes, size / 2);
        error = ::posix_fallocate(m_file.handle(), m_length, size);
    }
    if (error != 0)
        return failWithErrno(error);
    // A mapping starts on a page boundary; the window begins at the page holding the end.
    const qint64 start = m_length - m_length % qint64(::sysconf(_SC_PAGESIZE));
    const size_t mappedSize = size_t(m_length + size - start);
    void* mapped =
        ::mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_SHARED, m_file.handle(), start);
    if (mapped == MAP_FAILED)
        return failWithErrno(errno);
    m_window = static_cast<char*>(mapped);
    m_windowStart = start;
    m_windowSize = qint64(mappedSize);
    return true;
}

bool JournalFile::sync()
{
    if (const int error = JournalSyncer::syncNow(m_file.handle()))
        return failWithErrno(error);
    return true;
}

void JournalFile::requestSync()
{
    m_syncer->request();
}

bool JournalFile::syncsSucceeded()
{
    if (const int error = m_syncer->takeError())
        return failWithErrno(error);
    return true;
}

bool JournalFile::close()
{
    // Joins the syncer's thread while the descriptor it uses is still open.
    m_syncer.reset();
    unmap();
    // Cut before the push, so that the final length reaches the disk too.
    const bool written = cutToLength() && sync();
    m_file.close();
    if (written && m_file.error() != QFileDevice::NoError)
        return failWith(m_file.errorString());
    return written;
}

void JournalFile::unmap()
{
    if (m_window)
        ::munmap(m_window, size_t(m_windowSize));
    m_window = nullptr;
    m_windowStart = m_length;
    m_windowSize = 0;
}

bool JournalFile::cutToLength()
{
    if (m_file.resize(m_length))
        return true;
    return failWith(m_file.errorString());
}

bool JournalFile::failWith(const QString& error)
{
    m_error = error;
    return false;
}

bool JournalFile::failWithErrno(int error)
{
    return failWith(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace corvane
