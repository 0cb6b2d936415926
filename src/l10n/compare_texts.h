#pragma once

#include "domain/analyze_mode.h"
#include "s.h"

#include <chrono>

#include <QString>

namespace corvane {

// The compare page: two stored runs side by side.

// "Compare · Static Throttle Sweep"
QString compareTitle(const S& s, const QString& programName);
QString compareBack(const S& s);

// The pair card's title.
QString compareSameDevice(const S& s);
QString compareTwoDevices(const S& s);
// "1 hour apart"
QString compareApart(const S& s, std::chrono::milliseconds gap);
QString compareNothingMoved(const S& s);
// "3 better, 1 worse"
QString compareBetterWorse(const S& s, int better, int worse);
QString compareSwapTooltip(const S& s);

// The two sides' captions, shown in capitals.
QString compareBaseline(const S& s);
QString compareCompared(const S& s);
// "7 Mar 2025, 09:05 · Samples: 1200 · 2 m 05 s"
QString compareRunFacts(const S& s, const QString& stamp, qint64 samples, const QString& span);

// A program setting's value as a comparison writes it ("2 s"), its unit in the catalogue's
// language; "—" and values without a unit stay as they are.
QString compareSettingValue(const S& s, AnalyzeMode mode, const QString& key, const QString& value);

// The notes under the two sides. `changed` is the changed settings already joined.
QString compareSettingsDiffer(const S& s, const QString& changed);
QString compareSameDeviceNote(const S& s);
QString compareTwoDevicesNote(const S& s, const QString& baseline, const QString& compared);
QString compareTwoBenches(const S& s, const QString& baseline, const QString& compared);

// The figure by figure card.
QString compareFiguresTitle(const S& s);
QString compareFiguresSubtitle(const S& s);
QString compareNoFigures(const S& s);
// A delta badge's label when one of the runs lacks the figure.
QString compareNoReading(const S& s);

// The settings card.
QString compareSettingsTitle(const S& s);
QString compareSameSettings(const S& s);
QString compareDifferentSettings(const S& s);
QString compareNoSettings(const S& s);

// Three runs or more: the runs card, the columns and the choice of baseline.
// "4 runs of one test"
QString compareRunsTitle(const S& s, int runs);
// "Run 3", a compared run's caption by its place among the runs.
QString compareRunCaption(const S& s, int number);
QString compareChooseBaseline(const S& s);
QString compareAgainstBaseline(const S& s);
QString compareFigureColumn(const S& s);
QString compareSettingColumn(const S& s);
// The note under the picks when more than two of them hold runs of different tests.
QString compareDifferentTestsOfMany(const S& s);

// The same throttle card's subtitle over three runs or more.
QString compareSameThrottleOfMany(const S& s);

// "At the same thrust", on every compare page.
QString compareSameThrust(const S& s);
QString compareSameThrustNote(const S& s);
QString compareNoSharedThrust(const S& s);
QString compareThrustColumn(const S& s);

// The compare page's PDF.
QString compareExportPdf(const S& s);
QString compareRunsLegend(const S& s);

} // namespace corvane
