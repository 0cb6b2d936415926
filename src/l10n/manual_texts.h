/*
 * Declares the wording of the direct control tab, from the idle chart hint to the messages after
 * arming and disarming. The functions keep no state: what varies, such as the recording flag or an
 * error, comes in as an argument, and the language comes from `s`.
 */
#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The texts of the direct control tab.
QString manualRailTitle(const S& s);
QString manualRailSubtitle(const S& s);
QString manualChartIdle(const S& s);
// `message` may be empty, in which case the result names the command alone.
QString benchRefusedText(const S& s, const QString& command, const QString& message);
QString manualRecordingStage(const S& s);
QString manualArmedNotRecordingStage(const S& s);
// `recording` picks the closing clause, which says whether the session will be kept.
QString manualReadyStage(const S& s, bool recording);
QString blockedByFirmware(const S& s);
QString blockedByProfile(const S& s);
QString blockedByConnection(const S& s);
QString connectionLink(const S& s);
QString profilesLink(const S& s);
QString armMotorText(const S& s);
QString disarmText(const S& s);
QString throttleNeedsBench(const S& s);
QString throttleNeedsArming(const S& s);
QString throttleError(const S& s, const QString& error);
QString motorArmedMessage(const S& s);
QString armFailed(const S& s, const QString& error);
QString sessionSavedMessage(const S& s);
QString nothingRecordedMessage(const S& s);
QString motorDisarmedMessage(const S& s);
QString disarmFailed(const S& s, const QString& error);
QString loadCellTaredMessage(const S& s);
QString escResetMessage(const S& s);

} // namespace corvane
