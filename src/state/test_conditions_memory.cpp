/*
 * Stores the conditions as one JSON text under a single key and rebuilds them from it, with
 * default conditions when storedJson() yields nothing.
 */
#include "test_conditions_memory.h"

#include "domain/json.h"
#include "platform/preferences.h"
#include "stored_json.h"

namespace corvane {

namespace {

const QString conditionsKey = QStringLiteral("testConditions");

} // namespace

TestConditions TestConditionsMemory::recalled() const
{
    const std::optional<Json> stored = storedJson(
        m_preferences, conditionsKey, QStringLiteral("TestConditionsMemory: stored conditions"));
    return stored ? TestConditions::fromJson(*stored) : TestConditions{};
}

void TestConditionsMemory::remember(const TestConditions& conditions)
{
    // Removing the key makes empty conditions also forget what an earlier call stored.
    if (conditions.isEmpty())
        m_preferences.remove(conditionsKey);
    else
        m_preferences.setValue(conditionsKey, toQString(conditions.toJson().dump()));
}

} // namespace corvane
