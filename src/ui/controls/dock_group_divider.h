#pragma once

#include <QWidget>

namespace corvane {

// A thin vertical line between groups of dock buttons, as high as the buttons.
class DockGroupDivider : public QWidget {
    Q_OBJECT

public:
    static constexpr int fixedHeight = 36;

    explicit DockGroupDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
