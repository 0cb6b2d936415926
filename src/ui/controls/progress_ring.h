#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace corvane {

// A small ring with a turning arc: work is under way and its end is not known. It turns only
// while shown, so a hidden ring costs nothing.
class ProgressRing : public QWidget {
    Q_OBJECT

public:
    explicit ProgressRing(int diameter, const QColor& colour, QWidget* parent = nullptr);

    bool isTurning() const;
    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    QColor m_colour;
    QVariantAnimation* m_turn;
    double m_angle = 0;
};

} // namespace corvane
