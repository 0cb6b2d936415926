#pragma once

#include "s.h"

#include <QString>
#include <QtGlobal>

namespace corvane {

// The bar above every tab that follows the armed motor and the run in progress or just ended.

// The title while the motor is armed and no run is shown.
QString runBarMotorArmed(const S& s);
// The detail that outranks every other: samples are not reaching the disk.
QString runBarNotBeingSaved(const S& s);
QString runBarNotSaved(const S& s, bool keptInJournal);
// The details, each read after the title.
QString runBarIdlingAt(const S& s, double throttlePercent);
QString runBarRecording(const S& s, qint64 samples);
QString runBarPastEstimate(const S& s);
QString runBarDone(const S& s, qint64 samples);
QString runBarStoppedNothingRecorded(const S& s);
QString runBarStoppedSaved(const S& s, qint64 samples);
// A run's length as a clock, "m:ss" in whole seconds rounded: 75 s reads "1:15".
QString runBarClock(double seconds);
// The elapsed clock with the expected length beside it.
QString runBarElapsedOfExpected(const S& s, double elapsedSeconds, double expectedSeconds);

// The buttons' tooltips, and where the title leads.
QString runBarDismiss(const S& s);
QString runBarStop(const S& s);
QString runBarStopTestAndDisarm(const S& s);
QString runBarDisarm(const S& s);
QString runBarOpenTab(const S& s, const QString& tab);
// The notice when Stop could not put the motor down.
QString runBarDisarmFailed(const S& s, const QString& error);

} // namespace corvane
