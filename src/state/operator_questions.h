#pragma once

#include <qcoro/qcorotask.h>

namespace corvane {

// What makes leaving the bench a question.
enum class LeaveRisk {
    // The motor is armed: the bench keeps it turning on its own.
    motorArmed,
    // A program runs: it stops and keeps only what was taken so far.
    programRunning,
};

// What the operator chose when leaving was a question.
enum class LeaveAnswer {
    stay,           // stay connected: nothing changes
    disarmAndLeave, // put the motor down first, and leave only once the bench confirms it
    leave,          // leave as things are
};

enum class SilenceAnswer { keepWaiting, disconnect };

// The questions the application state puts to the operator. The window answers with
// dialogs, the command line with what a script asked for, tests with what a case needs;
// the state raises each when it arises, so nobody has to look for it.
class OperatorQuestions {
public:
    virtual ~OperatorQuestions() = default;

    // The bench left three commands in a row unanswered.
    virtual QCoro::Task<SilenceAnswer> benchWentSilent() = 0;
    // Arming with the firmware's own checks bypassed.
    virtual QCoro::Task<bool> confirmForceArm() = 0;
    // Disconnecting or quitting while `risk` holds.
    virtual QCoro::Task<LeaveAnswer> confirmLeaving(LeaveRisk risk) = 0;
    // Starting a KV run, which measures the free motor: the propeller has been taken off.
    virtual QCoro::Task<bool> confirmPropellerOff() = 0;
};

} // namespace corvane
