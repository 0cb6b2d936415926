/*
 * Carries out journey steps in order against one window, saving a picture after each step that
 * ran. A step reports trouble by throwing JourneyProblem, which becomes the returned failure text
 * and ends the walk.
 */
#include "journey.h"

#include <QDir>
#include <QPixmap>

namespace corvane::testing {

// The driver takes its window and clock from the rig, so the rig must be declared before it.
Journey::Journey(QString picturesFolder, std::optional<QString> reportsFolder)
    : m_pictures(std::move(picturesFolder)), m_rig(std::move(reportsFolder)),
      m_driver(m_rig.window(), m_rig.app().clock)
{
    if (!m_pictures.isEmpty() && !QDir().mkpath(m_pictures))
        qWarning("Journey: cannot make the pictures folder %s", qPrintable(m_pictures));
}

void Journey::expect(bool holds, const QString& what)
{
    if (!holds)
        throw JourneyProblem(what);
}

std::optional<QString> Journey::take(const JourneyStep& step, int number)
{
    if (!step.waitsFor.isEmpty()) {
        m_leftOut.append(QStringLiteral("%1 (waits for %2)").arg(step.name, step.waitsFor));
        return std::nullopt;
    }
    // Only JourneyProblem is turned into a failure; other exceptions pass through to the caller.
    try {
        step.run(*this);
    } catch (const JourneyProblem& problem) {
        picture(number, step.name + QStringLiteral("-failed"));
        return QStringLiteral("step %1: %2").arg(step.name, problem.text());
    }
    picture(number, step.name);
    return std::nullopt;
}

std::optional<QString> Journey::takeAll(const std::vector<JourneyStep>& steps)
{
    // Steps left out still use up their number, so picture numbers match positions in the list,
    // counted from 1.
    for (size_t i = 0; i < steps.size(); ++i)
        if (std::optional<QString> failure = take(steps[i], int(i) + 1))
            return failure;
    return std::nullopt;
}

void Journey::picture(int number, const QString& name)
{
    if (m_pictures.isEmpty())
        return;
    const QString file = QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(name);
    if (!m_rig.window().grab().save(QDir(m_pictures).filePath(file)))
        qWarning("Journey: cannot save %s", qPrintable(file));
}

} // namespace corvane::testing
