/*
 * Prints which invariant broke to stderr, then ends the process with abort.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

namespace corvane::fuzzing {

void brokenInvariant(const char* what)
{
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

} // namespace corvane::fuzzing
