/*
 * Answers the archive's key from a value held in memory and passes other keys on to the stored
 * preferences, so a change made to the archive here goes with the object.
 */
#include "archive_option_preferences.h"

namespace corvane::cli {

namespace {

// The archive keeper's key.
const QString archiveKey = QStringLiteral("archive");

} // namespace

ArchiveOptionPreferences::ArchiveOptionPreferences(Preferences& stored,
                                                   const ArchiveLocation& archive)
    : m_stored(stored), m_archive(archive.text())
{
}

std::optional<QString> ArchiveOptionPreferences::value(const QString& key) const
{
    return key == archiveKey ? m_archive : m_stored.value(key);
}

void ArchiveOptionPreferences::setValue(const QString& key, const QString& value)
{
    if (key == archiveKey)
        m_archive = value;
    else
        m_stored.setValue(key, value);
}

void ArchiveOptionPreferences::remove(const QString& key)
{
    // Leaves the key without a value; reading it afterwards does not fall back to the stored
    // archive.
    if (key == archiveKey)
        m_archive.reset();
    else
        m_stored.remove(key);
}

} // namespace corvane::cli
