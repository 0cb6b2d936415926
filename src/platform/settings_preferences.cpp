/*
 * Stores preferences through QSettings, which may write changes to permanent storage later than
 * the call.
 */
#include "settings_preferences.h"

namespace corvane {

SettingsPreferences::SettingsPreferences()
    : m_settings(QStringLiteral("Corvane"), QStringLiteral("MotorTestBench"))
{
}

std::optional<QString> SettingsPreferences::value(const QString& key) const
{
    const QVariant stored = m_settings.value(key);
    // QSettings returns an invalid QVariant for an absent key, which is how a missing entry is
    // recognised.
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

void SettingsPreferences::setValue(const QString& key, const QString& value)
{
    m_settings.setValue(key, value);
}

void SettingsPreferences::remove(const QString& key)
{
    m_settings.remove(key);
}

} // namespace corvane
