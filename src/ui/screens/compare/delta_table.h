#pragma once

#include "domain/display_units.h"
#include "domain/figure_delta.h"
#include "l10n/s.h"

#include <vector>

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace corvane {

class DeltaRow;

// The figures of a compared pair, one row each with a hairline between them; with none it
// says that neither run produced one.
class DeltaTable : public QWidget {
    Q_OBJECT

public:
    explicit DeltaTable(QWidget* parent = nullptr);

    void setDeltas(const S& s, const std::vector<FigureDelta>& deltas,
                   const DisplayUnits& units = {});

    const std::vector<DeltaRow*>& rows() const { return m_rows; }
    // Empty while there are rows.
    QString emptyText() const;

private:
    QVBoxLayout* m_layout;
    QLabel* m_empty;
    std::vector<DeltaRow*> m_rows;
};

} // namespace corvane
