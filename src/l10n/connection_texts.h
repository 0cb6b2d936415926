/*
 * Declares the wording of the connection screens as free functions, one text each, so callers need
 * neither the literals nor the translation macros. The S is passed on every call and nothing is
 * cached here, so a view that should show another language has to ask again. Arguments are placed
 * into the text as they are given.
 */
#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The connection tab: finding a bench, the link, the device number, the passthrough.
QString scanTitle(const S& s);
QString scanSubtitle(const S& s);
QString scanRestart(const S& s);
QString scanOpeningLink(const S& s);
QString scanBluetoothOff(const S& s);
QString scanNotAllowed(const S& s);
QString scanNoAdapter(const S& s);
QString scanAdapterRestarting(const S& s);
QString scanOff(const S& s);
QString scanNothingYet(const S& s);
QString scanTurnBluetoothOn(const S& s);
QString scanUseVirtualBench(const S& s);
QString scanBenchesHeading(const S& s);
// The count is of devices left out of the list; zero selects a label without a number.
QString scanShowEveryDevice(const S& s, int others);
QString scanShowEveryDeviceHint(const S& s);
QString sightingConnecting(const S& s);
QString notBenchTitle(const S& s);
QString notBenchText(const S& s, const QString& title);
QString notBenchAdvice(const S& s);
QString keepLookingAction(const S& s);
QString connectAnywayAction(const S& s);
QString connectedNotice(const S& s, const QString& name);
QString connectionFailedNotice(const S& s, const QString& error);

QString connectedTitle(const S& s);
QString disconnectLabel(const S& s);
QString disconnectingAction(const S& s);

QString linkDetailsTitle(const S& s);
QString linkStatusLabel(const S& s);
QString linkDeviceLabel(const S& s);
QString linkFirmwareLabel(const S& s);
QString linkSignalLabel(const S& s);
// Takes the signed reading in dBm and adds the unit itself.
QString linkSignalValue(const S& s, int dbm);

QString deviceIdTitle(const S& s);
QString deviceIdLabel(const S& s);
QString deviceIdHint(const S& s);
QString deviceIdSet(const S& s);
QString deviceIdRebootNote(const S& s);
QString deviceIdOutOfRange(const S& s);
QString deviceIdQuestionTitle(const S& s);
// Expects a number already checked against the range named in deviceIdHint, since the question
// repeats whatever it gets.
QString deviceIdQuestionText(const S& s, int number);
QString deviceIdCancel(const S& s);
QString deviceIdConfirm(const S& s);
QString deviceIdDone(const S& s, int number);
QString deviceIdFailed(const S& s, const QString& error);

QString selfTestTitle(const S& s);
QString selfTestSubtitle(const S& s);

QString passthroughTitle(const S& s);
QString passthroughSubtitle(const S& s);
QString passthroughExplained(const S& s);
QString passthroughTurnOn(const S& s);
QString passthroughTurningOn(const S& s);
QString passthroughOnNote(const S& s);
QString passthroughTurnOff(const S& s);
QString passthroughTurningOff(const S& s);
// Why the passthrough and the firmware update wait: nothing is connected.
QString noBenchOnLink(const S& s);
QString passthroughUpdateRunning(const S& s);
QString passthroughRecording(const S& s);
QString passthroughArmed(const S& s);
// Covers failures in both directions, on and off; the error text is shown unchanged after the
// colon.
QString passthroughFailed(const S& s, const QString& error);

QString historyTitle(const S& s);
QString historyEmpty(const S& s);

} // namespace corvane
