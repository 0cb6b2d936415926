/*
 * Builds a question dialog, recolours its go-ahead button when a warning is wanted, and opens it
 * without waiting for the answer.
 */
#include "open_question.h"

#include <QPushButton>
#include <QStyle>

namespace corvane {

QuestionDialog* openQuestion(WindowLanguage& language, QuestionDialog::Texts texts, QWidget& from,
                             NoteTone goAhead, std::optional<IconGlyph> icon)
{
    auto* dialog = new QuestionDialog(language, std::move(texts), icon, &from);
    if (goAhead == NoteTone::warning) {
        QPushButton& button = dialog->dangerButton();
        button.setProperty("tone", QStringLiteral("warning"));
        // The style reads the property when it polishes, so the new tone shows only after this
        // pair of calls.
        button.style()->unpolish(&button);
        button.style()->polish(&button);
    }
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
    return dialog;
}

} // namespace corvane
