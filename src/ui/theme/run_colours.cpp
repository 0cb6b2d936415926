#include "run_colours.h"

#include <array>

namespace corvane {

QColor RunColours::of(int index)
{
    // Grey for the first, as a pair shows its baseline; then hues far apart on the wheel.
    static const std::array<QColor, count> colours{
        QColor(0x8B, 0x94, 0x9E), QColor(0x4A, 0x9E, 0xFF), QColor(0xF0, 0x88, 0x3E),
        QColor(0x3F, 0xC8, 0xB0), QColor(0xC2, 0x8C, 0xFF), QColor(0xF0, 0x7A, 0xC8)};
    return colours.at(size_t(index) % colours.size());
}

QColor RunColours::onPaper(int index)
{
    static const std::array<QColor, count> colours{
        QColor(0x5C, 0x66, 0x70), QColor(0x1F, 0x6F, 0xD6), QColor(0xC0, 0x5A, 0x12),
        QColor(0x12, 0x84, 0x70), QColor(0x8A, 0x55, 0xD6), QColor(0xB8, 0x39, 0x8C)};
    return colours.at(size_t(index) % colours.size());
}

} // namespace corvane
