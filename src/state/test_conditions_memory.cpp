#include "test_conditions_memory.h"

#include "domain/json.h"
#include "platform/preferences.h"
#include "state_logging.h"

#include <QtDebug>

namespace corvane {

namespace {

const QString conditionsKey = QStringLiteral("testConditions");

} // namespace

TestConditions TestConditionsMemory::recalled() const
{
    const std::optional<QString> stored = m_preferences.value(conditionsKey);
    if (!stored)
        return {};
    try {
        return TestConditions::fromJson(Json::parse(toStdString(*stored)));
    } catch (const Json::exception& error) {
        qCWarning(lcState).noquote()
            << QStringLiteral("TestConditionsMemory: stored conditions unreadable — %1")
                   .arg(QString::fromUtf8(error.what()));
        return {};
    }
}

void TestConditionsMemory::remember(const TestConditions& conditions)
{
    if (conditions.isEmpty())
        m_preferences.remove(conditionsKey);
    else
        m_preferences.setValue(conditionsKey, toQString(conditions.toJson().dump()));
}

} // namespace corvane
