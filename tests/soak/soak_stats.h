#pragma once

#include <map>

#include <QString>
#include <QtGlobal>

namespace corvane::soak {

// What the soak did, printed at the end.
struct SoakStats {
    double virtualHours = 0;
    // Kind → outcome ("finished", "stopped", "limit", "interrupted") → runs.
    std::map<QString, std::map<QString, int>> runs;
    int manualSessions = 0;
    qint64 samples = 0;
    std::map<QString, int> faultsInjected;
    int reconnects = 0;
    int uploadsStarted = 0;
    int uploadsCancelled = 0;
    int uploadsCompleted = 0;
    int uploadsFailed = 0;
    int kills = 0;
    int recoveries = 0;
    int restarts = 0;
    // Runs whose report the disk did not take: kept in their journal (and recovered at a later
    // start), or kept nowhere because the disk refused the journal too.
    int unsavedInJournal = 0;
    int unsavedRecovered = 0;
    int unsavedNowhere = 0;
    qint64 peakRssBytes = 0;
    int breaches = 0;

    void countRun(const QString& kind, const QString& outcome) { ++runs[kind][outcome]; }
    QString text() const;
};

} // namespace corvane::soak
