/*
 * Holds the cut in memory and writes it through to the preferences. Both setters change a copy and
 * hand it to replace(), the one place where a change is compared, stored and announced.
 */
#include "low_voltage_setting.h"

#include "platform/preferences.h"
#include "stored_json.h"

#include <algorithm>

namespace corvane {

namespace {

const QString cutKey = QStringLiteral("lowVoltageCut");

} // namespace

LowVoltageSetting::LowVoltageSetting(Preferences& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
    if (const std::optional<Json> stored =
            storedJson(m_preferences, cutKey, QStringLiteral("LowVoltageSetting: stored cut")))
        m_cut = LowVoltageCut::fromJson(*stored);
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
    // Clamped before the comparison in replace(), so asking for more than the maximum when the cut
    // is already there changes nothing.
    cut.voltsPerCell =
        std::clamp(volts, LowVoltageCut::minVoltsPerCell, LowVoltageCut::maxVoltsPerCell);
    replace(cut);
}

void LowVoltageSetting::replace(LowVoltageCut cut)
{
    if (cut == m_cut)
        return;
    m_cut = cut;
    // Stored before the signal, so listeners find the new cut in the preferences too.
    m_preferences.setValue(cutKey, toQString(m_cut.toJson().dump()));
    emit changed();
}

} // namespace corvane
