/*
 * Explains to the operator why a file was not written and what became of the samples.
 * fileWriteFailureText gives the bare cause, and reportNotSavedText sets that cause into a full
 * sentence with advice on where the samples wait. The two messages about samples are a pair for a
 * running recording: the first while the disk refuses them, the second once it takes them again.
 */
#include "storage_texts.h"

namespace corvane {

// The wordings written here begin in lower case and have no full stop, because the result is
// placed after a colon inside another sentence.
QString fileWriteFailureText(const S& s, const FileWriteFailure& failure)
{
    using Step = FileWriteFailure::Step;
    switch (failure.step) {
    case Step::folder:
        // An empty path means there was no folder to try at all, so there is no path or system
        // error to quote.
        if (failure.path.isEmpty())
            return s.text(QT_TRANSLATE_NOOP3("S", "this computer has no documents folder for it",
                                             "why a file was not written"));
        return s
            .text(QT_TRANSLATE_NOOP3("S", "the folder %1 cannot be created: %2",
                                     "why a file was not written; %2: the system's reason"))
            .arg(failure.path, failure.systemError);
    case Step::open:
    case Step::write:
    case Step::commit:
    case Step::readBack:
        // The system's reason is passed on word for word, outside the translations; the fixed text
        // only fills in when it is empty.
        if (!failure.systemError.isEmpty())
            return failure.systemError;
        return s.text(
            QT_TRANSLATE_NOOP3("S", "the system gave no reason", "why a file was not written"));
    // Names both sizes: 4096 found of 10240 expected reads "only 4096 of its 10240 bytes reached
    // the disk".
    case Step::truncated:
        return s
            .text(QT_TRANSLATE_NOOP3("S", "only %1 of its %2 bytes reached the disk",
                                     "why a file was not written"))
            .arg(failure.foundBytes)
            .arg(failure.expectedBytes);
    case Step::differs:
        return s.text(QT_TRANSLATE_NOOP3("S", "it reads back differently from what was written",
                                         "why a file was not written"));
    }
    return {};
}

QString reportNotSavedText(const S& s, const FileWriteFailure& failure,
                           const std::optional<QString>& journalPath)
{
    const QString cause = fileWriteFailureText(s, failure);
    // Whether a journal path is given decides the advice: with one the samples outlive the
    // application, without one the operator must export before closing. Cause and path are
    // inserted in one pass, so percent signs in either stay as they are.
    if (journalPath)
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "The report was not saved: %1. Its samples are kept in the "
                                     "journal %2, to be recovered at the next start.",
                                     "%1: why; %2: the journal file"))
            .arg(cause, *journalPath);
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The report was not saved: %1. Its samples are only in memory: "
                                 "export them from its report page before you close the "
                                 "application.",
                                 "%1: why"))
        .arg(cause);
}

QString samplesNotReachingDiskText(const S& s, const QString& cause)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "Samples are not reaching the disk: %1. They are kept in memory "
                                 "and written as soon as the disk takes them again.",
                                 "%1: the system's reason"))
        .arg(cause);
}

QString samplesReachDiskAgainText(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Samples reach the disk again: the journal holds the whole run."));
}

} // namespace corvane
