/*
 * Shows a draft's worked-out facts and the verdict on them in widgets that are mostly built once
 * and then refilled. The constructor lays out a grid of fact rows, a column for warnings and one
 * success note. Each call of set() fills the rows, grows or shrinks the warnings to fit the
 * insight, and decides whether the success note shows. The text getters read the labels back, so
 * they report what the last set() left there.
 */
#include "insight_card.h"

#include "l10n/figure_texts.h"
#include "l10n/profile_texts.h"
#include "l10n/profiles_screen_texts.h"
#include "ui/controls/action_note.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

InsightCard::InsightCard(QWidget* parent)
    : SectionCard(parent), m_warnings(new QVBoxLayout),
      m_sound(new ActionNote(NoteTone::success, QString()))
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(0, 1);
    // These rows are the whole supply: set() hides those it has no fact for and creates none, so a
    // fifth fact would not be shown.
    for (int i = 0; i < 4; ++i) {
        Row row{new QLabel, new QLabel, new QLabel};
        row.label->setFont(ThemeFonts::text(12.5));
        setTextColour(*row.label, ThemeColors::textBright());
        row.note->setFont(ThemeFonts::text(11.5));
        setTextColour(*row.note, ThemeColors::textMuted());
        row.value->setFont(ThemeFonts::text(13.5, QFont::DemiBold));
        setTextColour(*row.value, ThemeColors::textBright());
        row.value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        for (QLabel* label : {row.label, row.note, row.value}) {
            label->setTextFormat(Qt::PlainText);
            // Label and note wrap into the stretching first column. The value stays on one line,
            // so its column keeps the width its text needs.
            label->setWordWrap(label != row.value);
        }
        auto* texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(2);
        texts->addWidget(row.label);
        texts->addWidget(row.note);
        grid->addLayout(texts, i, 0);
        grid->addWidget(row.value, i, 1, Qt::AlignRight | Qt::AlignTop);
        m_rows.append(row);
    }
    m_warnings->setContentsMargins(0, 0, 0, 0);
    m_warnings->setSpacing(8);
    body()->addLayout(grid);
    body()->addSpacing(4);
    body()->addLayout(m_warnings);
    body()->addWidget(m_sound);
}

void InsightCard::set(const S& s, const ProfileInsight& insight)
{
    setTitle(profilesText(s, ProfilesText::insightTitle));
    setSubtitle(profilesText(s, ProfilesText::insightSubtitle));
    // With three facts, rows 0 to 2 are filled and row 3 is hidden with its old text still in it.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        const bool shown = size_t(i) < insight.facts.size();
        for (QLabel* label : {row.label, row.note, row.value})
            label->setVisible(shown);
        if (!shown)
            continue;
        const RunFigure& fact = insight.facts[size_t(i)];
        row.label->setText(figureLabel(s, fact));
        const std::optional<QString> note = figureNote(s, fact);
        row.note->setText(note.value_or(QString()));
        // Has to follow the loop above, which has just shown all three labels: a fact without a
        // note gives its line up again.
        row.note->setVisible(note.has_value());
        row.value->setText(figureDisplay(s, fact));
    }
    // Deleting a note also takes it out of the layout. Going from three warnings to one deletes
    // the last two, and the first is given new text below.
    while (m_notes.size() > qsizetype(insight.warnings.size()))
        delete m_notes.takeLast();
    for (size_t i = 0; i < insight.warnings.size(); ++i) {
        const QString text = warningText(s, insight.warnings[i]);
        if (qsizetype(i) < m_notes.size()) {
            m_notes[qsizetype(i)]->setText(text);
            continue;
        }
        auto* note = new ActionNote(NoteTone::warning, text);
        m_warnings->addWidget(note);
        m_notes.append(note);
    }
    m_sound->setText(profilesText(s, ProfilesText::insightSound));
    m_sound->setVisible(insight.isSound());
}

QStringList InsightCard::factTexts() const
{
    QStringList texts;
    for (const Row& row : m_rows) {
        // isHidden() tells whether set() hid the row itself, so the answer holds even while the
        // card or its window is not on screen.
        if (!row.label->isHidden())
            texts << row.label->text() + QStringLiteral(" · ") + row.value->text() +
                         QStringLiteral(" · ") + row.note->text();
    }
    return texts;
}

QStringList InsightCard::warningTexts() const
{
    QStringList texts;
    for (const ActionNote* note : m_notes)
        texts << note->text();
    return texts;
}

bool InsightCard::showsSound() const
{
    return !m_sound->isHidden();
}

} // namespace corvane
