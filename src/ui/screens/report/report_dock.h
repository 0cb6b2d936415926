#pragma once

#include "l10n/s.h"
#include "ui/controls/action_dock.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace corvane {

class ActionButton;

// The report page's actions: a line when the run has nothing to be compared against, then
// Share and the Export menu side by side, then Compare across the whole width. The Export
// menu offers the steps CSV only for a run that has settled steps. While a file
// is being built, Share and Export turn their icon into a ring and take no request.
class ReportDock : public ActionDock {
    Q_OBJECT

public:
    explicit ReportDock(QWidget* parent = nullptr);

    // `comparable`: other stored runs of the program exist.
    void setComparable(bool comparable);
    void setHasSteps(bool hasSteps);
    void setBusy(bool busy);
    void retranslate(const S& s);

    bool isBusy() const { return m_busy; }
    QLabel* firstReportText() const { return m_first; }
    ActionButton* shareButton() const { return m_share; }
    ActionButton* exportButton() const { return m_export; }
    QMenu* exportMenu() const { return m_menu; }
    QAction* csvAction() const { return m_csv; }
    QAction* stepsCsvAction() const { return m_stepsCsv; }
    QAction* pdfAction() const { return m_pdf; }
    QPushButton* compareButton() const { return m_compare; }

signals:
    void shareRequested();
    void csvRequested();
    void stepsCsvRequested();
    void pdfRequested();
    void compareRequested();

private:
    void updateTips();

    const S* m_s = &S::english();
    bool m_busy = false;
    bool m_comparable = false;
    QLabel* m_first;
    ActionButton* m_share;
    ActionButton* m_export;
    QMenu* m_menu;
    QAction* m_csv;
    QAction* m_stepsCsv;
    QAction* m_pdf;
    QPushButton* m_compare;
};

} // namespace corvane
