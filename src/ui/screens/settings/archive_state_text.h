#pragma once

#include "state/archive_status.h"
#include "ui/theme/note_tone.h"

#include <QString>

namespace corvane {

class S;

// What the operator is told of the archive, on its card and in the status bar: a word or
// two for the state, the tone it is shown in, and the sentence that says why and what
// happens to the reports meanwhile.
struct ArchiveStateText {
    NoteTone tone = NoteTone::info;
    QString value;
    QString detail;

    // "Unreachable. The archive … cannot be reached: …", or the value alone.
    QString line() const
    {
        return detail.isEmpty() ? value : value + QStringLiteral(". ") + detail;
    }
};

ArchiveStateText archiveStateText(const S& s, const ArchiveStatus& status);

} // namespace corvane
