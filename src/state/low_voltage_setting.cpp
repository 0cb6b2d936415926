#include "low_voltage_setting.h"

#include "platform/preferences.h"
#include "state_logging.h"

#include <algorithm>

#include <QtDebug>

namespace corvane {

namespace {

const QString cutKey = QStringLiteral("lowVoltageCut");

} // namespace

LowVoltageSetting::LowVoltageSetting(Preferences& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
    const std::optional<QString> stored = m_preferences.value(cutKey);
    if (!stored)
        return;
    try {
        m_cut = LowVoltageCut::fromJson(Json::parse(toStdString(*stored)));
    } catch (const Json::exception& error) {
        qCWarning(lcState).noquote()
            << QStringLiteral("LowVoltageSetting: stored cut unreadable, keeping the default — %1")
                   .arg(QString::fromUtf8(error.what()));
    }
}

void LowVoltageSetting::setOn(bool on)
{
    LowVoltageCut cut = m_cut;
    cut.on = on;
    replace(cut);
}

void LowVoltageSetting::setVoltsPerCell(double volts)
{
    LowVoltageCut cut = m_cut;
    cut.voltsPerCell =
        std::clamp(volts, LowVoltageCut::minVoltsPerCell, LowVoltageCut::maxVoltsPerCell);
    replace(cut);
}

void LowVoltageSetting::replace(LowVoltageCut cut)
{
    if (cut == m_cut)
        return;
    m_cut = cut;
    m_preferences.setValue(cutKey, toQString(m_cut.toJson().dump()));
    emit changed();
}

} // namespace corvane
