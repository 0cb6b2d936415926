#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

// The archive could not answer or could not take what it was given: its file or server
// cannot be reached, refuses to be written, or holds a schema this version does not know.
// The message says which, for the operator; nothing was changed.
class ArchiveUnavailableException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

// The archive answered, but holds no run of that id.
class ArchivedRunMissingException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

} // namespace corvane
