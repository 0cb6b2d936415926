/*
 * Finds control characters in a text and replaces each with a visible escape before the text is
 * printed.
 */
#include "terminal_text.h"

#include <algorithm>

namespace corvane::cli {

bool isTerminalControl(char16_t character)
{
    return character < 0x20 || (character >= 0x7f && character <= 0x9f);
}

QString terminalText(const QString& text)
{
    const auto control = [](QChar character) { return isTerminalControl(character.unicode()); };
    // Text without controls is returned as it is, without building a second string.
    if (std::none_of(text.begin(), text.end(), control))
        return text;
    QString safe;
    safe.reserve(text.size() + 8);
    for (const QChar character : text) {
        // Two digits are enough because no control lies above 0x9f; a tab, 0x09, is padded to
        // "\x09".
        if (control(character))
            safe += QStringLiteral("\\x%1").arg(int(character.unicode()), 2, 16, QLatin1Char('0'));
        else
            safe += character;
    }
    return safe;
}

} // namespace corvane::cli
