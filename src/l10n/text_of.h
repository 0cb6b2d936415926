#pragma once

#include "s.h"

#include <functional>

#include <QString>

namespace corvane {

// A text kept as the way to say it rather than as words, so that a message still on screen
// when the operator switches the language is said again in the new one.
using TextOf = std::function<QString(const S&)>;

} // namespace corvane
