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
    qint64 peakRssBytes = 0;
    int breaches = 0;

    void countRun(const QString& kind, const QString& outcome) { ++runs[kind][outcome]; }
    QString text() const;
};

} // namespace corvane::soak
