/*
 * Builds a modal question whose words come from a function of the language, so a language switch
 * can rewrite it in place. The three buttons end the dialog with different result codes, and the
 * finished signal turns the code into the shared outcome that a coroutine may be awaiting. The
 * constructor fills in the texts before it picks the default button, because an empty preferred
 * text is what marks a question without that answer.
 */
#include "question_dialog.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"
#include "window_language.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int iconSide = 28;
constexpr int widest = 440;
constexpr int narrowest = 300;
// What the preferred answer closes the dialog with, beside Accepted and Rejected.
constexpr int preferredResult = 2;

} // namespace

QuestionDialog::QuestionDialog(WindowLanguage& language, Texts texts, std::optional<IconGlyph> icon,
                               QWidget* parent)
    : QDialog(parent), m_language(language), m_texts(std::move(texts)), m_icon(icon),
      m_title(new QLabel(this)), m_body(new QVBoxLayout), m_safe(new QPushButton(this)),
      m_preferred(new QPushButton(this)), m_danger(new QPushButton(this)),
      m_buttons(new QBoxLayout(QBoxLayout::LeftToRight))
{
    setWindowModality(Qt::WindowModal);
    // Narrow windows get a narrower question, never one wider than they are.
    const int room = parent ? parent->window()->width() - 32 : widest;
    // A 400 px window gives 368, a 1280 px one is held to 440, and anything under 332 still gets
    // 300. The width is fixed here, before the first arrangeButtons(), which measures the answers
    // against it.
    setFixedWidth(std::clamp(room, narrowest, widest));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(14);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    if (m_icon) {
        auto* mark = new QLabel(this);
        mark->setPixmap(
            IconProvider::pixmap(*m_icon, iconSide, ThemeColors::danger(), devicePixelRatioF()));
        mark->setFixedSize(iconSide, iconSide);
        heading->addWidget(mark, 0, Qt::AlignTop);
    }
    m_title->setFont(ThemeFonts::text(16, QFont::DemiBold));
    m_title->setWordWrap(true);
    // Plain text keeps markup characters in a title as they are instead of letting the label
    // interpret them.
    m_title->setTextFormat(Qt::PlainText);
    setTextColour(*m_title, ThemeColors::textBright());
    // No alignment on the title: an aligned item loses its height for the width it gets.
    heading->addWidget(m_title, 1);
    column->addLayout(heading);

    m_body->setSpacing(10);
    column->addLayout(m_body);

    m_danger->setProperty("tone", QStringLiteral("danger"));
    m_buttons->setSpacing(8);
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_safe);
    m_buttons->addWidget(m_preferred);
    m_buttons->addWidget(m_danger);
    column->addSpacing(4);
    column->addLayout(m_buttons);

    connect(m_safe, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_danger, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_preferred, &QPushButton::clicked, this, [this] { done(preferredResult); });
    // Accepted settles yes, the preferred code settles yes with the preferred flag, and any other
    // result, such as Escape's Rejected, settles no. A waiting coroutine resumes inside this
    // handler, while the dialog still exists.
    connect(this, &QDialog::finished, this, [this](int result) {
        m_outcome.settle(result == QDialog::Accepted || result == preferredResult,
                         result == preferredResult);
    });
    connect(&m_language, &WindowLanguage::changed, this, &QuestionDialog::retranslate);
    retranslate();
    // Valid only after retranslate() has filled the button. The choice is made once: later
    // language switches change the words but not which button is shown or default.
    const bool hasPreferred = !m_preferred->text().isEmpty();
    m_preferred->setVisible(hasPreferred);
    QPushButton* byDefault = hasPreferred ? m_preferred : m_safe;
    m_safe->setDefault(!hasPreferred);
    byDefault->setDefault(true);
    // Focus goes along with the default, since in a QDialog a focused push button takes Enter
    // over.
    byDefault->setFocus();
}

QuestionDialog::~QuestionDialog()
{
    // Does nothing when an answer was already given. Otherwise a waiting coroutine resumes inside
    // this destructor, so it must not use the dialog afterwards.
    m_outcome.settle(false);
}

QString QuestionDialog::title() const
{
    return m_title->text();
}

QString QuestionDialog::text() const
{
    QStringList paragraphs;
    for (const QLabel* paragraph : m_paragraphs)
        paragraphs.push_back(paragraph->text());
    return paragraphs.join(QStringLiteral("\n\n"));
}

void QuestionDialog::retranslate()
{
    const QuestionTexts texts = m_texts(m_language.s());
    setWindowTitle(texts.title);
    m_title->setText(texts.title);
    // Labels are added when a language needs more paragraphs and are kept when it needs fewer:
    // going from three to two empties and hides the third, ready for the next switch.
    while (m_paragraphs.size() < texts.paragraphs.size()) {
        auto* paragraph = new QLabel(this);
        paragraph->setWordWrap(true);
        paragraph->setTextFormat(Qt::PlainText);
        paragraph->setFont(ThemeFonts::text(13));
        setTextColour(*paragraph, ThemeColors::textMuted());
        m_body->addWidget(paragraph);
        m_paragraphs.push_back(paragraph);
    }
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        const bool used = i < texts.paragraphs.size();
        m_paragraphs[i]->setText(used ? texts.paragraphs[i] : QString());
        m_paragraphs[i]->setVisible(used);
    }
    m_safe->setText(texts.safe);
    m_preferred->setText(texts.preferred);
    m_danger->setText(texts.danger);
    // Must follow the new button texts, whose widths it measures.
    arrangeButtons();
    // Rewritten while open, the question takes the height its new words need.
    if (isVisible())
        adjustSize();
}

void QuestionDialog::arrangeButtons()
{
    // Side by side while the answers fit the dialog's width, one above the other when not:
    // an answer is never cut short.
    int needed = 0;
    int shown = 0;
    for (const QPushButton* button : {m_safe, m_preferred, m_danger}) {
        // Judged by text rather than visibility, because this also runs from the constructor,
        // before the dialog is shown.
        if (button->text().isEmpty())
            continue;
        needed += button->sizeHint().width();
        ++shown;
    }
    needed += m_buttons->spacing() * std::max(shown - 1, 0);
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    // At 440 px with side margins of 20 the room is 400. Three answers of 130 need 390 plus two
    // gaps of 8, 406 in all, and are stacked; two of 190 need 388 and stay in a row.
    m_buttons->setDirection(needed > room ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

} // namespace corvane
