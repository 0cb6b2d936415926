#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

class ParamValues;
class S;
struct ProcedureSpec;

// What a program's settings add up to: its estimated length and its number of throttle
// points, two tiles side by side.
class ProgramPlanStrip : public QWidget {
    Q_OBJECT

public:
    explicit ProgramPlanStrip(QWidget* parent = nullptr);

    void setPlan(const S& s, const ProcedureSpec& spec, const ParamValues& values);

    QString duration() const;
    QString points() const;

private:
    QLabel* m_durationCaption;
    QLabel* m_duration;
    QLabel* m_pointsCaption;
    QLabel* m_points;
};

} // namespace corvane
