#pragma once

#include <QString>

namespace corvane {

class CorvaneException;
class S;

// What went wrong when the archive was asked for a run, to take one, or to give one back to
// the working folder, as a sentence for the operator: the archive's own failure, no such
// run, or a working folder that would not take it.
QString archiveErrorText(const S& s, const CorvaneException& error);

} // namespace corvane
