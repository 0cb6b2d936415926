/*
 * Declares the functions that word the results tab, each returning a QString in the language of
 * the catalogue passed as `s`, so one caller can ask for two languages side by side. Counts come
 * in as numbers, because the wording around them depends on the plural form. Devices, dates, paths
 * and figures come in as ready strings, so formatting them is the caller's work.
 */
#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The results tab: the archive of stored runs.
QString resultsEmptyTitle(const S& s);
QString resultsEmptyText(const S& s);
QString resultsPickTest(const S& s);
QString resultsFilterTitle(const S& s);
QString resultsFilterHint(const S& s);
// "Only Static Throttle Sweep on Motor A.": `parts` already joined.
QString resultsFilterOnly(const S& s, const QString& parts);
QString resultsOnDevice(const S& s, const QString& device);
QString resultsCompare(const S& s);
QString resultsTestRow(const S& s);
QString resultsDeviceRow(const S& s);
QString resultsAllTests(const S& s);
QString resultsAllDevices(const S& s);
QString resultsHistoryTitle(const S& s);
// The count stays a qint64, the type S::counted takes, so no narrowing happens on the way to the
// plural choice.
QString resultsDeviceCount(const S& s, qint64 count);
QString resultsDifferentDevices(const S& s, qint64 count);
QString resultsNoFigureYet(const S& s);
// Both `display` and `date` are already formatted; no unit or date format can be chosen through
// this signature.
QString resultsTraceBest(const S& s, const QString& display, const QString& date);
QString resultsTraceSince(const S& s, const QString& date);
QString resultsSamples(const S& s, qint64 count);
QString resultsComparing(const S& s);
// A pick in the compare bar that was picked from the archive: "07.03.2025 14:30, archived".
QString resultsArchivedPick(const S& s, const QString& stamp);
QString resultsReadyToCompare(const S& s);
QString resultsDifferentTests(const S& s);
QString resultsCancel(const S& s);
QString resultsLogTitle(const S& s);
QString resultsDevicesMeasured(const S& s);
QString resultsNewest(const S& s);
QString resultsOldest(const S& s);
QString resultsKeptHere(const S& s);
QString resultsDeleteAll(const S& s);
QString resultsDeleteAllQuestion(const S& s);
QString resultsDeleteAllText(const S& s, qint64 count);
QString resultsKeepThem(const S& s);
QString resultsDeleteAllAnswer(const S& s);
QString resultsFolderUnreadable(const S& s, const QString& path);
QString resultsReportUnreadable(const S& s, const QString& report);

} // namespace corvane
