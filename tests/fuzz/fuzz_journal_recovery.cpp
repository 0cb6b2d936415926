// A journal left by a crash: recovery gives a run, none, or a typed error, and a recovered
// run is one the report store can write and read back.
#include "domain/analysis_run.h"
#include "domain/corvane_exception.h"
#include "fuzz_support.h"
#include "state/run_journal.h"

#include <QFile>
#include <QTemporaryDir>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ensureApplication();
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.jsonl"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzzing::brokenInvariant("cannot write the journal file");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    const QDateTime recoveredAt = QDateTime::fromMSecsSinceEpoch(1'765'000'000'000, Qt::UTC);
    JournalRecovery recovery;
    try {
        recovery = RunJournal::recover(path, recoveredAt);
    } catch (const CorvaneException&) {
        return 0;
    }
    if (!recovery.run)
        return 0;
    if (recovery.keep)
        fuzzing::brokenInvariant("a journal both gave a run and asked to be kept");

    const std::string written = recovery.run->toJsonText();
    try {
        if (!AnalysisRun::fromJsonText(written))
            fuzzing::brokenInvariant("a recovered run does not read back as a run");
    } catch (const CorvaneException&) {
        fuzzing::brokenInvariant("a recovered run's report does not read back");
    }
    return 0;
}
