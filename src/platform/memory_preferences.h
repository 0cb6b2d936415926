#pragma once

#include "preferences.h"

#include <QHash>

namespace corvane {

// A store that lives only as long as the object: what tests hand to the code under test.
class MemoryPreferences : public Preferences {
public:
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    QHash<QString, QString> m_values;
};

} // namespace corvane
