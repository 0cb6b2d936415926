/*
 * Supplies the wording of the logs tab: the filter and level chips, the auto-scroll state, the
 * empty-list messages and the export. The functions share no state; each passes one marked source
 * string to `s`, and three of them then fill a number, a path or an error into its %1. A
 * translation of those three has to keep the placeholder, or the value is lost from the message.
 */
#include "logs_texts.h"

namespace corvane {

QString logsFilterHint(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Filter messages…"));
}

QString logsClearFilter(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Clear filter"));
}

QString logsAutoScrollOn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Auto-scroll on"));
}

QString logsAutoScrollPaused(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Auto-scroll paused"));
}

QString logsExport(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Export visible lines"));
}

QString logsClear(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Clear log"));
}

QString logsLevelInfo(const S& s)
{
    // The last argument is a note for translators that also sets this short word apart from the
    // same word used elsewhere.
    return s.text(QT_TRANSLATE_NOOP3("S", "Info", "log level chip"));
}

QString logsLevelWarn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Warn", "log level chip"));
}

QString logsLevelError(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Error", "log level chip"));
}

QString logsLevelRx(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "RX", "log level chip: frames received"));
}

QString logsLevelTx(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "TX", "log level chip: frames sent"));
}

QString logsCopied(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Copied to clipboard"));
}

QString logsSelectedLine(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Selected line"));
}

QString logsNothingMatches(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Nothing matches the filter"));
}

// The count is inserted as a bare number with no plural forms, so 1 would read "1 entries".
QString logsNothingMatchesText(const S& s, int entries)
{
    return s
        .text(QT_TRANSLATE_NOOP("S", "Clear the search box or re-enable a level to see the "
                                     "%1 entries already recorded."))
        .arg(entries);
}

QString logsNothingLogged(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Nothing logged yet"));
}

QString logsNothingLoggedText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Every frame the app and the bench exchange lands here "
                                         "— connect a bench to start the trace."));
}

QString logsExportDialogTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Export the log"));
}

// Qt's file dialogs read the pattern in the brackets, so a translation may change the label but
// must keep "(*.txt)".
QString logsExportFileFilter(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Text files (*.txt)"));
}

QString logsExported(const S& s, const QString& path)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Log saved to %1")).arg(path);
}

// `reason` is inserted as it comes, so any translation of it is up to the caller.
QString logsExportFailed(const S& s, const QString& reason)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The log could not be saved: %1")).arg(reason);
}

} // namespace corvane
