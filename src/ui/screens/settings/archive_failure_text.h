#pragma once

#include "state/archive_failure.h"

#include <QString>

namespace corvane {

class S;

// Why the archive did not do what it was asked, in the catalogue's words: the middle of a
// sentence, for "The archive cannot be read: …" and the like.
QString archiveFailureText(const S& s, const ArchiveFailure& failure);

} // namespace corvane
