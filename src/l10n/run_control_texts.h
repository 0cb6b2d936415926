#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The texts of the controls the direct control tab shares with the program tabs.
QString holdToArmText(const S& s);
QString holdToArmTooltip(const S& s);
QString throttleBarTitle(const S& s);
// "holding 12.5 %": the value the bench holds while the chosen one is on its way.
QString throttleHolding(const S& s, double percent);
QString throttleRawCaption(const S& s, int raw);
QString throttleLocked(const S& s);
QString throttleResetText(const S& s);
QString throttleResetTooltip(const S& s, double floorPercent);
// "−0.5 % of the usable range" for the step's label.
QString throttleStepTooltip(const S& s, const QString& stepLabel);
QString testNameCardTitle(const S& s);
QString testNameLabel(const S& s);
QString testNameHint(const S& s);
QString testNameExplanation(const S& s);
// Under the test name field once it holds as much as it takes.
QString testNameAtCap(const S& s, int cap);
QString liveTelemetryTitle(const S& s);
QString onChartCount(const S& s, int count);
QString noneOnChart(const S& s);
QString recordText(const S& s);
QString recordingKeptText(const S& s);
QString recordingNotKeptText(const S& s);
QString recordLockedTooltip(const S& s);
QString benchOptionsTooltip(const S& s);
QString forceArmItem(const S& s);
QString tareItem(const S& s);
QString tareItemArmed(const S& s);
QString resetEscItem(const S& s);
QString resetEscItemArmed(const S& s);

} // namespace corvane
