#pragma once

#include "domain/analyze_mode.h"
#include "domain/param_values.h"
#include "s.h"

#include <QString>

namespace corvane {

struct ProcedureSpec;

// The program tab.
QString programProcedureTitle(const S& s);
QString programProcedureSubtitle(const S& s);
// "What {title} measures": shows the selected kind's long description.
QString programShowDetails(const S& s, const QString& title);
QString programHideDetails(const S& s);
QString programParamsTitle(const S& s);
QString programDefaults(const S& s);
QString programDefaultsTooltip(const S& s);
// "range 0 – 100"
QString programRangeHint(const S& s, double min, int max);
QString programReadingsTitle(const S& s);
QString programReadingsSubtitle(const S& s);
QString programReadingsReset(const S& s);
QString programPlanDuration(const S& s);
// "≈ 1 m 03 s"
QString programPlanAbout(const S& s, double seconds);
QString programPlanSetByBench(const S& s);
QString programPlanPoints(const S& s);
QString programPlanNoPoints(const S& s);
QString programToRun(const S& s);
QString programToRunReady(const S& s);
QString programToRunFix(const S& s);

// The plan of a program in one line: its point count and its estimated length, joined by
// " · ", or a phrase saying the bench decides how long it runs.
QString runPlan(const S& s, const ProcedureSpec& spec, const ParamValues& values);

// The run tab.
QString runSummaryTitle(const S& s);
QString runChange(const S& s);
QString runChangeTooltip(const S& s);
QString runRunning(const S& s);
QString runPaused(const S& s);
QString runFinished(const S& s);
QString runAborted(const S& s);
QString runStartProgram(const S& s);
QString runHoldToStart(const S& s);
QString runHoldToStartTooltip(const S& s);
QString runPause(const S& s);
QString runResume(const S& s);
QString runAbort(const S& s);
QString runDisarm(const S& s);
QString runAgain(const S& s);
QString runMotorDisarmed(const S& s);
QString runLoadCellTared(const S& s);
QString runEscReset(const S& s);
QString runArmFailed(const S& s, const QString& error);
// The bench took the arm but never reported the motor armed: the program did not start.
QString runArmUnconfirmed(const S& s);
// "Bench refused {command}", then ": {message}" when the bench gave one.
QString runBenchRefused(const S& s, const QString& command, const QString& message);
QString runBlockerNotConnected(const S& s);
QString runBlockerFirmware(const S& s);
QString runBlockerNoProfile(const S& s);
QString runLinkConnection(const S& s);
QString runLinkProfiles(const S& s);
QString runLinkProgram(const S& s);

} // namespace corvane
