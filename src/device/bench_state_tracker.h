#pragma once

#include "protocol/bench_status.h"
#include "protocol/carried_status_words.h"
#include "session_log.h"

#include <QString>

namespace corvane {

// The bench's status words as this session has seen them, folded one frame at a time, and
// what follows from them: the fault verdict (logged when it first forms and when it flips),
// whether the ESC readings of a sample can be trusted, and whether the armed state must be
// asked for because samples do not carry the analyzer word.
class BenchStateTracker {
public:
    explicit BenchStateTracker(SessionLog& log);

    const BenchStatus& status() const { return m_status; }
    bool statusSeen() const { return m_seen; }

    // Applies the words a frame carried; a word it did not carry keeps its value. Returns
    // false when the frame carried none.
    bool apply(const CarriedStatusWords& words);
    // Whether the latest sample carried the analyzer word.
    void noteSampleWords(bool carriesAnalizerWord);

    bool benchFaulted() const;
    bool reportsArmedState() const;
    bool escPassthrough() const;
    bool escReadingsUsable() const;
    bool armedPollingWanted() const;

    void reset();

    // "mSts 0x1ff, aSts 0xe0"
    static QString wordsText(const BenchStatus& status);

private:
    void logFaultVerdict();

    SessionLog& m_log;
    BenchStatus m_status;
    bool m_seen = false;
    bool m_samplesCarryAnalizerWord = false;
};

} // namespace corvane
