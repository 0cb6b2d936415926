#pragma once

#include "app_tab.h"
#include "domain/analyze_mode.h"
#include "tab_lock.h"

#include <optional>

#include <QObject>

namespace corvane {

class AppState;

// The four facts of the application state the shell's locks depend on: the working tab, the
// bench's fault, the bridged ESC, and the mode of the run started last since the application
// started, which outlives the run so that arming after a program keeps the program tab working.
class ShellFacts : public QObject {
    Q_OBJECT

public:
    explicit ShellFacts(AppState& state, QObject* parent = nullptr);

    std::optional<AppTab> workingTab() const;
    bool faulted() const;
    bool bridging() const;
    // The lock on `tab` while `current` is on show.
    std::optional<TabShut> lockOf(AppTab tab, AppTab current) const;

signals:
    // Any of the facts may have moved.
    void changed();

private:
    void noteRunStart();

    AppState& m_state;
    std::optional<AnalyzeMode> m_lastStartedMode;
};

} // namespace corvane
