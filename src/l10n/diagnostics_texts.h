#pragma once

#include "s.h"

#include <QString>
#include <QtGlobal>

namespace corvane {

// The labels of the status words' bits as the diagnostics show them; empty for a bit that
// has none (armed, spinning, the busy flags).
QString managerBitLabel(const S& s, quint32 bit);
QString analizerBitLabel(const S& s, quint32 bit);

// The bench's self-test verdict and the line under it.
QString benchHealthUnknown(const S& s);
QString benchReportingFault(const S& s);
QString benchRaisingWarning(const S& s);
QString benchHealthy(const S& s);
QString benchNotReporting(const S& s, int count);
QString benchAllReporting(const S& s, int count);
QString diagnosticsButton(const S& s);

// The diagnostics page.
QString diagnosticsTitle(const S& s);
QString diagnosticsNoBench(const S& s);
QString diagnosticsBack(const S& s);
QString diagnosticsVerdictSubtitle(const S& s);
QString diagnosticsManagerTitle(const S& s);
QString diagnosticsManagerSubtitle(const S& s);
QString diagnosticsAnalyzerTitle(const S& s);
QString diagnosticsAnalyzerSubtitle(const S& s);
QString diagnosticsWarningsTitle(const S& s);
QString diagnosticsStatusWordsTitle(const S& s);
QString diagnosticsNotReported(const S& s);
QString diagnosticsFirmwareUpdate(const S& s);
QString diagnosticsPassthrough(const S& s);
QString diagnosticsAnalyzerNotStarted(const S& s);
QString diagnosticsProfileGroup(const S& s);
QString diagnosticsProfileText(const S& s);
QString diagnosticsProfileSelected(const S& s);
QString diagnosticsNoProfileSelected(const S& s);
QString diagnosticsStartupGroup(const S& s);
QString diagnosticsStartupText(const S& s);
QString diagnosticsStartupComplete(const S& s);
QString diagnosticsTasksGroup(const S& s);
QString diagnosticsOperationsGroup(const S& s);
QString diagnosticsOperationsText(const S& s);
QString diagnosticsStartupStopped(const S& s);
QString diagnosticsNoWarnings(const S& s);
// "Manager 0x1FF · Analyzer 0xE0"
QString diagnosticsStatusWords(const S& s, quint32 manager, quint32 analizer);

} // namespace corvane
