#pragma once

#include "ui/controls/section_card.h"

#include <QList>

namespace corvane {

class ReportRow;

// The listed runs of one calendar day, newest first, under the day's heading.
class DayCard : public SectionCard {
    Q_OBJECT

public:
    DayCard(const QString& heading, const QString& subtitle, QWidget* parent = nullptr);

    // The card takes the row over.
    void addRow(ReportRow* row);
    const QList<ReportRow*>& rows() const { return m_rows; }
    QString subtitle() const { return m_subtitle; }

private:
    QString m_subtitle;
    QList<ReportRow*> m_rows;
};

} // namespace corvane
