#pragma once

#include <optional>

#include <QColor>
#include <QWidget>

namespace corvane {

// Four bars, 3 px wide and 6, 9, 12 and 15 px high, for a received signal strength.
class SignalBars : public QWidget {
    Q_OBJECT

public:
    static constexpr int barCount = 4;
    static constexpr int barWidth = 3;
    static constexpr int barGap = 2;

    explicit SignalBars(std::optional<int> dbm = std::nullopt, QWidget* parent = nullptr);

    std::optional<int> dbm() const { return m_dbm; }
    void setDbm(std::optional<int> dbm);

    // How many bars a strength lights: 4 from −50 dBm, one fewer for every 10 dB below, none
    // below −80 or when the strength is unknown.
    static int litBars(std::optional<int> dbm);
    // The colour of the lit bars: success from −60 dBm, warning from −70, danger below.
    static QColor litColour(std::optional<int> dbm);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> m_dbm;
};

} // namespace corvane
