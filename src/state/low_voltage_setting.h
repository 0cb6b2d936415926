#pragma once

#include "domain/low_voltage_cut.h"

#include <QObject>

namespace corvane {

class Preferences;

// The operator's low-voltage cut, kept under "lowVoltageCut" as the cut's JSON text.
class LowVoltageSetting : public QObject {
    Q_OBJECT

public:
    // Restores the stored cut at once; a stored text that is not a JSON object leaves the
    // default (on, 3.3 V per cell).
    explicit LowVoltageSetting(Preferences& preferences, QObject* parent = nullptr);

    const LowVoltageCut& cut() const { return m_cut; }
    void setOn(bool on);
    // Held within the cut's range.
    void setVoltsPerCell(double volts);

signals:
    void changed();

private:
    void replace(LowVoltageCut cut);

    Preferences& m_preferences;
    LowVoltageCut m_cut;
};

} // namespace corvane
