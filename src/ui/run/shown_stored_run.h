#pragma once

#include "state/report_list.h"

#include <functional>

#include <QObject>

namespace corvane {

class AppState;

// The stored run a screen's chart shows while nothing records, with its samples: they are
// read from the run's file when it is not the one already shown, and held while it is.
class ShownStoredRun : public QObject {
    Q_OBJECT

public:
    using Shown = std::function<void(const AnalysisRun* run)>;

    explicit ShownStoredRun(AppState& state, QObject* parent = nullptr);

    // Shows `report` (none for nothing): `shown` gets its run once its samples are at hand,
    // at once when they already are; a later call wins over one still reading.
    void show(const ListedReport& report, Shown shown);
    const StoredRun& run() const { return m_run; }

private:
    AppState& m_state;
    ListedReport m_wanted;
    StoredRun m_run;
};

} // namespace corvane
