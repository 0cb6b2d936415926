#pragma once

#include "domain/analyze_mode.h"
#include "ui/controls/section_card.h"

class QLabel;
class QPushButton;

namespace corvane {

class S;

// The program the run tab will start: its icon, the test name (or the program's title when the
// test has none) and its plan line, with a way back to the program tab while nothing runs.
class ProgramSummaryCard : public SectionCard {
    Q_OBJECT

public:
    explicit ProgramSummaryCard(QWidget* parent = nullptr);

    void setProgram(const S& s, AnalyzeMode mode, const QString& name, const QString& plan);
    void setChangeShown(bool shown);

    QString name() const;
    QString plan() const;
    QPushButton* changeButton() const { return m_change; }

signals:
    void changeRequested();

private:
    QLabel* m_icon;
    QLabel* m_name;
    QLabel* m_plan;
    QPushButton* m_change;
};

} // namespace corvane
