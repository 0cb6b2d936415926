#pragma once

#include "domain/analyze_mode.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

namespace corvane {

class ProcedureOption;
class S;

// The kinds of program to choose from, in a grid, and under it a toggle for the long
// description of the selected one. Narrower than `compactBelow` the options show their titles
// only. Choosing an option only asks; the selection follows setSelected.
class ProcedurePicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int compactBelow = 488;
    static constexpr int compactOptionWidth = 150;
    static constexpr int fullOptionWidth = 240;
    static constexpr int gap = 8;
    static constexpr int maxColumns = 4;

    explicit ProcedurePicker(QWidget* parent = nullptr);

    void setSelected(AnalyzeMode mode);
    AnalyzeMode selected() const { return m_selected; }
    void retranslate(const S& s);

    const QList<ProcedureOption*>& options() const { return m_options; }
    ProcedureOption* option(AnalyzeMode mode) const;
    QPushButton* detailsButton() const { return m_details; }
    QLabel* description() const { return m_description; }
    bool isCompact() const { return m_compact; }
    int columns() const { return m_columns; }

    // The columns the grid has at `width`.
    static int columnsAt(int width);

signals:
    void chosen(AnalyzeMode mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);
    void updateDetails();

    QList<ProcedureOption*> m_options;
    QGridLayout* m_grid;
    QPushButton* m_details;
    QLabel* m_description;
    const S* m_s = nullptr;
    AnalyzeMode m_selected = AnalyzeMode::sweep;
    bool m_detailsShown = false;
    bool m_compact = false;
    int m_columns = 0;
};

} // namespace corvane
