#pragma once

#include "ui/theme/icon_glyph.h"

#include <optional>

#include <QPushButton>

namespace corvane {

// A rounded choice in a row of filters: muted when not chosen, accent-washed when it is, with
// an optional icon in the same colour as its text.
class FilterChip : public QPushButton {
    Q_OBJECT

public:
    explicit FilterChip(std::optional<IconGlyph> glyph = std::nullopt, QWidget* parent = nullptr);

private:
    void applyIcon();

    std::optional<IconGlyph> m_glyph;
};

} // namespace corvane
