/*
 * Shows a duration and a point count as two captioned tiles of equal width. The labels are created
 * first and handed to the tiles, while the strip keeps pointers to them so that setPlan can
 * rewrite captions and values together. Until setPlan is called the tiles are blank, and the
 * getters return the displayed text rather than numbers.
 */
#include "program_plan_strip.h"

#include "domain/procedure_spec.h"
#include "l10n/program_screen_texts.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Adding the labels to the frame's layout makes the frame their parent. The frame itself has no
// parent until the caller adds it to a layout.
QWidget* tile(QLabel* caption, QLabel* value)
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("planTile"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    setGroundColour(*frame, ThemeColors::field());
    caption->setFont(ThemeFonts::text(11.5));
    setTextColour(*caption, ThemeColors::textMuted());
    value->setFont(ThemeFonts::text(15, QFont::DemiBold));
    setTextColour(*value, ThemeColors::textBright());
    value->setTextFormat(Qt::PlainText);
    caption->setTextFormat(Qt::PlainText);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);
    column->addWidget(caption);
    column->addWidget(value);
    return frame;
}

} // namespace

ProgramPlanStrip::ProgramPlanStrip(QWidget* parent)
    : QWidget(parent), m_durationCaption(new QLabel), m_duration(new QLabel),
      m_pointsCaption(new QLabel), m_points(new QLabel)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(tile(m_durationCaption, m_duration), 1);
    row->addWidget(tile(m_pointsCaption, m_points), 1);
}

void ProgramPlanStrip::setPlan(const S& s, const ProcedureSpec& spec, const ParamValues& values)
{
    m_durationCaption->setText(programPlanDuration(s));
    m_pointsCaption->setText(programPlanPoints(s));
    const std::optional<double> seconds = spec.estimateSeconds(values);
    // Tests whether there is an estimate, not its size, so an estimate of 0 seconds still shows as
    // a duration.
    m_duration->setText(seconds ? programPlanAbout(s, *seconds) : programPlanSetByBench(s));
    const std::optional<int> points = spec.pointCount(values);
    // No count and a count of zero or less share one text; a count of 12 shows as "12".
    m_points->setText(points && *points > 0 ? QString::number(*points) : programPlanNoPoints(s));
}

QString ProgramPlanStrip::duration() const
{
    return m_duration->text();
}

QString ProgramPlanStrip::points() const
{
    return m_points->text();
}

} // namespace corvane
