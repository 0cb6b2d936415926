#pragma once

#include <cstddef>

namespace corvane {

// Maps in, with one call, the pages of fresh memory that are about to be filled, instead of
// taking one page fault per page as they are written: a column read from a report fills a
// few hundred kilobytes at once, and on virtual machines each fault is costly. Only whole
// pages inside the range are touched, and their content is kept. A hint: where the system
// cannot do it, nothing happens.
void prefaultForWriting(void* data, size_t bytes);

} // namespace corvane
