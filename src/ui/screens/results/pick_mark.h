#pragma once

#include <optional>

#include <QWidget>

namespace corvane {

// A circle at the end of a run's row while runs are picked for a comparison: empty when the
// run is not picked, filled and holding "A" or "B" when it is the first or second pick.
class PickMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int diameter = 24;

    explicit PickMark(QWidget* parent = nullptr);

    // 0 for the first pick, 1 for the second.
    void setPosition(std::optional<int> position);
    // "A", "B", or empty when not picked.
    QString text() const;
    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> m_position;
};

} // namespace corvane
