#pragma once

#include "question_outcome.h"
#include "ui/theme/icon_glyph.h"

#include <functional>
#include <optional>

#include <QDialog>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace corvane {

class S;
class WindowLanguage;

// What a question says in one language.
struct QuestionTexts {
    QString title;
    QStringList paragraphs;
    // The answer that changes nothing, and the one that goes ahead.
    QString safe;
    QString danger;
    // A third answer that goes ahead the safe way, between the two and the default; none
    // when empty.
    QString preferred = QString();
};

// A question over the window that blocks only the window, not the event loop: the safe answer
// on the left (the default, so Enter does no harm), the one that goes ahead in the danger
// colour on the right, and between them, when the question has one, the preferred way
// ahead, which is then the default. Escape, the close button, or the dialog going away all
// answer no.
class QuestionDialog : public QDialog {
    Q_OBJECT

public:
    using Texts = std::function<QuestionTexts(const S&)>;

    QuestionDialog(WindowLanguage& language, Texts texts, std::optional<IconGlyph> icon,
                   QWidget* parent);
    // A question still open is answered no.
    ~QuestionDialog() override;

    // Settled when the operator answers: true for the button that goes ahead.
    QuestionOutcome outcome() const { return m_outcome; }

    QString title() const;
    QString text() const;
    QPushButton& safeButton() const { return *m_safe; }
    QPushButton& dangerButton() const { return *m_danger; }
    // Hidden when the question has no preferred answer.
    QPushButton& preferredButton() const { return *m_preferred; }
    // The icon beside the title, when the question has one.
    std::optional<IconGlyph> icon() const { return m_icon; }

private:
    void retranslate();
    void arrangeButtons();

    WindowLanguage& m_language;
    Texts m_texts;
    std::optional<IconGlyph> m_icon;
    QuestionOutcome m_outcome;
    QLabel* m_title;
    QVBoxLayout* m_body;
    QList<QLabel*> m_paragraphs;
    QPushButton* m_safe;
    QPushButton* m_preferred;
    QPushButton* m_danger;
    QBoxLayout* m_buttons;
};

} // namespace corvane
