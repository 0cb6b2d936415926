#pragma once

#include <optional>

#include <QString>

namespace corvane {

// The key-value store of the few texts the application keeps across runs ("profiles",
// "reportNaming", "languageCode").
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace corvane
