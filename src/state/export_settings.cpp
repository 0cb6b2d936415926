/*
 * Keeps the report naming choice in memory and mirrors it as JSON in the preferences. Construction
 * reads it back, and each later change passes through replace().
 */
#include "export_settings.h"

#include "platform/preferences.h"
#include "state_logging.h"

#include <QtDebug>

namespace corvane {

namespace {

const QString namingKey = QStringLiteral("reportNaming");

} // namespace

ExportSettings::ExportSettings(Preferences& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
    restore();
}

void ExportSettings::restore()
{
    const std::optional<QString> stored = m_preferences.value(namingKey);
    if (!stored)
        return;
    try {
        const Json value = Json::parse(toStdString(*stored));
        // Valid JSON of another kind, such as [1], is passed over without a warning and the
        // default naming stays.
        if (!value.is_object())
            return;
        m_naming = ReportNaming::fromJson(value);
    } catch (const Json::exception& error) {
        qCWarning(lcState).noquote()
            << QStringLiteral("ExportSettings: stored naming unreadable — %1")
                   .arg(QString::fromUtf8(error.what()));
    }
}

void ExportSettings::setPrefix(const QString& prefix)
{
    replace(m_naming.withPrefix(prefix));
}

void ExportSettings::togglePart(ReportNamePart part, bool on)
{
    replace(m_naming.toggled(part, on));
}

void ExportSettings::reset()
{
    replace(ReportNaming());
}

void ExportSettings::replace(ReportNaming naming)
{
    m_naming = std::move(naming);
    // m_naming is already new here, but directly connected listeners run before the preference is
    // written.
    emit changed();
    m_preferences.setValue(namingKey, toQString(m_naming.toJson().dump()));
}

} // namespace corvane
