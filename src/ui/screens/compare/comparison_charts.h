#pragma once

#include "ui/charts/report_charts.h"

#include <vector>

#include <QWidget>

class QVBoxLayout;

namespace corvane {

class XyCard;
struct WindowContext;

// The charts of a compared pair, one card each, stacked with the page's spacing.
class ComparisonCharts : public QWidget {
    Q_OBJECT

public:
    explicit ComparisonCharts(WindowContext& context, QWidget* parent = nullptr);

    // Cards are reused when the number of charts stays, so a swap or a language switch keeps
    // the page where it was.
    void setCharts(const std::vector<ReportChart>& charts);

    const std::vector<XyCard*>& cards() const { return m_cards; }

private:
    WindowContext& m_context;
    QVBoxLayout* m_layout;
    std::vector<XyCard*> m_cards;
};

} // namespace corvane
