#pragma once

#include "domain/analyze_mode.h"

#include <QAbstractButton>

namespace corvane {

// One kind of program in the picker: its icon and title and, unless compact, its summary on
// two lines or as many more as it needs at the option's width (a Russian summary runs longer
// than its English one); the selected one is outlined in the accent with a check mark.
class ProcedureOption : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int compactHeight = 44;
    static constexpr int fullHeight = 84;

    explicit ProcedureOption(AnalyzeMode mode, QWidget* parent = nullptr);

    AnalyzeMode mode() const { return m_mode; }
    void setTexts(const QString& title, const QString& summary);
    const QString& summary() const { return m_summary; }
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return !m_compact; }
    int heightForWidth(int width) const override;
    // How many lines the summary takes at the option's `width`.
    int summaryLines(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AnalyzeMode m_mode;
    QString m_summary;
    bool m_compact = false;
    bool m_hovered = false;
};

} // namespace corvane
