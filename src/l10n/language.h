#pragma once

#include <QString>

namespace corvane {

// The languages the catalogue speaks, in the order the language choice offers them.
enum class Language { english, russian };

// The canonical language code, "en" or "ru": the stored form of the language choice.
QString languageCode(Language language);

} // namespace corvane
