#pragma once

#include <QString>

namespace corvane::cli {

// Whether a character would drive a terminal rather than show on it: the C0 controls, DEL
// and the C1 controls (U+0000–U+001F, U+007F–U+009F).
bool isTerminalControl(char16_t character);

// A text read from a file (a test, profile or bench name, a file name) made safe to print:
// each terminal control becomes "\x" and its code in two lower-case hex digits, so an ESC in
// a test name shows as "\x1b" instead of recolouring or rewriting the operator's terminal.
// Every other character, Latin and Cyrillic alike, passes unchanged.
QString terminalText(const QString& text);

} // namespace corvane::cli
