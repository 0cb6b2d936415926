/*
 * Shows a kept fit check as two labels and two notes, each hidden when it does not apply. setCheck
 * stores the mode and the check, decides whether the panel is visible and leaves the wording to
 * setCatalogue, which can later run alone.
 */
#include "step_fit_panel.h"

#include "l10n/step_texts.h"
#include "ui/controls/action_note.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* textLabel(double size, const QColor& colour, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ThemeFonts::text(size, weight));
    setTextColour(*label, colour);
    return label;
}

} // namespace

StepFitPanel::StepFitPanel(QWidget* parent)
    : QWidget(parent), m_fit(textLabel(13, ThemeColors::textBright(), QFont::DemiBold)),
      m_profile(textLabel(12.5, ThemeColors::textMuted())),
      m_disagrees(new ActionNote(NoteTone::info, QString())),
      m_loaded(new ActionNote(NoteTone::warning, QString()))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(6);
    column->addWidget(m_fit);
    column->addWidget(m_profile);
    column->addWidget(m_disagrees);
    column->addWidget(m_loaded);
    // Stays hidden until setCheck brings a check.
    hide();
}

void StepFitPanel::setCheck(const S& s, AnalyzeMode mode, std::optional<StepFitCheck> check)
{
    m_mode = mode;
    m_check = std::move(check);
    setVisible(m_check.has_value());
    setCatalogue(s);
}

void StepFitPanel::setCatalogue(const S& s)
{
    // Without a check the panel is hidden, so old texts may stay; the code below relies on the
    // check being there.
    if (!m_check)
        return;
    const StepFitCheck& check = *m_check;
    m_fit->setText(stepFitText(s, m_mode, check.estimate));
    m_profile->setVisible(check.againstProfilePercent.has_value());
    // The percentage alone decides this line, so a check that carries it must carry profileKv as
    // well.
    if (check.againstProfilePercent)
        m_profile->setText(kvAgainstProfileText(s, *check.againstProfilePercent, *check.profileKv));
    m_disagrees->setVisible(check.disagrees);
    m_disagrees->setText(stepFitDisagreesText(s));
    m_loaded->setVisible(check.motorLoaded);
    m_loaded->setText(motorLoadedText(s));
}

} // namespace corvane
