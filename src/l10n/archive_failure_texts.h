#pragma once

#include "domain/archive_failure.h"
#include "s.h"

#include <QString>

namespace corvane {

// Why the run archive did not take a report or answer, as the operator reads it in the
// window and on the command line alike: what happened, the database's own words where it
// gave any, and what to do.
QString archiveFailureText(const S& s, const ArchiveFailure& failure);

} // namespace corvane
