#pragma once

#include "preferences.h"

#include <QSettings>

namespace corvane {

// The product's store: the platform's settings for organisation "Corvane", application
// "MotorTestBench".
class SettingsPreferences : public Preferences {
public:
    SettingsPreferences();

    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    QSettings m_settings;
};

} // namespace corvane
