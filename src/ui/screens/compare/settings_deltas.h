#pragma once

#include "domain/analyze_mode.h"
#include "domain/setting_delta.h"
#include "l10n/s.h"

#include <vector>

#include <QWidget>

class QGridLayout;
class QLabel;

namespace corvane {

// The program settings of a compared pair, one row each: the label at the left and the value
// at the right. A setting both runs have and show differently reads "a → b" in the warning
// colour; any other shows the baseline's value alone. With none it says the test has none.
class SettingsDeltas : public QWidget {
    Q_OBJECT

public:
    explicit SettingsDeltas(QWidget* parent = nullptr);

    // `mode`: the program whose settings these are. `changed`: the settings of `settings`
    // that count as changed.
    void setSettings(const S& s, AnalyzeMode mode, const std::vector<SettingDelta>& settings,
                     const std::vector<SettingDelta>& changed);

    int rowCount() const { return int(m_labels.size()); }
    QLabel* labelAt(int row) const { return m_labels.at(size_t(row)); }
    QLabel* valueAt(int row) const { return m_values.at(size_t(row)); }
    // Empty while there are rows.
    QString emptyText() const;

private:
    QGridLayout* m_grid;
    QLabel* m_empty;
    std::vector<QLabel*> m_labels;
    std::vector<QLabel*> m_values;
};

} // namespace corvane
