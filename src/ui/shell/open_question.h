#pragma once

#include "ui/shell/question_dialog.h"
#include "ui/theme/note_tone.h"

namespace corvane {

class WindowLanguage;

// Puts a question of a screen over the window `from` is in and hands it back; the dialog
// deletes itself once answered, and goes (answered no) when `from` does. The button that goes
// ahead takes `goAhead`'s colour; `icon`, when given, heads the question.
QuestionDialog* openQuestion(WindowLanguage& language, QuestionDialog::Texts texts, QWidget& from,
                             NoteTone goAhead, std::optional<IconGlyph> icon = std::nullopt);

} // namespace corvane
