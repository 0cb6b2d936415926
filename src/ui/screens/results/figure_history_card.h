#pragma once

#include "domain/analyze_mode.h"
#include "domain/display_units.h"
#include "state/report_list.h"
#include "trace_table.h"
#include "ui/controls/section_card.h"

#include <optional>
#include <vector>

#include <QDateTime>
#include <QStringList>

namespace corvane {

class ActionNote;
class S;

// How every figure of one test moved across the listed runs, oldest first.
class FigureHistoryCard : public SectionCard {
    Q_OBJECT

public:
    // What the card shows, worked out once for a set of listed runs from the figures their
    // summaries keep, never while painting or when only the language changes.
    struct Summary {
        int runs = 0;
        QDateTime first;
        QDateTime last;
        std::vector<FigureTrace> traces;
    };
    static Summary summarise(AnalyzeMode mode, const std::vector<ListedReport>& listed);

    explicit FigureHistoryCard(QWidget* parent = nullptr);

    // `devices`: the distinct device names of the listed runs.
    void setContent(const S& s, const Summary& summary, const std::optional<QString>& deviceFilter,
                    const QStringList& devices, const DisplayUnits& units = {});

    const ActionNote& devicesNote() const { return *m_devicesNote; }
    const TraceTable& table() const { return *m_table; }
    QString subtitle() const { return m_subtitle; }

private:
    QString m_subtitle;
    ActionNote* m_devicesNote;
    TraceTable* m_table;
};

} // namespace corvane
