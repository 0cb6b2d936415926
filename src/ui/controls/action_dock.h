#pragma once

#include <QWidget>

class QVBoxLayout;

namespace corvane {

// The strip pinned at the bottom of a screen with its main actions: full width, the surface
// colour under a top border, its rows 8 px apart. It never scrolls with the content.
class ActionDock : public QWidget {
    Q_OBJECT

public:
    static constexpr int rowGap = 8;

    explicit ActionDock(QWidget* parent = nullptr);

    // Adds a row at the bottom; the dock takes it over.
    void addRow(QWidget* row);
    QVBoxLayout* rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_rows;
};

} // namespace corvane
