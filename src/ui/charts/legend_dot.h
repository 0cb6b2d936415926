#pragma once

#include <QColor>
#include <QWidget>

namespace corvane {

// A legend entry: a short bar in the line's colour (dashed for a fitted line), the line's
// name and, on a run chart, its latest reading in its own colour.
class LegendDot : public QWidget {
    Q_OBJECT

public:
    static constexpr int barWidth = 14;
    static constexpr int barGap = 6;

    LegendDot(const QColor& color, const QString& label, bool dashed = false,
              QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // True when the entry asks for another width: only then need its row be laid out again.
    bool setValue(const QString& value, const QColor& colour);

    QColor color() const { return m_color; }
    QString label() const { return m_label; }
    bool dashed() const { return m_dashed; }
    QString value() const { return m_value; }
    QColor valueColour() const { return m_valueColour; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QString m_label;
    bool m_dashed;
    QString m_value;
    QColor m_valueColour;
};

} // namespace corvane
