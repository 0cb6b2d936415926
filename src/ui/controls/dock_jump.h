#pragma once

#include <QPushButton>

namespace corvane {

// A small accent text button that takes the operator to another place.
class DockJump : public QPushButton {
    Q_OBJECT

public:
    static constexpr int fixedHeight = 28;

    explicit DockJump(const QString& text, QWidget* parent = nullptr);
};

} // namespace corvane
