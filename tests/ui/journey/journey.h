#pragma once

#include "journey_driver.h"
#include "journey_window.h"

#include <functional>
#include <optional>
#include <vector>

#include <QString>

namespace corvane::testing {

class Journey;

// One thing the operator sets out to do, named as its picture and its failure are.
struct JourneyStep {
    QString name;
    std::function<void(Journey&)> run;
    // Set while the screen the step needs is not built yet: the step is left out and says
    // why, never pretended.
    QString waitsFor{};
};

// The operator's day at the bench, in order: open the window, choose the virtual bench,
// connect, make a profile for the motor and activate it, arm and drive by hand, run and share
// a sweep, change the propeller and sweep again, compare the two, flash firmware, bridge the
// ESC, read the window in Russian and back, and quit with the motor armed.
const std::vector<JourneyStep>& operatorJourney();

// Walks the steps through the window: clicks and keys only, the window's clock moved for
// holds and runs, the bench looked at (never driven) to see that it did what the screen said.
// With a pictures folder every step leaves its picture there, "NN-name.png", and a step that
// fails leaves "NN-name-failed.png".
class Journey {
public:
    explicit Journey(QString picturesFolder = {},
                     std::optional<QString> reportsFolder = std::nullopt);

    JourneyWindow& rig() { return m_rig; }
    JourneyDriver& driver() { return m_driver; }

    // The step's failure as "step <name>: <what was missing>", or none when it went through.
    // `number` names its picture.
    std::optional<QString> take(const JourneyStep& step, int number);
    // Every step of `steps` in turn, up to the first that fails.
    std::optional<QString> takeAll(const std::vector<JourneyStep>& steps);
    // The steps left out so far, with what each waits for.
    const QStringList& leftOut() const { return m_leftOut; }

    // A problem saying `what` unless `holds`.
    static void expect(bool holds, const QString& what);

private:
    void picture(int number, const QString& name);

    QString m_pictures;
    JourneyWindow m_rig;
    JourneyDriver m_driver;
    QStringList m_leftOut;
};

} // namespace corvane::testing
