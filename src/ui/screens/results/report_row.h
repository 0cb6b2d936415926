#pragma once

#include "state/report_list.h"

#include <optional>

#include <QAbstractButton>
#include <QStringList>

class QLabel;

namespace corvane {

class ElidedLabel;

class CompletedMark;
class PickMark;
class S;

// One stored run in a day's list: its start time, what it was, its headline and size, and at
// the end a chevron, or the pick mark while runs are picked for a comparison.
class ReportRow : public QAbstractButton {
    Q_OBJECT

public:
    struct Lines {
        QString time;
        QString title;
        std::optional<QString> second;
        QString third;
        bool completed = false;
        // Why the run stopped, beside the title; none for most runs.
        std::optional<QString> endBadge = std::nullopt;
    };

    ReportRow(const S& s, StoredRun run, const Lines& lines, QWidget* parent = nullptr);

    const StoredRun& run() const { return m_run; }
    // While picking: `position` of the run among the picks (0 is "A").
    void setPicking(bool picking, std::optional<int> position);

    // The time, the title, the second line when shown and the third.
    QStringList lines() const;
    bool completedShown() const;
    // Why the run stopped, as its badge says; none when no badge shows.
    std::optional<QString> endBadge() const;
    bool chevronShown() const;
    // "A", "B", or empty; empty too when not picking.
    QString pickText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StoredRun m_run;
    QLabel* m_time;
    ElidedLabel* m_title;
    CompletedMark* m_completed;
    CompletedMark* m_stopped;
    QLabel* m_second;
    QLabel* m_third;
    QLabel* m_chevron;
    PickMark* m_pick;
};

} // namespace corvane
