#pragma once

#include <vector>

#include <QString>

namespace corvane {

// A combination in a profile that cannot be right: its code, the English text and the
// numbers the text is built from, so the catalogue can build it in another language.
struct InsightWarning {
    QString code;
    QString text;
    std::vector<double> args;

    bool operator==(const InsightWarning&) const = default;
};

} // namespace corvane
