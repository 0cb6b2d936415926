#pragma once

#include "domain/display_units.h"
#include "domain/run_figure.h"
#include "domain/run_summary.h"
#include "state/report_list.h"

#include <optional>
#include <vector>

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>

namespace corvane {

class AppState;
class S;

// The stored runs, one row each in the state's order (oldest first). A run filed or deleted
// is a row in or out; a reload of the folder resets the model. Rows are the runs' summaries:
// their figures were worked out when the run was read or recorded.
class ReportsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        KindRole,            // int: AnalyzeMode
        KindLabelRole,       // "Static Throttle Sweep"
        StartRole,           // QDateTime, local
        StartMicrosRole,     // qint64
        DayRole,             // QDate: the local calendar day of the start
        ClockRole,           // the start's time of day, "09:05"
        NameRole,            // the test name; empty when the run has none
        DeviceRole,          // the profile's name, or the catalogue's "No profile"
        BenchRole,           // the bench's name; invalid when unknown
        HeadlineLabelRole,   // invalid when the run has no headline figure
        HeadlineDisplayRole, // "1 234 g", or invalid
        CompletedRole,       // bool
        InterruptedRole,     // bool: recovered after an interruption
        SamplesRole,         // int
        DurationRole,        // double seconds
        DurationTextRole,    // "2 m 05 s"
        EndBadgeRole,        // why the run stopped, "Limit cut"; invalid for most runs
    };
    // Qt::AccessibleTextRole: the row's time, title, kind, headline, samples and duration.

    // Display: the test name, or the program's name when the run has none.
    explicit ReportsModel(AppState& state, QObject* parent = nullptr,
                          const DisplayUnits& units = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const ListedReport& runAt(int row) const { return m_rows[size_t(row)].run; }
    // The distinct device names, in order of first appearance from the newest run back.
    QStringList deviceNames() const;
    // Texts follow this catalogue from now on.
    void setCatalogue(const S& s);
    // The headlines' thrust and temperatures read in `units` from now on.
    void setUnits(const DisplayUnits& units);

private:
    // A run and its start in local time, worked out once: the list asks for its day and
    // time of day many times over while it lays its rows out.
    struct Row {
        ListedReport run;
        QDateTime start;
        QDate day;
    };

    static Row rowOf(const ListedReport& run);
    void takeRuns();
    QString deviceOf(const RunSummary& run) const;
    QString accessibleTextOf(const Row& row) const;
    void onInserted(int first, int count);
    void onRemoved(int first, int count);
    void onReset();

    AppState& m_state;
    const S* m_s;
    DisplayUnits m_units;
    std::vector<Row> m_rows;
};

} // namespace corvane
