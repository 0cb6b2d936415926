/*
 * Picks the plural category of a whole count for the given language.
 */
#include "plural_rules.h"

namespace corvane {

namespace {

// 21 gives one, 22 few and 25 many, while 11 and 112 give many as teens. The remainder is taken
// before negating, so the lowest qint64 cannot overflow.
PluralCategory russianCategory(qint64 count)
{
    // Only the last two digits matter; the sign does not.
    const qint64 lastTwo = count < 0 ? -(count % 100) : count % 100;
    const qint64 last = lastTwo % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    if (last == 1 && !teen)
        return PluralCategory::one;
    if (last >= 2 && last <= 4 && !teen)
        return PluralCategory::few;
    return PluralCategory::many;
}

} // namespace

PluralCategory pluralCategory(Language language, qint64 count)
{
    switch (language) {
    case Language::english:
        return count == 1 ? PluralCategory::one : PluralCategory::other;
    case Language::russian:
        return russianCategory(count);
    }
    Q_UNREACHABLE();
}

} // namespace corvane
