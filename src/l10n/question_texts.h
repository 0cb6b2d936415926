#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The questions the window puts to the operator before something that cannot be undone.

// Leaving the bench while it works.
QString leaveTitle(const S& s);
QString leaveArmedText(const S& s);
QString leaveProgramText(const S& s);
QString stayConnectedAction(const S& s);
QString disconnectAction(const S& s);
// The safe way out of the question while armed: the motor goes down first.
QString disarmAndDisconnectAction(const S& s);

// Arming with the firmware's own checks bypassed.
QString forceArmTitle(const S& s);
QString forceArmText(const S& s);
QString cancelAction(const S& s);
QString forceArmAction(const S& s);

// Starting a KV run: the propeller must be off.
QString propellerOffTitle(const S& s);
QString propellerOffText(const S& s);
QString propellerOffAction(const S& s);

// The bench left three commands in a row unanswered.
QString silenceTitle(const S& s);
QString silenceText(const S& s);
QString silenceAdvice(const S& s);
QString keepWaitingAction(const S& s);

} // namespace corvane
