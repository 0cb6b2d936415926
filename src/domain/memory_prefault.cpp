#include "memory_prefault.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace corvane {

namespace {

// Below this the faults cost less than the call.
constexpr size_t worthwhileBytes = size_t(256) * 1024;

} // namespace

void prefaultForWriting(void* data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (bytes < worthwhileBytes)
        return;
    const auto pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t firstPage = (start + pageSize - 1) / pageSize * pageSize;
    const uintptr_t endPage = (start + bytes) / pageSize * pageSize;
    if (endPage > firstPage)
        // Failure (an older kernel) only means the pages fault in one by one as before.
        (void)madvise(reinterpret_cast<void*>(firstPage), endPage - firstPage, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace corvane
