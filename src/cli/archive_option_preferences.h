#pragma once

#include "platform/preferences.h"
#include "state/archive_location.h"

namespace corvane::cli {

// The preferences of an invocation given --archive: the archive it names stands where the
// settings keep theirs, for the archive commands and for a run's pruning alike, and nothing of
// it reaches the stored settings. Every other key is the stored one.
class ArchiveOptionPreferences final : public Preferences {
public:
    ArchiveOptionPreferences(Preferences& stored, const ArchiveLocation& archive);

    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    Preferences& m_stored;
    std::optional<QString> m_archive;
};

} // namespace corvane::cli
