#pragma once

#include "ui/controls/action_dock.h"

class QLabel;
class QPushButton;

namespace corvane {

class ReportPicks;
class S;

// Pinned under the list while runs are picked for a comparison: what is picked, what is still
// wanted, and the way out or on.
class CompareBar : public ActionDock {
    Q_OBJECT

public:
    explicit CompareBar(QWidget* parent = nullptr);

    void setContent(const S& s, const ReportPicks& picks);

    QString picksText() const;
    QString issueText() const;
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* compareButton() const { return m_compare; }

signals:
    void cancelAsked();
    void compareAsked();

private:
    QLabel* m_picks;
    QLabel* m_issue;
    QPushButton* m_cancel;
    QPushButton* m_compare;
};

} // namespace corvane
