#include "json_output.h"

#include "terminal_text.h"

namespace corvane::cli {

namespace {

// The library escapes the C0 controls in strings (the line breaks left are the indentation's)
// but writes DEL and the C1 controls as they are, and a terminal acts on those. Outside its
// strings JSON text is plain ASCII, so each of them sits in a string, where its \u escape
// reads as the same character.
QString escapedForTerminal(const QString& json)
{
    QString safe;
    safe.reserve(json.size());
    for (const QChar character : json) {
        if (character.unicode() >= 0x7f && isTerminalControl(character.unicode()))
            safe += QStringLiteral("\\u%1").arg(int(character.unicode()), 4, 16, QLatin1Char('0'));
        else
            safe += character;
    }
    return safe;
}

} // namespace

void writeJson(QTextStream& out, const Json& value)
{
    out << escapedForTerminal(toQString(value.dump(2))) << '\n';
}

Json jsonOptionalText(const std::optional<QString>& text)
{
    return text ? Json(toStdString(*text)) : Json(nullptr);
}

} // namespace corvane::cli
