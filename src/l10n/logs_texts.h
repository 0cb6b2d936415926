/*
 * Declares the logs tab's texts as free functions that take `s` on each call and return a finished
 * string.
 */
#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The logs tab.
QString logsFilterHint(const S& s);
QString logsClearFilter(const S& s);
QString logsAutoScrollOn(const S& s);
QString logsAutoScrollPaused(const S& s);
QString logsExport(const S& s);
QString logsClear(const S& s);
QString logsLevelInfo(const S& s);
QString logsLevelWarn(const S& s);
QString logsLevelError(const S& s);
QString logsLevelRx(const S& s);
QString logsLevelTx(const S& s);
QString logsCopied(const S& s);
// The selected line in full, wrapped, under the list.
QString logsSelectedLine(const S& s);
QString logsNothingMatches(const S& s);
// `entries` is the number of lines already recorded, not the number that match the filter.
QString logsNothingMatchesText(const S& s, int entries);
QString logsNothingLogged(const S& s);
QString logsNothingLoggedText(const S& s);
QString logsExportDialogTitle(const S& s);
QString logsExportFileFilter(const S& s);
QString logsExported(const S& s, const QString& path);
// `reason` completes the sentence after a colon.
QString logsExportFailed(const S& s, const QString& reason);

} // namespace corvane
