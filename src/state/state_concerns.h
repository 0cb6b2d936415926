#pragma once

#include "domain/analysis_run.h"
#include "domain/connection_status.h"
#include "domain/limit_code.h"
#include "domain/motor_profile.h"
#include "domain/program_stage.h"
#include "domain/recent_device.h"
#include "domain/run_end_reason.h"
#include "domain/run_task.h"
#include "domain/test_conditions.h"
#include "protocol/bench_status.h"
#include "report_save.h"

#include <memory>
#include <optional>

#include <QList>
#include <QString>

namespace corvane {

// What the connection screen and the bars show of the link.
struct SessionConcern {
    bool connected = false;
    ConnectionStatus status = ConnectionStatus::idle;
    QString detail;
    QString benchName;
    std::optional<QString> firmwareVersion;
    std::optional<int> rssi;
    QList<RecentDevice> recentDevices;
    bool disconnecting = false;

    bool operator==(const SessionConcern&) const = default;
};

struct BenchStatusConcern {
    BenchStatus status;
    bool seen = false;
    bool faulted = false;
    bool loadCellTared = false;

    bool operator==(const BenchStatusConcern&) const = default;
};

struct LimitConcern {
    std::optional<LimitCode> warning;
    quint32 cut = 0;
    bool packLow = false;

    bool operator==(const LimitConcern&) const = default;
};

// The run as the run bar and the program screen show it. A recording run's progress moves
// with every sample and is read at the live feed's pace, so it is not part of this.
struct RunConcern {
    bool recording = false;
    bool analyzing = false;
    bool paused = false;
    ProgramStage stage = ProgramStage::blocked;
    std::shared_ptr<const AnalysisRun> currentRun;
    std::shared_ptr<const AnalysisRun> taskRun;
    std::optional<RunTaskStatus> taskStatus;
    std::optional<LimitCode> limitStop;
    std::optional<RunEndReason> endReason;
    std::optional<QString> recordingFault;
    std::optional<ReportSave> taskSave;
    QString testName;
    QString manualTestName;
    TestConditions testConditions;
    bool manualRecording = true;

    bool operator==(const RunConcern&) const = default;
};

struct SilenceConcern {
    bool unresponsive = false;
    bool ask = false;

    bool operator==(const SilenceConcern&) const = default;
};

// The application state's observable values, grouped by the signal that announces each
// group: a change is found by comparing the groups before and after, so a signal fires
// exactly when what it stands for moved, whichever path moved it.
struct StateConcerns {
    SessionConcern session;
    bool armed = false;
    double throttlePercent = 0;
    BenchStatusConcern benchStatus;
    LimitConcern limit;
    bool passthrough = false;
    QList<MotorProfile> profiles;
    std::optional<MotorProfile> activeProfile;
    RunConcern run;
    SilenceConcern silence;
};

} // namespace corvane
