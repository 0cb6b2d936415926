#pragma once

#include "state/archive_failure.h"

#include <QString>

namespace corvane {

class CorvaneException;
class S;

// Why the archive did not do what it was asked, in the catalogue's words: the middle of a
// sentence, for "The archive cannot be read: …" and the like.
QString archiveFailureText(const S& s, const ArchiveFailure& failure);
// What went wrong when the archive was asked for a run or to take one back: its own failure,
// no such run, or a working folder that would not take it.
QString archiveErrorText(const S& s, const CorvaneException& error);

} // namespace corvane
