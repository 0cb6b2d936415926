#pragma once

#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

namespace corvane {

// The throttle as a bar: the title, the value, a fill over the usable range from the floor to
// 100 % with quarter ticks above the floor, and a caption on the right. It only draws and
// reports the operator's hand (taps, drags, arrow keys, the wheel) as positions and steps;
// the throttle control decides what they mean.
class ThrottleBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int fixedHeight = 36;
    static constexpr double fineStep = 0.5;
    static constexpr double coarseStep = 5;

    explicit ThrottleBar(QWidget* parent = nullptr);

    void setLook(const QString& title, const QString& value, double fillFraction,
                 const QList<double>& tickFractions, const QColor& fill);
    void setCaption(const QString& caption, bool locked);

    double fillFraction() const { return m_fraction; }
    QColor fillColour() const { return m_fill; }
    QString caption() const { return m_caption; }
    QString valueText() const { return m_value; }
    bool captionLocked() const { return m_locked; }
    const QList<double>& ticks() const { return m_ticks; }
    // Where the usable range runs, in the bar's own coordinates.
    QRectF track() const;

signals:
    // Fractions of the track, clamped to 0–1.
    void tapped(double fraction);
    void dragged(double fraction);
    void dragEnded();
    void stepped(double step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double fractionAt(double x) const;

    QString m_title;
    QString m_value;
    double m_fraction = 0;
    QList<double> m_ticks;
    QColor m_fill;
    QString m_caption;
    bool m_locked = false;
    std::optional<double> m_pressX;
    bool m_dragging = false;
    int m_wheelRest = 0;
};

} // namespace corvane
