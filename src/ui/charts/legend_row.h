#pragma once

#include <vector>

#include <QWidget>

namespace corvane {

class LegendDot;

// A chart's legend entries side by side, wrapping onto more lines when the card is too narrow
// for them, so ticking every reading never widens a card beyond a narrow window.
class LegendRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int spacing = 16;
    static constexpr int lineGap = 4;

    explicit LegendRow(QWidget* parent = nullptr);

    // The row takes the entries over; the old ones are deleted.
    void setEntries(std::vector<LegendDot*> entries);
    const std::vector<LegendDot*>& entries() const { return m_entries; }
    // Re-reads the entries' sizes after one of them changed its text.
    void relayout();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the entries for `width` when `apply`; returns the height they take.
    int arrange(int width, bool apply) const;

    std::vector<LegendDot*> m_entries;
};

} // namespace corvane
