/*
 * Declares a small fixed-size widget whose only state is its colour, given at construction and
 * changed through a setter that the painting code reads back.
 */
#pragma once

#include <QColor>
#include <QWidget>

namespace corvane {

// A 7 px dot in a state's colour.
class StatusDot : public QWidget {
    Q_OBJECT

public:
    static constexpr int diameter = 7;

    explicit StatusDot(const QColor& colour, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

} // namespace corvane
