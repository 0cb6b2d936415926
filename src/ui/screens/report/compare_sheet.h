#pragma once

#include "domain/display_units.h"
#include "state/report_list.h"

#include <optional>
#include <vector>

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace corvane {

class WindowLanguage;

// The other stored runs of one program, newest first, to compare a report against: each with
// its device and its start (and headline, when it has one). Choosing one closes the sheet;
// closing it any other way chooses nothing. It deletes itself once closed.
class CompareSheet : public QDialog {
    Q_OBJECT

public:
    // `others` newest first, without the report itself; their headlines read in `units`.
    CompareSheet(WindowLanguage& language, AnalyzeMode mode, std::vector<ListedReport> others,
                 const DisplayUnits& units, QWidget* parent);

    // The rows' buttons, in the order shown.
    const std::vector<QPushButton*>& rows() const { return m_buttons; }
    QString title() const;
    QString text() const;

signals:
    void chosen(ListedReport run);

private:
    void retranslate();

    WindowLanguage& m_language;
    DisplayUnits m_units;
    AnalyzeMode m_mode;
    std::vector<ListedReport> m_rows;
    QLabel* m_title;
    QLabel* m_text;
    std::vector<QPushButton*> m_buttons;
    std::vector<std::pair<QLabel*, QLabel*>> m_lines;
};

} // namespace corvane
